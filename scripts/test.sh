#!/usr/bin/env bash
# Builds LooLines with warnings as errors (Debug, in build-ci/, and Release, in build-release/)
# and runs every test in both. Exits non-zero when anything fails.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLOOLINES_WERROR=ON
cmake --build build-ci
# CTest gives each test the offscreen video and dummy audio drivers, so no display is needed.
ctest --test-dir build-ci --output-on-failure -j"$(nproc)"

# Release: the optimiser sees through inlining and warns about what Debug does not (a possible
# null dereference, for one), and the tests run on the code as shipped.
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DLOOLINES_WERROR=ON
cmake --build build-release
ctest --test-dir build-release --output-on-failure -j"$(nproc)"
# The Debian package of the Release build installs what it should and plays from there.
bash tests/install/check-install.sh build-release . --deb

# The same tests again under AddressSanitizer and UndefinedBehaviorSanitizer (a second full
# build), then each fuzzer for a bounded time (FUZZ_SECONDS, default 60) from its seed corpus.
bash scripts/sanitize.sh
bash scripts/fuzz.sh
