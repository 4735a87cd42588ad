#!/usr/bin/env bash
# The real program on a real X server: a click on a criterion shows the mark in its circle, and
# only there.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"
FRAME=3  # the window draws its own dialog frame around the client area

start_xserver
start_program "$BINARY"
read -r wx wy _ _ < <(window_geometry "$WINDOW")

# A screen pixel as rrggbb, at client coordinates.
client_pixel() { screen_pixel $((wx + FRAME + $1)) $((wy + FRAME + $2)); }

# RadioButton1 lies at (22, 109), 273 x 18, in the client area; RadioButton3 at (22, 147).
CIRCLE1=(28 117)
CIRCLE3=(28 155)
CAPTION1=(150 118)

before1=$(client_pixel "${CIRCLE1[@]}")
before3=$(client_pixel "${CIRCLE3[@]}")
[ "$before1" = ffffff ] || fail "unchecked RadioButton1 shows $before1 in its circle, not white"

xdotool mousemove $((wx + FRAME + CAPTION1[0])) $((wy + FRAME + CAPTION1[1])) click 1
sleep 0.5

after1=$(client_pixel "${CIRCLE1[@]}")
after3=$(client_pixel "${CIRCLE3[@]}")
[ "$after1" != "$before1" ] || fail "RadioButton1 shows no mark after the click ($after1)"
[ "$after3" = "$before3" ] || fail "RadioButton3 changed from $before3 to $after3"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ok"
