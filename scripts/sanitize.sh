#!/usr/bin/env bash
# Builds LooLines with AddressSanitizer and UndefinedBehaviorSanitizer (Debug at -O1, in
# build-asan/) and runs every test under them. Any sanitizer report fails the test it happens in,
# so this exits non-zero on a finding as on any other failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
# -O1 keeps the instrumented tests quick without losing line numbers in the reports.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=-O1 \
  -DLOOLINES_SANITIZE=ON -DLOOLINES_WERROR=ON
cmake --build build-asan

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build-asan --output-on-failure -j"$(nproc)"
