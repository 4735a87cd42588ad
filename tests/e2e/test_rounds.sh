#!/usr/bin/env bash
# Two hundred evaluations on the real window: check criteria, "Valider", "Annuler"; then "Quitter"
# answered Oui. The program ends with 0, and its memory does not grow from round to round.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"
# Under AddressSanitizer freed memory waits in a quarantine: the RSS measured here is to be ours.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
FRAME=3  # the window draws its own dialog frame around the client area
ROUNDS=200

start_xserver
start_program "$BINARY"
read -r wx wy _ _ < <(window_geometry "$WINDOW")

# Client coordinates of the criteria captions and of the command buttons' centres.
CRITERIA=("150 118" "150 136" "120 191" "150 274" "150 294" "150 452")
VALIDER="705 222"
ANNULER="705 260"
QUITTER="705 336"

# xdotool words that move the pointer to client coordinates and click there (without its
# default pause of 100 ms after a click).
click_at() {
  local x y
  read -r x y <<<"$1"
  echo "mousemove $((wx + FRAME + x)) $((wy + FRAME + y)) click --delay 0 1"
}

# One evaluation: three criteria, chosen by the round's number, then Valider and Annuler.
round() {
  local n=$1 words=""
  for k in 0 1 2; do words+=" $(click_at "${CRITERIA[$(((n + 2 * k) % ${#CRITERIA[@]}))]}")"; done
  words+=" $(click_at "$VALIDER") $(click_at "$ANNULER")"
  # shellcheck disable=SC2086
  xdotool $words
}

rss_kb() { awk '/^VmRSS:/ { print $2 }' "/proc/$PROGRAM_PID/status"; }

# Once the queued input has been handled: the program keeps up with one more round trip.
settle() { sleep 0.5; }

round 0
settle
first=$(rss_kb)
[ -n "$first" ] || fail "the program ended during the first round"

for ((n = 1; n < ROUNDS; n++)); do
  round "$n"
  kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended in round $n"
done
settle
last=$(rss_kb)
[ -n "$last" ] || fail "the program ended during the rounds"
echo "RSS after the first round: $first kB, after $ROUNDS rounds: $last kB"
[ "$last" -le $((first * 110 / 100)) ] || fail "RSS grew by more than 10 % ($first kB to $last kB)"

# "Quitter", then Return on the question: its default button is Oui.
# shellcheck disable=SC2046
xdotool $(click_at "$QUITTER")
for _ in $(seq 50); do
  xdotool search --onlyvisible --name '^Confirmation$' >/dev/null 2>&1 && break
  sleep 0.1
done
xdotool search --onlyvisible --name '^Confirmation$' >/dev/null 2>&1 || fail "no quit question after Quitter"
xdotool key Return
wait_for_exit
[ "$EXIT_CODE" = 0 ] || fail "the program ended with $EXIT_CODE after Oui, not 0"
echo "ok"
