#!/usr/bin/env bash
# A storm of 5 000 input actions, pointer moves over the links and clicks on the criteria area: the
# program has handled all of it within a second of the last one, and its memory is back to what
# it was before.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"
# Under AddressSanitizer freed memory waits in a quarantine: the RSS measured here is to be ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"

rss_kb() { awk '/^VmRSS/{print $2}' "/proc/$PROGRAM_PID/status"; }

# N rounds of a move over the e-mail link, a move away, a press and a release: four actions each.
storm_script() {
  local x=$1 y=$2 rounds=$3
  for i in $(seq "$rounds"); do
    echo "mousemove $((x + 400)) $((y + 3 + 540))"
    echo "mousemove $((x + 200 + i % 100)) $((y + 3 + 300 + i % 50))"
    echo "mousedown 1"
    echo "mouseup 1"
  done
}

start_xserver
start_program "$BINARY"
read -r x y w h < <(window_geometry "$WINDOW")
xdotool mousemove $((x + 100)) $((y + 300))

# A first, smaller storm warms up everything the storm touches.
storm_script "$x" "$y" 300 | xdotool -
sleep 1
before=$(rss_kb)

storm_script "$x" "$y" 1250 | xdotool -
stormEnd=$(date +%s%N)
# The backlog is served in order: "A propos" shows once everything before it has been handled.
xdotool mousemove $((x + 3 + 705)) $((y + 3 + 298)) click 1
ABOUT=$(wait_window 'A propos') || fail "the About window did not appear after the storm"
drained=$((($(date +%s%N) - stormEnd) / 1000000))
[ "$drained" -le 1000 ] || fail "the storm took $drained ms after its last action to drain"

after=$(rss_kb)
[ "$after" -le $((before * 110 / 100)) ] || fail "RSS rose from $before kB to $after kB in the storm"
echo "ok: drained $drained ms after the storm; RSS $before kB before, $after kB after"
