#!/usr/bin/env bash
# Builds LooLines for the browser: a static site in build-web/site/ (index.html and the files it
# loads). `scripts/web.sh --serve [PORT]` builds if needed, then serves the site on 127.0.0.1
# (default port 8080) until stopped.
#
# Everything comes from Debian's archive and npm: the compiler is Debian's clang-19 and lld-19,
# the driver the next Debian release's emscripten (architecture all, unpacked here, not
# installed), binaryen's optimiser from npm, and SDL2, its image, mixer and font libraries,
# FreeType and Bullet built to WebAssembly from Debian's source packages. What is built is kept
# under build-web/, each part with a stamp naming what it was built from, so a second run only
# builds the game again.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=$root/build-web
jobs=${WEB_JOBS:-4}

serve=false
port=8080
if [[ ${1:-} == --serve ]]; then
  serve=true
  [[ -n ${2:-} ]] && port=$2
elif [[ $# -gt 0 ]]; then
  echo "usage: scripts/web.sh [--serve [PORT]]" >&2
  exit 2
fi

log() { echo "web: [${SECONDS}s] $*"; }

# The emscripten release the game is built with, and the recipe of the libraries: a change to
# either rebuilds what depends on it.
emscripten_upstream=3.1.69
libraries_recipe=1

host_packages() {
  local packages=(clang-19 lld-19 llvm-19 dpkg-dev python3 cmake ninja-build pkg-config nlohmann-json3-dev
    xz-utils fonts-dejavu-core fonts-comfortaa)
  command -v npm >/dev/null || packages+=(nodejs npm)
  local missing=()
  for package in "${packages[@]}"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]} == 0)) && return
  local sudo=()
  [[ $(id -u) -ne 0 ]] && sudo=(sudo)
  log "installing ${missing[*]}"
  "${sudo[@]}" apt-get update
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# A private apt configuration beside the system's: the next release's binary packages (only to
# download emscripten, never to install from) and this release's source packages. The mirror is
# the one this machine already uses.
apt_private=()
private_apt() {
  local dir=$out/apt
  mkdir -p "$dir/lists/partial" "$dir/cache/archives/partial"
  local mirror
  mirror=$(awk '/^URIs:/ { print $2; exit }' /etc/apt/sources.list.d/debian.sources 2>/dev/null || true)
  [[ -n $mirror ]] || mirror=$(awk '$1 == "deb" && $2 !~ /^\[/ { print $2; exit }' /etc/apt/sources.list)
  local keyring=/usr/share/keyrings/debian-archive-keyring.gpg
  cat >"$dir/sources.list" <<EOF
deb [signed-by=$keyring] $mirror trixie main
deb-src [signed-by=$keyring] $mirror bookworm main
EOF
  apt_private=(-o "Dir::Etc::SourceList=$dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$dir/lists" -o "Dir::Cache=$dir/cache" -o APT::Sandbox::User=root)
  if [[ ! -f $dir/updated ]] || [[ -n $(find "$dir/updated" -mmin +1440) ]]; then
    apt-get "${apt_private[@]}" update -q >"$dir/update.log" 2>&1 || { cat "$dir/update.log" >&2; exit 1; }
    touch "$dir/updated"
  fi
}

stamp_matches() { [[ -f $1 && $(cat "$1") == "$2" ]]; }

# CMake reads the toolchain file again for every configure check, and each time it would ask
# emcc for its version and em-config for its cache: three Python starts a check. The answers do
# not change, so the unpacked file is given them once.
speed_up_cmake_toolchain() {
  local file=$1 clang_version
  clang_version=$(/usr/lib/llvm-19/bin/clang --version | sed -n 's/.*clang version \([0-9.]*\).*/\1/p' | head -1)
  python3 - "$file" "$emscripten_upstream" "$clang_version" "$emscripten/cache" <<'EOF'
import sys
path, emscripten, clang, cache = sys.argv[1:]
text = open(path).read()
asked = '''execute_process(COMMAND "${EMSCRIPTEN_ROOT_PATH}/em-config${EMCC_SUFFIX}" "CACHE"
  RESULT_VARIABLE _emcache_result
  OUTPUT_VARIABLE _emcache_output
  OUTPUT_STRIP_TRAILING_WHITESPACE)'''
if asked not in text:
    sys.exit("web: emscripten's CMake toolchain file has changed; see speed_up_cmake_toolchain")
text = text.replace(asked, f'set(_emcache_result 0)\nset(_emcache_output "{cache}")')
known = (f'set(EMSCRIPTEN_VERSION "{emscripten}")\nset(CMAKE_C_COMPILER_VERSION "{clang}")\n'
         f'set(CMAKE_CXX_COMPILER_VERSION "{clang}")\n')
open(path, 'w').write(known + text)
EOF
}

