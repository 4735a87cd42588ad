#!/usr/bin/env bash
# The real program on a real X server: a screenshot of the main window shows the banner's and the
# strips' gradients at their colours, and the gradient through the banner picture's black.
set -euo pipefail

binary=${1:?usage: test_banner.sh path/to/tromalix}
display=:64
work=$(mktemp -d)
xvfb_pid= program_pid=

cleanup() {
  [[ -n $program_pid ]] && kill "$program_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
export DISPLAY=$display

"$binary" >"$work/program.log" 2>&1 &
program_pid=$!

window=
for _ in $(seq 100); do
  window=$(xdotool search --onlyvisible --name '^TROMALIX 1\.0$' 2>/dev/null | head -n1 || true)
  [[ -n $window ]] && break
  sleep 0.1
done
[[ -n $window ]] || { echo "FAIL: no main window"; cat "$work/program.log"; exit 1; }
sleep 0.5  # the first paint

eval "$(xwininfo -id "$window" | awk '/Absolute upper-left X/ {print "wx=" $NF} /Absolute upper-left Y/ {print "wy=" $NF}')"
import -display "$display" -window root "$work/screen.png"

frame=3  # the window draws its own dialog frame around the client area
colour_at() {  # client x, client y -> #RRGGBB
  convert "$work/screen.png" -crop "1x1+$((wx + frame + $1))+$((wy + frame + $2))" -depth 8 txt:- |
    grep -o '#[0-9A-Fa-f]\{6\}' | head -n1 | tr a-f A-F
}

failures=0
expect() {  # what, x, y, #RRGGBB
  local got
  got=$(colour_at "$2" "$3")
  if [[ $got == "$4" ]]; then
    echo "ok   $1: $got"
  else
    echo "FAIL $1 at ($2, $3): expected $4, got $got"
    failures=$((failures + 1))
  fi
}

expect "banner, nearly white at the left edge" 0 2 '#EDF6ED'
expect "banner, green in the middle" 395 2 '#028102'
expect "banner, back toward white" 605 2 '#7FBF7F'
expect "banner, nearly white at the right edge" 791 2 '#EFF7EF'
expect "banner, gradient through the picture's black" 165 6 '#8CC58C'
expect "banner, its sunken edge" 395 96 '#FFFFFF'
expect "thin strip, white at the left" 4 496 '#FCFDFC'
expect "thin strip, green in the middle" 398 496 '#058205'
expect "vertical strip, green half-way down" 704 279 '#028102'

icon=$(xprop -display "$display" -id "$window" _NET_WM_ICON | head -c 200)
if [[ $icon == *"Icon (32 x 32)"* || $icon == *"= 32, 32,"* ]]; then
  echo "ok   the window carries the 32 by 32 icon"
else
  echo "FAIL the window's icon: $icon"
  failures=$((failures + 1))
fi

exit $((failures > 0))
