#!/usr/bin/env bash
# The desktop's scaling: with "Xft.dpi: 144" loaded both windows come up scaled as they are on a
# 144-pixel-per-inch screen, centred; without the resource, or with one that is no number, at 96.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

# Checks the size and the centring of the window with that id on a 1600 x 1200 screen.
check_window() {
  local x y w h
  read -r x y w h < <(window_geometry "$1")
  [ "$w $h" = "$2" ] || fail "$3: the $4 is $w x $h, not $2"
  [ "$x" -eq $(((1600 - w) / 2)) ] && [ "$y" -eq $(((1200 - h) / 2)) ] || fail "$3: the $4 at $x,$y is not centred"
}

# resource, main window's outer size, About window's outer size
while read -r resource main about; do
  start_xserver 1600x1200x24
  [ "$resource" != none ] && echo "Xft.dpi: $resource" | xrdb -nocpp -merge
  start_program "$BINARY"
  check_window "$WINDOW" "${main/x/ }" "Xft.dpi $resource" "main window"
  read -r x y _ _ < <(window_geometry "$WINDOW")
  scale=$(( ${main%x*} * 100 / 798 ))
  xdotool mousemove $((x + 3 + 705 * scale / 100)) $((y + 3 + 298 * scale / 100)) sleep 0.2 click 1
  ABOUT=$(wait_window 'A propos') || fail "Xft.dpi $resource: the About window did not appear"
  check_window "$ABOUT" "${about/x/ }" "Xft.dpi $resource" "About window"
  cleanup
  PROGRAM_PID="" XVFB_PID=""
done <<'CASES'
144 1224x877 623x369
none 798x572 407x242
beaucoup 798x572 407x242
CASES
echo "ok"
