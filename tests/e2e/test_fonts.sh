#!/usr/bin/env bash
# The program's fonts on a real X server: with one of its font files missing, the system's fonts
# stand in, said in one line; with no usable font at all, it says so and exits 1 before creating
# any window. The files are hidden from the program alone, in a mount namespace of its own.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
BINARY="$1"
SKIPPED=77

unshare --mount --map-root-user true 2>/dev/null || { echo "skipped: no mount namespace here"; exit $SKIPPED; }

# A script that starts the program with an empty directory over DIRECTORY and the given environment.
# The font caches are hidden too: fontconfig rewrites the cache of a folder it finds changed, and
# the machine's cache of the hidden folder would then say it is empty.
hiding() {
  local script
  script=$(mktemp)
  printf '#!/bin/sh\nexec unshare --mount --map-root-user sh -c '\''mount -t tmpfs none "$0" && mount -t tmpfs none /var/cache/fontconfig && exec env %s "$1"'\'' %q %q\n' \
    "$2" "$1" "$BINARY" >"$script"
  chmod +x "$script"
  echo "$script"
}

start_xserver
XEV_LOG=$(mktemp)
xev -root -event substructure >"$XEV_LOG" 2>&1 &
XEV_PID=$!
sleep 0.5

# No usable font: the program's files hidden, and a configuration naming no font directory.
config=$(mktemp --suffix=.conf)
echo '<?xml version="1.0"?><fontconfig></fontconfig>' >"$config"
output=$(timeout 10 "$(hiding /usr/share/fonts "FONTCONFIG_FILE=$config")" 2>&1); code=$?
[ "$code" -eq 1 ] || fail "with no font the exit code is $code, not 1: $output"
echo "$output" | grep -q "aucune police de caractères utilisable" || fail "with no font it said: $output"
sleep 0.3
! grep -q CreateNotify "$XEV_LOG" || fail "with no font a window was created"

# One file missing: the system's configuration, one line on stderr, and the window as usual.
start_program "$(hiding /usr/share/fonts/truetype/dejavu "")"
grep -q CreateNotify "$XEV_LOG" || fail "the window watcher saw no window created"
[ "$(wc -l <"$PROGRAM_LOG")" -eq 1 ] || fail "not one line on stderr: $(cat "$PROGRAM_LOG")"
grep -q "police absente (/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)" "$PROGRAM_LOG" ||
  fail "the missing file was not named: $(cat "$PROGRAM_LOG")"
kill "$XEV_PID"
echo "ok"
