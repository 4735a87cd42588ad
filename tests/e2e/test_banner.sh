#!/usr/bin/env bash
# The real program on a real X server: the main window shows the banner's and the strips'
# gradients at their colours, the gradient through the banner picture's black, and carries the
# icon at 16, 32 and 48 pixels.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

start_xserver
start_program "$BINARY"
read -r wx wy _ _ < <(window_geometry "$WINDOW")
frame=3  # the window draws its own dialog frame around the client area

failures=0
expect() {  # what, client x, client y, rrggbb
  local got
  got=$(screen_pixel $((wx + frame + $2)) $((wy + frame + $3)))
  if [ "$got" = "$4" ]; then
    echo "ok   $1: $got"
  else
    echo "FAIL $1 at ($2, $3): expected $4, got $got"
    failures=$((failures + 1))
  fi
}

expect "banner, nearly white at the left edge" 0 2 edf6ed
expect "banner, green in the middle" 395 2 028102
expect "banner, back toward white" 605 2 7fbf7f
expect "banner, nearly white at the right edge" 791 2 eff7ef
expect "banner, gradient through the picture's black" 165 6 8cc58c
expect "banner, its sunken edge" 395 96 ffffff
expect "thin strip, white at the left" 4 496 fcfdfc
expect "thin strip, green in the middle" 398 496 058205
expect "vertical strip, green half-way down" 704 279 028102

icons=$(xprop -id "$WINDOW" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ')
case "$icons" in
  "Icon (16 x 16) Icon (32 x 32) Icon (48 x 48) ") echo "ok   the window carries the icon at 16, 32 and 48" ;;
  *) echo "FAIL the window's icons: $icons"; failures=$((failures + 1)) ;;
esac
[ "$failures" -eq 0 ] || fail "$failures colour(s) wrong"
echo "ok"
