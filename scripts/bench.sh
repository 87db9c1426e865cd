#!/usr/bin/env bash
# Builds the Release benchmarks (in build-bench/) and measures what the README's "Benchmarks"
# section lists: the busy level's frame without and with drawing, alone and in the whole game, building a
# level and a three-level headless session (Google
# Benchmark; arguments go to it, e.g. --benchmark_filter=Frame), then `loolines sim` on a
# one-character level from process start to exit, with its peak memory (/usr/bin/time -v; the
# median of SIM_RUNS runs, default 21).
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${SIM_RUNS:-21}"

bash scripts/install-deps.sh
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOOLINES_BENCH=ON -DLOOLINES_TESTS=OFF
cmake --build build-bench

build-bench/bench/loolines_bench --benchmark_min_time=2 "$@"

echo
echo "loolines sim bench/levels/solo.json --input bench/input/solo.json, $runs runs:"
times=()
peaks=()
report=$(mktemp)
trap 'rm -f "$report"' EXIT
for ((i = 0; i < runs; i++)); do
  start=$(date +%s%N)
  /usr/bin/time -v -o "$report" build-bench/app/loolines sim bench/levels/solo.json --input bench/input/solo.json \
    --expect complete > /dev/null
  end=$(date +%s%N)
  times+=($(((end - start) / 1000)))
  peaks+=("$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")")
done
median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
awk -v us="$(median "${times[@]}")" -v kb="$(median "${peaks[@]}")" -v most="$(printf '%s\n' "${peaks[@]}" | sort -n | tail -1)" \
  'BEGIN { printf "  start to exit: %.1f ms (median; target 60 ms)\n  peak memory:   %.1f MB (median; largest %.1f MB; target 40 MB)\n", us / 1000, kb / 1024, most / 1024 }'
