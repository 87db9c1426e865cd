#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (in build-fuzz/) and runs each for a bounded time from
# its committed seed corpus: the level-file parser, the simulator's input-script parser and the
# advert feed parser and session scripts (played out with their named actions expanded).
# Exits non-zero when a fuzzer finds a crash, a sanitizer report or a hang; the input that did it
# is left in build-fuzz/findings/. FUZZ_SECONDS sets the time of the pass (default 60): the
# fuzzers run side by side, each for that long.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-60}"

bash scripts/install-deps.sh
# Warnings are gated by the gcc build in scripts/test.sh; clang's own extra ones are shown here,
# not fatal, so that they never stop the fuzzers from running.
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS=-O1 -DLOOLINES_FUZZ=ON -DLOOLINES_TESTS=OFF -DLOOLINES_WERROR=OFF
cmake --build build-fuzz --target fuzz_level_file fuzz_pointer_script fuzz_session_script fuzz_advert_feed

export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p build-fuzz/findings
fuzzers=(level:fuzz_level_file input:fuzz_pointer_script session:fuzz_session_script feed:fuzz_advert_feed)

# One fuzzer: new inputs go to the scratch folder (the first one named), the committed seeds stay
# as they are.
run_fuzzer() {
  local corpus="${1%%:*}" fuzzer="${1#*:}"
  local scratch="build-fuzz/corpus/$corpus"
  mkdir -p "$scratch"
  "build-fuzz/fuzz/$fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=8192 \
    -dict=fuzz/json.dict -artifact_prefix="build-fuzz/findings/$corpus-" -print_final_stats=1 \
    "$scratch" "fuzz/corpus/$corpus" 2> "build-fuzz/$fuzzer.log"
}

# All at once: each is bounded by its own time, so the pass takes FUZZ_SECONDS, not their sum.
declare -A running
for target in "${fuzzers[@]}"; do
  echo "fuzz: ${target#*:} for ${seconds}s from fuzz/corpus/${target%%:*}"
  run_fuzzer "$target" &
  running[$target]=$!
done
passed=0
failed=0
for target in "${fuzzers[@]}"; do
  fuzzer="${target#*:}"
  if wait "${running[$target]}"; then
    grep -E '^stat::number_of_executed_units' "build-fuzz/$fuzzer.log" | sed "s/^/$fuzzer: /" || true
    passed=$((passed + 1))
  else
    tail -n 60 "build-fuzz/$fuzzer.log"
    echo "fuzz: $fuzzer found a fault; the input is in build-fuzz/findings/"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
