#!/usr/bin/env bash
# The font set-up's cost: RUNS fresh runs of first_text, medians of the time to the first layout
# of every face, of the first layout alone, and of the peak RSS; and the files the set-up opens.
#   bench/fonts.sh FIRST_TEXT [RUNS]
set -euo pipefail
program=$1
runs=${2:-20}

"$program" >/dev/null  # warm-up: the page cache and fontconfig's caches
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
results=$(for _ in $(seq "$runs"); do "$program"; done)
all=$(echo "$results" | awk '{ print $1 }' | median)
first=$(echo "$results" | awk '{ print $2 }' | median)
rss=$(echo "$results" | awk '{ print $3 }' | median)
echo "every face: $all ms, first layout: $first ms, peak RSS: $rss KiB (medians of $runs runs)"
if command -v strace >/dev/null; then
  trace=$(strace -f -e trace=openat -e status=successful "$program" 2>&1 >/dev/null)
  echo "files opened: $(echo "$trace" | grep -c '\.conf"') configuration, $(echo "$trace" | grep -c '\.cache-') caches, $(echo "$trace" | grep -cE '\.(ttf|otf|pfb)"') fonts"
fi
