#!/usr/bin/env bash
# Points the real game at hostile servers on loopback, damages its data folder and kills it
# (tests/hostile/hostile.py says what each check does). Builds a Release build in build-release/
# (another with BUILD=...) and the two preloaded libraries that measure frames and slow the disk
# down; arguments go to hostile.py (--kills N, --seed S). Ends with "N passed, N failed".
set -euo pipefail
cd "$(dirname "$0")/../.."

build="${BUILD:-build-release}"
bash scripts/install-deps.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j4 --target loolines
preload="$build/hostile"
mkdir -p "$preload"
cc -O2 -shared -fPIC -o "$preload/present_clock.so" bench/first-frame/present_clock.c -ldl
cc -O2 -shared -fPIC -o "$preload/slow_fsync.so" tests/hostile/slow_fsync.c -ldl
exec python3 tests/hostile/hostile.py --binary "$build/app/loolines" --preload "$preload" "$@"
