#!/usr/bin/env bash
# The About window on a real X server: "A propos" shows it centred, 407 x 242 with its frame and no
# title bar; its fader moves on; the web link turns navy under the pointer; Escape and Enter leave it shown; Shift+F10, the context-menu key
# and Alt+F4 close it, and the program goes on.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

open_about() {
  local x y w h
  read -r x y w h < <(window_geometry "$WINDOW")
  xdotool mousemove $((x + 3 + 705)) $((y + 3 + 298)) sleep 0.2 click 1
  ABOUT=$(wait_window '^ A propos$') || fail "the About window did not appear after A propos ($1)"
  read -r ax ay aw ah < <(window_geometry "$ABOUT")
  # Keys go to the window under the pointer: rest it on the About window's background.
  xdotool mousemove $((ax + 3 + 10)) $((ay + 3 + 120)) sleep 0.2
}

# The fader's field as text, one line per pixel.
fader_field() {
  import -window root -crop "349x25+$((ax + 3 + 26))+$((ay + 3 + 136))" -depth 8 txt:- | tail -n +2 | md5sum
}

start_xserver
start_program "$BINARY"

open_about "first showing"
[ "$aw" = 407 ] && [ "$ah" = 242 ] || fail "the About window is ${aw}x${ah}, not 407x242"
[ "$ax" = $(((1280 - 407) / 2)) ] && [ "$ay" = $(((1024 - 242) / 2)) ] || fail "the About window at $ax,$ay is not centred"

# The fader moves on while the window is shown: its field changes within three seconds.
declare -A seen=()
for _ in $(seq 12); do
  seen[$(fader_field)]=1
  sleep 0.25
done
[ "${#seen[@]}" -ge 2 ] || fail "the fader's field did not change in three seconds"

# The web link at (143, 184), 206 x 18: navy text only while the pointer is over it.
web_link_colours() {
  import -window root -crop "206x18+$((ax + 3 + 143))+$((ay + 3 + 184))" -depth 8 txt:- | grep -c '#000080'
}
[ "$(web_link_colours)" -eq 0 ] || fail "the web link is navy before the pointer comes"
xdotool mousemove $((ax + 3 + 180)) $((ay + 3 + 192)) sleep 0.4
[ "$(web_link_colours)" -gt 0 ] || fail "the web link did not turn navy under the pointer"
xdotool mousemove $((ax + 3 + 10)) $((ay + 3 + 120)) sleep 0.4
[ "$(web_link_colours)" -eq 0 ] || fail "the web link stayed navy after the pointer left"

xdotool key Escape sleep 0.3 key Return sleep 0.3 key a sleep 0.3
xdotool search --onlyvisible --name '^ A propos$' >/dev/null || fail "Escape, Enter or a letter closed the About window"

xdotool key shift+F10
wait_gone '^ A propos$' || fail "Shift+F10 did not close the About window"

first_x=$ax; first_y=$ay
open_about "second showing"
[ "$ax" = "$first_x" ] && [ "$ay" = "$first_y" ] || fail "the second showing is at $ax,$ay, not $first_x,$first_y"
xdotool key Menu
wait_gone '^ A propos$' || fail "the context-menu key did not close the About window"

open_about "third showing"
xdotool key alt+F4
wait_gone '^ A propos$' || fail "Alt+F4 did not close the About window"
sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended with the About window"
xdotool search --onlyvisible --name '^TROMALIX 1\.0$' >/dev/null || fail "the main window is gone"
echo "ok"
