#!/usr/bin/env bash
# Builds LooLines with AddressSanitizer and UndefinedBehaviorSanitizer (Debug at -O1, in
# build-asan/) and runs every test under them, then the benchmarks once. Any sanitizer report
# fails the test it happens in, so this exits non-zero on a finding as on any other failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# -O1 keeps the instrumented tests quick without losing line numbers in the reports; line tables
# (-g1) are all a report needs to name files and lines, and compile a quarter quicker than full
# debug information.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DLOOLINES_SANITIZE=ON -DLOOLINES_WERROR=ON -DLOOLINES_BENCH=ON -DLOOLINES_UNITY=ON
cmake --build build-asan

# The window tests draw with SDL's software renderer here: the default path loads Mesa's EGL and
# llvmpipe through dlopen, and LeakSanitizer reports what they keep when they are unloaded, which
# is none of this project's memory.
export SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"

# One short pass of the undrawn benchmarks: their figures mean nothing here, but the pass checks
# that the busy reference level still plays as designed (everybody walks, every enemy chases,
# nobody is lost) with the sanitizers watching.
build-asan/bench/loolines_bench --benchmark_filter='BusyLevelFrame$|BuildBusyLevel' --benchmark_min_time=0.05 |
  tee build-asan/bench-pass.log
if grep -q 'ERROR OCCURRED' build-asan/bench-pass.log; then
  echo "sanitize: a benchmark stopped with an error (above)"
  exit 1
fi
