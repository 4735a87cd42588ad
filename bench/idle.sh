#!/usr/bin/env bash
# Idle cost of a started TROMALIX: CPU time and wake-ups over a stretch of time left alone, first
# with the About window hidden, then with it shown (its fader running).
#   bench/idle.sh TROMALIX DISPLAY [SECONDS]
# Needs a running X server on DISPLAY. Prints one line per state.
set -euo pipefail
program=$1
export DISPLAY=$2
seconds=${3:-10}

"$program" >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null || true; wait $pid 2>/dev/null || true' EXIT

window=$(timeout 20 xdotool search --sync --onlyvisible --name '^TROMALIX 1.0$' | head -1)

# CPU nanoseconds of all threads, and their voluntary and involuntary context switches.
cpu_ns() { cat /proc/$pid/task/*/schedstat | awk '{ sum += $1 } END { print sum }'; }
switches() { cat /proc/$pid/task/*/status | awk '/^(non)?voluntary_ctxt_switches/ { sum += $2 } END { print sum }'; }

measure() {
  local label=$1 cpu0 sw0 cpu1 sw1
  sleep 2  # the start, or the showing, settles
  cpu0=$(cpu_ns); sw0=$(switches)
  sleep "$seconds"
  cpu1=$(cpu_ns); sw1=$(switches)
  awk -v l="$label" -v c=$((cpu1 - cpu0)) -v w=$((sw1 - sw0)) -v s="$seconds" -v t="$(ls /proc/$pid/task | wc -l)" \
    'BEGIN { printf "%-22s CPU %7.3f %% of one core (%.1f ms in %d s), %6.1f wake-ups/s, %d thread(s)\n", l, c / (s * 1e7), c / 1e6, s, w / s, t }'
}

measure "About window hidden:"

# "A propos": the third command button, in the window's own pixels (frame included).
xdotool mousemove --window "$window" 708 301 click 1
if timeout 5 xdotool search --sync --onlyvisible --name '^ A propos$' >/dev/null; then
  xdotool mousemove --window "$window" 0 0  # the pointer rests off the buttons
  measure "About window shown:"
else
  echo "About window shown:    (the About window did not open)"
fi