toolchain=$out/toolchain
emscripten=$toolchain/emscripten/usr/share/emscripten
emscripten_toolchain() {
  local version
  version=$(apt-cache "${apt_private[@]}" show emscripten 2>/dev/null | awk '/^Version:/ { print $2; exit }')
  [[ $version == "$emscripten_upstream"+* ]] || {
    echo "web: the archive offers emscripten '$version', not $emscripten_upstream" >&2
    exit 1
  }
  if ! stamp_matches "$toolchain/emscripten.stamp" "$version"; then
    log "unpacking emscripten $version"
    rm -rf "$toolchain/emscripten" "$toolchain/debs"
    mkdir -p "$toolchain/debs"
    (cd "$toolchain/debs" && apt-get "${apt_private[@]}" download -q "emscripten=$version" >/dev/null)
    dpkg-deb -x "$toolchain"/debs/emscripten_*.deb "$toolchain/emscripten"
    rm -rf "$toolchain/debs"
    speed_up_cmake_toolchain "$emscripten/cmake/Modules/Platform/Emscripten.cmake"
    echo "$version" >"$toolchain/emscripten.stamp"
  fi
  local lock=$root/scripts/web-toolchain/package-lock.json
  if ! stamp_matches "$toolchain/npm.stamp" "$(sha256sum <"$lock")"; then
    log "installing binaryen and acorn from npm"
    rm -rf "$toolchain/npm"
    mkdir -p "$toolchain/npm"
    cp "$root/scripts/web-toolchain/package.json" "$lock" "$toolchain/npm/"
    (cd "$toolchain/npm" && npm ci --no-audit --no-fund --loglevel=error)
    sha256sum <"$lock" >"$toolchain/npm.stamp"
  fi
  # emscripten's JavaScript passes import acorn from a node_modules beside them.
  ln -sfn "$toolchain/npm/node_modules" "$emscripten/node_modules"
  # emcc asks wasm-opt for its version at every link, and binaryen's tools are WebAssembly that
  # node takes half a second to load: the wrapper answers that question from the pinned package.
  local binaryen=$toolchain/npm/node_modules/binaryen binaryen_version tool
  binaryen_version=$(node -p "require('$binaryen/package.json').version.split('.')[0]")
  mkdir -p "$toolchain/binaryen/bin"
  for tool in wasm-opt wasm-metadce wasm-ctor-eval wasm-merge wasm-as wasm-dis wasm2js; do
    printf '#!/bin/sh\nif [ "$#" = 1 ] && [ "$1" = --version ]; then echo "%s version %s (version_%s)"; exit 0; fi\nexec node "%s" "$@"\n' \
      "$tool" "$binaryen_version" "$binaryen_version" "$binaryen/bin/$tool" >"$toolchain/binaryen/bin/$tool"
    chmod +x "$toolchain/binaryen/bin/$tool"
  done
  cat >"$toolchain/emscripten.config" <<EOF
LLVM_ROOT = '/usr/lib/llvm-19/bin'
BINARYEN_ROOT = '$toolchain/binaryen'
NODE_JS = '$(command -v node)'
CACHE = '$emscripten/cache'
FROZEN_CACHE = True
EOF
  export EM_CONFIG=$toolchain/emscripten.config
  export EM_FROZEN_CACHE=1
  # The toolchain was checked once above; each of the many compiler calls need not check it again.
  export EMCC_SKIP_SANITY_CHECK=1
}

prefix=$out/prefix
# Only what is built here is found: no host library can leak into the WebAssembly build.
export PKG_CONFIG_LIBDIR=$prefix/lib/pkgconfig
export PKG_CONFIG_PATH=

# Configure checks only compile (a static library each, no link): a WebAssembly link runs
# emscripten's JavaScript passes in node, a second a check, and the libraries' checks ask whether
# a symbol is declared, which compiling answers. Every link keeps 64-bit integers as BigInt, which
# needs no binaryen pass that npm's binaryen lacks. The game sets its own link options.
cmake_web() {
  "$emscripten/emcmake" cmake "$@" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" -DCMAKE_EXE_LINKER_FLAGS="-sWASM_BIGINT=1" \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY >"$out/configure.log" 2>&1 || {
    tail -30 "$out/configure.log" >&2
    exit 1
  }
}

