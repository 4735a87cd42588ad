#!/usr/bin/env bash
# The real program on a real X server: three criteria and "Valider" change the chart's title.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"
FRAME=3  # the window draws its own dialog frame around the client area

start_xserver
start_program "$BINARY"
read -r wx wy _ _ < <(window_geometry "$WINDOW")

click_client() {
  xdotool mousemove $((wx + FRAME + $1)) $((wy + FRAME + $2)) click 1
  sleep 0.3
}

# The chart lies at (424, 104), 193 wide; its title takes its top 38 rows.
title_region() {
  import -window root -crop "193x38+$((wx + FRAME + 424))+$((wy + FRAME + 104))" -depth 8 rgb:- | md5sum
}

before=$(title_region)
click_client 150 118  # RadioButton1
click_client 150 173  # RadioButton4
click_client 150 255  # RadioButton6
unchanged=$(title_region)
[ "$unchanged" = "$before" ] || fail "checking criteria changed the chart title"

click_client 705 222  # XiButton5, "Valider"
after=$(title_region)
[ "$after" != "$before" ] || fail "the chart title did not change after Valider"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended"
echo "ok"
