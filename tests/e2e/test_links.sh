#!/usr/bin/env bash
# The links hand their addresses to the desktop's opener: with a stand-in xdg-open first on PATH, a
# left click on the main window's e-mail link and on the About window's web and e-mail links each
# runs it once with the address; a right click runs nothing.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

OPENER_DIR=$(mktemp -d)
OPENED="$OPENER_DIR/opened"
cat >"$OPENER_DIR/xdg-open" <<STANDIN
#!/bin/sh
echo "\$*" >>"$OPENED"
STANDIN
chmod +x "$OPENER_DIR/xdg-open"
export PATH="$OPENER_DIR:$PATH"
: >"$OPENED"

# Waits up to five seconds until the opener has been run `$1` times.
wait_opened() {
  for _ in $(seq 50); do
    [ "$(wc -l <"$OPENED")" -ge "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

start_xserver
start_program "$BINARY"
read -r x y w h < <(window_geometry "$WINDOW")

# AsUrlLabel1 at (273, 528), 245 x 25, below the credit line that covers its top rows.
xdotool mousemove $((x + 3 + 395)) $((y + 3 + 545)) sleep 0.3 click 3 sleep 0.5
[ ! -s "$OPENED" ] || fail "a right click ran the opener: $(cat "$OPENED")"
xdotool click 1
wait_opened 1 || fail "a left click on the e-mail link ran no opener"

xdotool mousemove $((x + 3 + 705)) $((y + 3 + 298)) sleep 0.2 click 1
ABOUT=$(wait_window '^ A propos$') || fail "the About window did not appear"
read -r ax ay aw ah < <(window_geometry "$ABOUT")
# The web link at (143, 184), 206 x 18, then the e-mail link at (135, 204), 200 x 18.
xdotool mousemove $((ax + 3 + 180)) $((ay + 3 + 192)) sleep 0.3 click 1
wait_opened 2 || fail "a left click on the web link ran no opener"
xdotool mousemove $((ax + 3 + 200)) $((ay + 3 + 212)) sleep 0.3 click 1
wait_opened 3 || fail "a left click on the About window's e-mail link ran no opener"
sleep 0.5

expected=$(printf '%s\n' mailto:tromalix@example.org http://www.example.org mailto:auteur@example.org)
[ "$(cat "$OPENED")" = "$expected" ] || fail "the opener was given: $(cat "$OPENED")"
xdotool search --onlyvisible --name '^ A propos$' >/dev/null || fail "a link's click closed the About window"
rm -rf "$OPENER_DIR"
echo "ok"