# Fetches Debian's source package into build-web/src/ and prints its folder.
source_package() {
  local name=$1 src=$out/src
  mkdir -p "$src"
  local version
  version=$(apt-cache "${apt_private[@]}" showsrc "$name" | awk '/^Version:/ { print $2 }' | sort -V | tail -1)
  local upstream=${version#*:}
  upstream=${upstream%-*}
  local folder=$src/$name-$upstream
  if [[ ! -d $folder ]]; then
    (cd "$src" && apt-get "${apt_private[@]}" source -q "$name=$version" >"$src/$name.log" 2>&1) || {
      cat "$src/$name.log" >&2
      exit 1
    }
  fi
  echo "$folder $version"
}

# build_library NAME PACKAGE CMAKE_OPTIONS...: configures, builds and installs one library.
build_library() {
  local name=$1 package=$2
  shift 2
  local folder version
  read -r folder version < <(source_package "$package")
  local stamp=$out/libs/$name.stamp
  stamp_matches "$stamp" "$version $libraries_recipe" && return
  log "building $name from $package $version"
  rm -rf "$out/libs/$name"
  cmake_web -S "$folder" -B "$out/libs/$name" "$@"
  cmake --build "$out/libs/$name" -j"$jobs" >"$out/libs/$name.log" 2>&1 || { tail -40 "$out/libs/$name.log" >&2; exit 1; }
  cmake --install "$out/libs/$name" >>"$out/libs/$name.log" 2>&1
  echo "$version $libraries_recipe" >"$stamp"
}

# Bullet's collision library and its maths, from the two files that include all of their sources,
# with the pkg-config file that the desktop's package installs.
build_bullet() {
  local folder version
  read -r folder version < <(source_package bullet)
  local stamp=$out/libs/bullet.stamp
  stamp_matches "$stamp" "$version $libraries_recipe" && return
  log "building bullet from $version"
  local build=$out/libs/bullet
  rm -rf "$build"
  mkdir -p "$build" "$prefix/lib/pkgconfig" "$prefix/include/bullet"
  local part
  for part in LinearMath BulletCollision; do
    "$emscripten/em++" -O2 -I"$folder/src" -c "$folder/src/bt${part}All.cpp" -o "$build/$part.o" &
  done
  wait
  for part in LinearMath BulletCollision; do
    rm -f "$prefix/lib/lib$part.a"
    "$emscripten/emar" rcs "$prefix/lib/lib$part.a" "$build/$part.o"
  done
  (cd "$folder/src" && find LinearMath BulletCollision -name '*.h' -exec cp --parents {} "$prefix/include/bullet/" \;
    cp btBulletCollisionCommon.h btBulletDynamicsCommon.h "$prefix/include/bullet/")
  cat >"$prefix/lib/pkgconfig/bullet.pc" <<EOF
prefix=$prefix
Name: bullet
Description: Bullet collision detection, built for WebAssembly
Version: ${version%%+*}
Libs: -L\${prefix}/lib -lBulletCollision -lLinearMath
Cflags: -I\${prefix}/include/bullet
EOF
  echo "$version $libraries_recipe" >"$stamp"
}

# SDL's libraries write a pkg-config file for shared builds only; the game finds them that way.
write_pkg_config() {
  local name=$1 library=$2 requires=$3
  cat >"$prefix/lib/pkgconfig/$name.pc" <<EOF
prefix=$prefix
Name: $name
Description: $name, built for WebAssembly
Version: 0
Requires: $requires
Libs: -L\${prefix}/lib -l$library
Cflags: -I\${prefix}/include/SDL2
EOF
}

# nlohmann/json is headers only: they are copied beside the libraries, with a CMake package of
# their own, so that the host's /usr/include never joins the WebAssembly build's include path.
json_headers() {
  local version
  version=$(dpkg-query -W -f='${Version}' nlohmann-json3-dev)
  version=${version%%-*}
  stamp_matches "$out/libs/json.stamp" "$version" && return
  rm -rf "$prefix/include/nlohmann"
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/lib/cmake/nlohmann_json"
  cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfig.cmake" <<EOF
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "$prefix/include")
EOF
  cat >"$prefix/lib/cmake/nlohmann_json/nlohmann_jsonConfigVersion.cmake" <<EOF
set(PACKAGE_VERSION "$version")
if(PACKAGE_FIND_VERSION VERSION_GREATER PACKAGE_VERSION)
  set(PACKAGE_VERSION_COMPATIBLE FALSE)
else()
  set(PACKAGE_VERSION_COMPATIBLE TRUE)
endif()
EOF
  echo "$version" >"$out/libs/json.stamp"
}

libraries() {
  mkdir -p "$out/libs"
  build_library sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DSDL_SYSTEM_ICONV=OFF
  build_library freetype freetype -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
  build_library sdl2_image libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
    -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JXL=OFF
  build_library sdl2_mixer libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVE=ON
  build_library sdl2_ttf libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  build_bullet
  write_pkg_config SDL2_image SDL2_image sdl2
  write_pkg_config SDL2_mixer SDL2_mixer sdl2
  write_pkg_config SDL2_ttf SDL2_ttf "sdl2 freetype2"
  json_headers
}

game() {
  log "building the game"
  # Libraries built anew: what the game's configuration found of the old ones is forgotten.
  local built
  built=$(cat "$out"/libs/*.stamp)
  if ! stamp_matches "$out/game.stamp" "$built"; then
    rm -f "$out/game/CMakeCache.txt"
    echo "$built" >"$out/game.stamp"
  fi
  # Configured once; the build itself configures again when a CMake file changes.
  [[ -f $out/game/CMakeCache.txt ]] ||
    cmake_web -S "$root" -B "$out/game" -DLOOLINES_WEB_SITE="$out/site" -DLOOLINES_TESTS=OFF -DLOOLINES_UNITY=ON
  cmake --build "$out/game" -j"$jobs" --target loolines_site
}

host_packages
private_apt
emscripten_toolchain
libraries
game
log "site built in build-web/site/"

if $serve; then
  log "serving http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$out/site"
fi
