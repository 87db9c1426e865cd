#!/usr/bin/env bash
# Installs a build into a fresh prefix (or, with --deb, unpacks the Debian package made from it)
# and plays from there: from another folder, with no assets variable, and with a binary that
# holds no path of the source tree. usage: check-install.sh BUILD_DIR SOURCE_DIR [--deb | --sanitized]
# (--sanitized: a sanitizer build names its source files for its reports, so that check is left
# out; and its replay of every shipped level, a minute and more there, is left to the shipped-levels
# check of the same pass: `play` still reads every installed level before it starts.)
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
mode="${3:-}"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

if [[ "$mode" == "--deb" ]]; then
  (cd "$build" && cpack -G DEB -B "$scratch/package" > "$scratch/cpack.log") || { cat "$scratch/cpack.log"; exit 1; }
  package="$(ls "$scratch"/package/loolines_*.deb)"
  depends="$(dpkg-deb -f "$package" Depends)"
  echo "package: $(basename "$package"); depends: $depends"
  for needed in libsdl2 libsdl2-mixer libsdl2-ttf libsdl2-image fonts-dejavu-core; do
    [[ "$depends" == *"$needed"* ]] || { echo "the package does not depend on $needed"; exit 1; }
  done
  dpkg-deb -x "$package" "$scratch/root"
  prefix="$scratch/root/usr"
else
  cmake --install "$build" --prefix "$scratch/prefix" --strip > /dev/null
  prefix="$scratch/prefix"
fi

binary="$prefix/bin/loolines"
[[ -x "$binary" ]] || { echo "no binary at $binary"; exit 1; }
[[ -f "$prefix/share/loolines/assets/levels/index.json" ]] || { echo "no assets under $prefix/share/loolines"; exit 1; }
if [[ "$mode" != "--sanitized" ]] && grep -qF "$source_dir" "$binary"; then
  echo "the installed binary holds the source path $source_dir"
  exit 1
fi

mkdir -p "$scratch/elsewhere"
cd "$scratch/elsewhere"
unset LOOLINES_ASSETS_DIR
export LOOLINES_DATA_DIR="$scratch/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if [[ "$mode" != "--sanitized" ]]; then
  "$binary" check | tail -n 1
fi
"$binary" play --frames 30 --screenshot "$scratch/play.png"
[[ -s "$scratch/play.png" ]] || { echo "play drew no picture"; exit 1; }
echo "installed build plays"
