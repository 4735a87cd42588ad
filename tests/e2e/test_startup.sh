#!/usr/bin/env bash
# The real program on a real X server: one window "TROMALIX 1.0" of 798 x 572, centred; SIGTERM and
# Alt+F4 end it with code 0; without a display it says so and exits 1.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

# Without a display.
output=$(DISPLAY= "$BINARY" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "without a display the exit code is $code, not 1"
echo "$output" | grep -q "impossible d'ouvrir l'écran" || fail "without a display it said: $output"

start_xserver
start_program "$BINARY"
[ "$(xdotool search --name '^TROMALIX 1\.0$' | wc -l)" -eq 1 ] || fail "not exactly one window named TROMALIX 1.0"
read -r x y w h < <(window_geometry "$WINDOW")
[ "$w" = 798 ] && [ "$h" = 572 ] || fail "window is ${w}x${h}, not 798x572"
[ "$x" = $(((1280 - 798) / 2)) ] && [ "$y" = $(((1024 - 572) / 2)) ] || fail "window at $x,$y is not centred"

kill -TERM "$PROGRAM_PID"
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "SIGTERM gave exit code $EXIT_CODE: $(cat "$PROGRAM_LOG")"

start_program "$BINARY"
xdotool mousemove $((x + 5)) $((y + 200)) click 1
xdotool key alt+F4
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "Alt+F4 gave exit code $EXIT_CODE: $(cat "$PROGRAM_LOG")"
echo "ok"
