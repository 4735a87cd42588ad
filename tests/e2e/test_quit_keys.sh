#!/usr/bin/env bash
# The quit box's access keys on a real X server: O and N answer, alone or with Alt; a Ctrl chord
# answers nothing and leaves the box open.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"

# "Valider" has the focus at start-up; three Tabs reach "Quitter".
ask_to_quit() {
  xdotool key Tab Tab Tab sleep 0.2 key Return
  wait_window '^Confirmation$' >/dev/null || fail "no window named Confirmation after Quitter"
  sleep 0.3
}

expect_open() {  # keys
  xdotool key "$1"
  sleep 0.5
  xdotool search --onlyvisible --name '^Confirmation$' >/dev/null || fail "$1 closed the box"
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1 ended the program"
}

expect_no() {  # keys
  xdotool key "$1"
  wait_gone '^Confirmation$' || fail "$1 left the box open"
  sleep 0.3
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "$1 ended the program"
}

expect_yes() {  # keys
  xdotool key "$1"
  wait_for_exit
  [ "$EXIT_CODE" = 0 ] || fail "$1 in the quit box gave exit code $EXIT_CODE"
}

start_xserver

start_program "$BINARY"
ask_to_quit
for chord in ctrl+o ctrl+n ctrl+shift+o; do expect_open "$chord"; done
expect_no n

# A fresh program for each answer, the focus where start-up puts it.
for keys in alt+n o alt+o; do
  if [ -n "$PROGRAM_PID" ]; then
    kill "$PROGRAM_PID"
    wait "$PROGRAM_PID" 2>/dev/null
  fi
  start_program "$BINARY"
  ask_to_quit
  case "$keys" in
    *n) expect_no "$keys" ;;
    *) expect_yes "$keys" ;;
  esac
done
echo "ok"
