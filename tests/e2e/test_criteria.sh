#!/usr/bin/env bash
# The real program on a real X server: a click on a criterion shows the mark in its circle, and
# only there.
set -uo pipefail
BINARY="$1"
DISPLAY_NUMBER=:61

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cleanup() {
  if [ -n "${PROGRAM_PID:-}" ]; then
    kill "$PROGRAM_PID" 2>/dev/null
    wait "$PROGRAM_PID" 2>/dev/null
  fi
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null
  wait 2>/dev/null
  return 0
}
trap cleanup EXIT

export DISPLAY="$DISPLAY_NUMBER"
Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XVFB_PID=$!
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "Xvfb did not start on $DISPLAY"

"$BINARY" &
PROGRAM_PID=$!
WINDOW=""
for _ in $(seq 100); do
  WINDOW=$(xdotool search --name '^TROMALIX 1\.0$' 2>/dev/null | head -n 1)
  [ -n "$WINDOW" ] && xwininfo -id "$WINDOW" | grep -q 'IsViewable' && break
  WINDOW=""
  sleep 0.1
done
[ -n "$WINDOW" ] || fail "the main window did not appear"
sleep 0.3

read -r wx wy < <(xwininfo -id "$WINDOW" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} END{print x, y}')
FRAME=3  # the window carries its own dialog frame around the client area

# A screen pixel as rrggbb, at client coordinates.
pixel() {
  import -window root -crop "1x1+$((wx + FRAME + $1))+$((wy + FRAME + $2))" -depth 8 txt:- |
    tail -n 1 | grep -o '#[0-9A-Fa-f]\{6\}' | tr -d '#' | tr 'A-F' 'a-f'
}

# The circle of RadioButton1 (at 22, 109, 273 x 18 in the client area) and that of RadioButton3.
CIRCLE1=(28 117)
CIRCLE3=(28 155)
CAPTION1=(150 118)

before1=$(pixel "${CIRCLE1[@]}")
before3=$(pixel "${CIRCLE3[@]}")
[ "$before1" = ffffff ] || fail "unchecked RadioButton1 shows $before1 in its circle, not white"

xdotool mousemove $((wx + FRAME + CAPTION1[0])) $((wy + FRAME + CAPTION1[1])) click 1
sleep 0.5

after1=$(pixel "${CIRCLE1[@]}")
after3=$(pixel "${CIRCLE3[@]}")
[ "$after1" != "$before1" ] || fail "RadioButton1 shows no mark after the click ($after1)"
[ "$after3" = "$before3" ] || fail "RadioButton3 changed from $before3 to $after3"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ok"
