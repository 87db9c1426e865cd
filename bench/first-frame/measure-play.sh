#!/usr/bin/env bash
# measure-play.sh LOOLINES CLOCK_FOLDER LEVEL_INDEX INPUT FRAMES RUNS
# Prints the median time from exec to the first presented frame of `loolines play` (RUNS runs,
# through the present_clock preload built in CLOCK_FOLDER) and the peak memory of one `play` of
# LEVEL_INDEX driven by INPUT for FRAMES frames. scripts/bench.sh runs it with the offscreen
# video driver and under xvfb-run.
set -euo pipefail
loolines=$1 clock=$2 index=$3 input=$4 frames=$5 runs=$6

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

firsts=()
for ((i = 0; i < runs; i++)); do
  line=$(LD_PRELOAD="$clock/present_clock.so" "$clock/launch" "$loolines" play --frames 1 2>&1 >/dev/null |
    grep 'first frame presented' || true)
  firsts+=("$(echo "$line" | awk '{print $5}')")
done
report=$(mktemp)
trap 'rm -f "$report"' EXIT
/usr/bin/time -v -o "$report" "$loolines" play --levels "$index" --input "$input" --frames "$frames" > /dev/null 2>&1
awk -v ms="$(median "${firsts[@]}")" -v most="$(printf '%s\n' "${firsts[@]}" | sort -n | tail -1)" \
  -v kb="$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")" 'BEGIN {
    printf "  first frame:   %.1f ms after exec (median; slowest %.1f ms; target 60 ms)\n", ms, most
    printf "  peak memory while the busy level plays: %.1f MB (target 50 MB)\n", kb / 1024 }'
