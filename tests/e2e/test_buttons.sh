#!/usr/bin/env bash
# The command buttons on a real X server: the left button held on "Valider" shows the pressed look
# (white to lime gradient, lime border) until the release, which leaves the hover look; while
# another button holds the mouse, "Valider" takes no hover look.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

start_xserver
start_program "$BINARY"
read -r wx wy _ _ < <(window_geometry "$WINDOW")
# The client area starts inside the three-pixel dialog frame; "Valider" lies at (636, 206) in it.
bx=$((wx + 3 + 636))
by=$((wy + 3 + 206))

expect_pixel() {  # x y colour what
  local got
  got=$(screen_pixel "$1" "$2")
  [ "$got" = "$3" ] || fail "$4: pixel ($1, $2) is $got, not $3"
}

expect_pixel $((bx + 5)) $((by + 16)) 7cbe7c "normal look"

xdotool mousemove $((bx + 69)) $((by + 16))
sleep 0.3
xdotool mousedown 1
sleep 0.5
expect_pixel $((bx + 5)) $((by + 16)) 83ff83 "pressed face"
expect_pixel $((bx + 5)) $((by + 24)) 46ff46 "pressed gradient, row 24"
expect_pixel "$bx" $((by + 16)) 00ff00 "pressed border"
expect_pixel $((bx + 1)) $((by + 16)) ffffff "pressed light line"
[ -n "${SCREENSHOT:-}" ] && import -window root -crop "139x33+$bx+$by" "$SCREENSHOT"

xdotool mouseup 1
sleep 0.5
expect_pixel $((bx + 5)) $((by + 16)) 83c183 "hover look after the release"

# "Annuler", just below, holds the mouse: "Valider" under the pointer keeps its normal look until
# the release.
xdotool mousemove $((bx + 69)) $((by + 38 + 16))
sleep 0.3
xdotool mousedown 1
sleep 0.3
xdotool mousemove $((bx + 69)) $((by + 16))
sleep 0.5
expect_pixel $((bx + 5)) $((by + 16)) 7cbe7c "Valider while Annuler holds the mouse"
xdotool mouseup 1
sleep 0.5
expect_pixel $((bx + 5)) $((by + 16)) 83c183 "Valider under the pointer once the mouse is released"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ok"
