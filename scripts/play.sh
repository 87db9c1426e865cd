#!/usr/bin/env bash
# Builds LooLines (Release, in build/) and opens the game window. Arguments go to
# `loolines play`, e.g. scripts/play.sh --frames 60 --screenshot /tmp/shot.png
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
exec build/app/loolines play "$@"
