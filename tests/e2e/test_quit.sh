#!/usr/bin/env bash
# "Quitter" asks in a centred box named "Confirmation" and Return ends the program with exit code
# 0; "A propos" opens the About window, a right-click on it closes it and the program goes on.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

near() {
  local d=$(($1 - $2))
  [ "$d" -lt 0 ] && d=$((-d))
  [ "$d" -le "$3" ]
}

# Clicks at client coordinates of the main window, inside its 3-pixel frame.
click_main() {
  local x y w h
  read -r x y w h < <(window_geometry "$WINDOW")
  xdotool mousemove $((x + 3 + $1)) $((y + 3 + $2)) sleep 0.2 click "${3:-1}"
}

start_xserver

# Quitter, then Return.
start_program "$BINARY"
click_main 705 336
BOX=$(wait_window '^Confirmation$') || fail "no window named Confirmation after Quitter"
read -r bx by bw bh < <(window_geometry "$BOX")
near "$bx" $(((1280 - bw) / 2)) 4 || fail "the box at x $bx (width $bw) is not centred"
near "$by" $(((1024 - bh) / 2)) 14 || fail "the box at y $by (height $bh) is not centred"
xdotool sleep 0.2 key Return
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Quitter and Return gave exit code $EXIT_CODE"

# A propos, then a right-click on it.
start_program "$BINARY"
click_main 705 298
ABOUT=$(wait_window 'A propos') || fail "the About window did not appear"
read -r ax ay aw ah < <(window_geometry "$ABOUT")
xdotool mousemove $((ax + 20)) $((ay + ah - 20)) sleep 0.2 click 3
wait_gone 'A propos' || fail "a right-click did not close the About window"
sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended with the About window"
xdotool search --onlyvisible --name '^TROMALIX 1\.0$' >/dev/null || fail "the main window is gone"
echo "ok"
