#!/usr/bin/env bash
# Builds the Release benchmarks (in build-bench/, or $BENCH_BUILD) and measures what the README's
# "Benchmarks" section lists:
#   - the Google Benchmark suite in bench/ (the busy level's frame without and with drawing, alone
#     and inside the whole game, the scaling levels, building a level, a three-level headless
#     session); arguments go to it, e.g. --benchmark_filter=Frame;
#   - `loolines sim` on a one-character level from process start to exit, with its peak memory;
#   - `loolines sim` on the busy level over 600 s of game time: times real time, start-up
#     subtracted, and peak memory;
#   - `loolines play`: the time from exec to the first presented frame (bench/first-frame), and
#     its peak memory while the busy level is played, under the offscreen video driver, and
#     under Xvfb when xvfb-run is there.
# Medians of SIM_RUNS (default 21), HEADLESS_RUNS (5) and FIRST_FRAME_RUNS (11) runs, measured
# with /usr/bin/time -v; nothing here is a pass or fail. bench/compare.py takes the figures a
# player feels side by side for two commits, which a loaded machine reproduces far better.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${SIM_RUNS:-21}"
headless_runs="${HEADLESS_RUNS:-5}"
first_frame_runs="${FIRST_FRAME_RUNS:-11}"
build="${BENCH_BUILD:-build-bench}"

bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOOLINES_BENCH=ON -DLOOLINES_TESTS=OFF
cmake --build "$build"
loolines="$build/app/loolines"

"$build/bench/loolines_bench" --benchmark_min_time=2 "$@"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LOOLINES_DATA_DIR="$scratch/data"  # a fresh install: play starts at the first level
report="$scratch/time.txt"

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
largest() { printf '%s\n' "$@" | sort -n | tail -1; }
now_us() { echo $(($(date +%s%N) / 1000)); }
# Runs a command under /usr/bin/time -v; sets elapsed_us and peak_kb.
timed() {
  local start end
  start=$(now_us)
  /usr/bin/time -v -o "$report" "$@" > /dev/null 2>&1
  end=$(now_us)
  elapsed_us=$((end - start))
  peak_kb=$(awk -F': ' '/Maximum resident set size/ {print $2}' "$report")
}

echo
echo "loolines sim bench/levels/solo.json --input bench/input/solo.json, $runs runs:"
times=()
peaks=()
for ((i = 0; i < runs; i++)); do
  timed "$loolines" sim bench/levels/solo.json --input bench/input/solo.json --expect complete
  times+=("$elapsed_us")
  peaks+=("$peak_kb")
done
awk -v us="$(median "${times[@]}")" -v kb="$(median "${peaks[@]}")" -v most="$(largest "${peaks[@]}")" \
  'BEGIN { printf "  start to exit: %.1f ms (median; target 60 ms)\n  peak memory:   %.1f MB (median; largest %.1f MB; target 16 MB)\n", us / 1000, kb / 1024, most / 1024 }'

echo
echo "loolines sim bench/levels/busy.json --input bench/input/busy.json over 600 s, $headless_runs runs:"
starts=()
longs=()
peaks=()
for ((i = 0; i < headless_runs; i++)); do
  timed "$loolines" sim bench/levels/busy.json --input bench/input/busy.json --seconds 0.01
  starts+=("$elapsed_us")
  timed "$loolines" sim bench/levels/busy.json --input bench/input/busy.json --seconds 600 --expect complete
  longs+=("$elapsed_us")
  peaks+=("$peak_kb")
done
awk -v start="$(median "${starts[@]}")" -v long="$(median "${longs[@]}")" -v kb="$(median "${peaks[@]}")" \
  -v most="$(largest "${peaks[@]}")" 'BEGIN {
    printf "  600 s in %.0f ms, start-up %.1f ms: %.0f times real time (medians; target 3000)\n", long / 1000, start / 1000, 600e6 / (long - start)
    printf "  peak memory:   %.1f MB (median; largest %.1f MB; target 16 MB)\n", kb / 1024, most / 1024 }'

# The time from exec to the first SDL_RenderPresent, from outside the game.
clock="$build/first-frame"
mkdir -p "$clock"
cc -O2 -shared -fPIC -o "$clock/present_clock.so" bench/first-frame/present_clock.c -ldl
cc -O2 -o "$clock/launch" bench/first-frame/launch.c
printf '{"levels": ["%s"]}\n' "$PWD/bench/levels/busy.json" > "$scratch/busy-index.json"

# The whole game from launch: the session script clicks Play as the game scene comes up (3.5 s)
# and draws the busy level's solution; its lines are all drawn and walked by frame 1300.
measure_play="bench/first-frame/measure-play.sh $PWD/$loolines $PWD/$clock $scratch/busy-index.json bench/session/busy-in-game.json"
echo
echo "loolines play, offscreen video driver (software renderer; this machine's sound, if any, is not needed):"
SDL_VIDEODRIVER=offscreen $measure_play 1300 "$first_frame_runs"
if command -v xvfb-run > /dev/null; then
  # Under a display frames are paced to 60 a second, so the memory run is shorter: the busy level
  # is built and its first lines drawn.
  echo
  echo "loolines play under Xvfb at 1080x1920, SDL_RENDER_DRIVER=software:"
  SDL_RENDER_DRIVER=software xvfb-run -a -s "-screen 0 1080x1920x24" $measure_play 420 "$first_frame_runs"
  echo
  echo "loolines play under Xvfb at 1080x1920, the default renderer (software where the only OpenGL is):"
  xvfb-run -a -s "-screen 0 1080x1920x24" $measure_play 420 "$first_frame_runs"
fi
