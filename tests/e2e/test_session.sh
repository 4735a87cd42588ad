#!/usr/bin/env bash
# The ends of a session and what starts one: SIGTERM, SIGINT and SIGHUP and the display going away
# end the program with code 0; closed standard descriptors change nothing, nor do variables that
# steer other toolkits; a screen it cannot draw on is said so, with code 1.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

ends_with_zero() {
  wait_for_exit
  [ "$EXIT_CODE" = 0 ] || fail "$1 gave exit code $EXIT_CODE: $(cat "$PROGRAM_LOG")"
}

# Without a display, whatever another toolkit's variable says.
for driver in "" offscreen dummy; do
  output=$(DISPLAY= SDL_VIDEODRIVER=$driver timeout 10 "$BINARY" 2>&1); code=$?
  [ "$code" -eq 1 ] || fail "without a display (SDL_VIDEODRIVER=$driver) the exit code is $code, not 1"
  echo "$output" | grep -q "impossible d'ouvrir l'écran" || fail "without a display it said: $output"
done

start_xserver
for signal in TERM INT HUP; do
  start_program "$BINARY"
  kill -"$signal" "$PROGRAM_PID"
  ends_with_zero "SIG$signal"
done

export SDL_VIDEODRIVER=dummy
start_program "$BINARY"
kill -TERM "$PROGRAM_PID"
ends_with_zero "SIGTERM with SDL_VIDEODRIVER=dummy"
unset SDL_VIDEODRIVER

for closed in 2 "1 2" "0 1 2"; do
  start_program_with_closed "$BINARY" "$closed"
  kill -TERM "$PROGRAM_PID"
  ends_with_zero "SIGTERM with descriptors $closed closed"
done

# The display going away: one line, and the end of the session.
start_program "$BINARY"
stop_xserver
ends_with_zero "the display going away"
[ "$(wc -l <"$PROGRAM_LOG")" -eq 1 ] || fail "the display going away wrote: $(cat "$PROGRAM_LOG")"

# A 16-bit screen shows the window in its colours: the button face around the criteria.
start_xserver 1280x1024x16
start_program "$BINARY"
read -r x y w h < <(window_geometry "$WINDOW")
face=$(screen_pixel $((x + 3 + 415)) $((y + 3 + 300)))
[ "$((16#${face:0:2} / 16)) $((16#${face:2:2} / 16)) $((16#${face:4:2} / 16))" = "14 14 13" ] ||
  fail "on a 16-bit screen the button face is $face"
kill -TERM "$PROGRAM_PID"
ends_with_zero "SIGTERM on a 16-bit screen"
stop_xserver

# An 8-bit screen has no true colour.
start_xserver 1280x1024x8
output=$(timeout 10 "$BINARY" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "on an 8-bit screen the exit code is $code, not 1"
echo "$output" | grep -q "couleurs vraies" || fail "on an 8-bit screen it said: $output"
echo "ok"
