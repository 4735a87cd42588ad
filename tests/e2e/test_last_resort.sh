#!/usr/bin/env bash
# A program whose About window's form definition is missing: start-up stops, a box "Erreur
# d'application" names the missing resource, Enter answers it, and the program ends with code 1.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
PARTIAL="$2"

start_xserver
PROGRAM_LOG=$(mktemp)
"$PARTIAL" 2>"$PROGRAM_LOG" &
PROGRAM_PID=$!
BOX=$(wait_window "^Erreur d'application$") || fail "no box \"Erreur d'application\": $(cat "$PROGRAM_LOG")"
grep -q "Ressource TProposForm non trouvée" "$PROGRAM_LOG" || fail "the message does not name the resource: $(cat "$PROGRAM_LOG")"
grep -q "dans le module tromalix" "$PROGRAM_LOG" || fail "the message does not name the module: $(cat "$PROGRAM_LOG")"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program did not wait for the box to be answered"

read -r x y w h < <(window_geometry "$BOX")
xdotool mousemove $((x + w / 2)) $((y + h / 2)) sleep 0.2
xdotool windowfocus "$BOX" 2>/dev/null
xdotool key Return
wait_for_exit
[ "$EXIT_CODE" = 1 ] || fail "the exit code is $EXIT_CODE, not 1"
echo "ok"
