#!/usr/bin/env bash
# "Quitter" asks in a box named "Confirmation" and Return ends the program with exit code 0;
# "A propos" opens the About window, a right-click on it closes it and the program goes on.
set -euo pipefail

BIN=${1:?usage: test_quit.sh path/to/tromalix}
export DISPLAY=:66
SCREEN_W=1280 SCREEN_H=1024

XVFB_PID= APP_PID=
cleanup() {
  if [[ -n $APP_PID ]]; then kill "$APP_PID" 2>/dev/null || true; wait "$APP_PID" 2>/dev/null || true; fi
  if [[ -n $XVFB_PID ]]; then kill "$XVFB_PID" 2>/dev/null || true; wait "$XVFB_PID" 2>/dev/null || true; fi
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
near() { local d=$(($1 - $2)); ((d < 0)) && d=$((-d)); ((d <= $3)); }

# Waits up to 10 s for a visible window whose name matches; prints its id.
wait_window() {
  local pattern=$1 id
  for _ in $(seq 100); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
    [[ -n $id ]] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}

# Waits up to 5 s until no visible window's name matches.
wait_gone() {
  for _ in $(seq 50); do
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

geometry() {  # id -> "x y width height" of the window on the screen
  xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
                           /^  Width/ {w=$NF} /^  Height/ {h=$NF} END {print x, y, w, h}'
}

# Clicks at client coordinates of the main window (its drawn frame is 3 pixels wide).
click_main() {
  local main=$1 x=$2 y=$3 button=${4:-1} mx my _w _h
  read -r mx my _w _h < <(geometry "$main")
  xdotool mousemove $((mx + 3 + x)) $((my + 3 + y)) sleep 0.2 click "$button"
}

start_program() {
  "$BIN" &
  APP_PID=$!
  MAIN=$(wait_window '^TROMALIX 1\.0$') || fail "the main window did not appear"
  sleep 0.5
}

Xvfb "$DISPLAY" -screen 0 ${SCREEN_W}x${SCREEN_H}x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.1; done
xwininfo -root >/dev/null 2>&1 || fail "Xvfb did not start"

# --- Quitter, then Return: the program ends with exit code 0.
start_program
click_main "$MAIN" 705 336                       # "Quitter"
BOX=$(wait_window '^Confirmation$') || fail "no box named Confirmation"
read -r bx by bw bh < <(geometry "$BOX")
near "$bx" $(((SCREEN_W - bw) / 2)) 4 || fail "box not centred across (left $bx, width $bw)"
near "$by" $(((SCREEN_H - bh) / 2)) 14 || fail "box not centred down (top $by, height $bh)"
# No window manager here to give the new box the keyboard: do what one would.
xdotool mousemove $((bx + bw / 2)) $((by + 10)) windowfocus "$BOX" sleep 0.2 key Return
for _ in $(seq 50); do kill -0 "$APP_PID" 2>/dev/null || break; sleep 0.1; done
kill -0 "$APP_PID" 2>/dev/null && fail "the program did not end after Return"
rc=0; wait "$APP_PID" || rc=$?
APP_PID=
(( rc == 0 )) || fail "exit code $rc after Quitter and Return"
echo "ok: Quitter, Return ends with exit code 0"

# --- A propos, then a right-click on it: it closes, the program goes on.
start_program
click_main "$MAIN" 705 298                       # "A propos"
ABOUT=$(wait_window 'A propos') || fail "the About window did not appear"
read -r ax ay aw ah < <(geometry "$ABOUT")
xdotool mousemove $((ax + 20)) $((ay + ah - 20)) sleep 0.2 click 3
wait_gone 'A propos' || fail "the About window did not close on a right-click"
sleep 0.3
kill -0 "$APP_PID" 2>/dev/null || fail "the program ended with the About window"
xdotool search --onlyvisible --name '^TROMALIX 1\.0$' >/dev/null || fail "the main window went away"
echo "ok: A propos opens, a right-click closes it, the program goes on"
