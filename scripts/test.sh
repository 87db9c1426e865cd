#!/usr/bin/env bash
# The whole test suite, as CI runs it; exits non-zero when anything fails. Needs no display.
#   1. Debug with AddressSanitizer and UndefinedBehaviorSanitizer and warnings as errors
#      (build-asan/): every test, then one pass of the benchmarks. This is the one Debug pass.
#   2. Release with warnings as errors (build-release/): every test on the code as shipped (the
#      optimiser warns about what Debug does not), then the Debian package's install check.
#   3. The fuzzers, all at once, each for FUZZ_SECONDS (default 60).
#   4. The web build and its browser tests (scripts/web-test.sh); LOOLINES_SKIP_WEB=1 leaves them
#      out, to time or rerun the rest alone.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
bash scripts/sanitize.sh

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOOLINES_WERROR=ON -DLOOLINES_UNITY=ON
cmake --build build-release
# CTest gives each test the offscreen video and dummy audio drivers.
ctest --test-dir build-release --output-on-failure -j"$(nproc)"
bash tests/install/check-install.sh build-release . --deb

bash scripts/fuzz.sh
if [[ -z "${LOOLINES_SKIP_WEB:-}" ]]; then
  bash scripts/web-test.sh
fi
