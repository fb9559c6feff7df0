#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build: Playroom compiled to WebAssembly with Debian's emscripten, from the
# same sources and scene files as the desktop build.
#
#   bash tools/web.sh          build the libraries (once per machine) and the game into build/web/
#   bash tools/web.sh serve    build, then serve build/web/ on http://127.0.0.1:8642/
#   bash tools/web.sh libs     only the libraries
#   bash tools/web.sh test DESKTOP_BINARY
#                              build, then play the page in headless Chromium and compare
#                              its dumps with the desktop binary's (tools/web/browser_test.mjs)
#
# emscripten's own "ports" download their sources, which this build cannot; so SDL2, its
# add-ons, FreeType, libpng, zlib and Box2D are built from Debian's source packages, once,
# into a cache outside the clone keyed by their versions (PLAYROOM_WEB_CACHE, default
# ~/.cache/playroom-web), and reused by every later run on the same machine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
action=${1:-build}
jobs=${PLAYROOM_JOBS:-$(nproc)}

# npm comes with some Node.js builds and as its own Debian package with Debian's.
web_packages=(emscripten dpkg-dev nodejs fonttools chromium librsvg2-bin)
command -v npm >/dev/null || web_packages+=(npm)
bash tools/setup.sh "${web_packages[@]}"

# Source packages, by name; the version is whatever Debian's archive serves (the newest
# that downloads: security updates are sometimes missing from the source archive).
sources=(zlib libpng1.6 freetype harfbuzz libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer box2d)
cache=${PLAYROOM_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/playroom-web}
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/sources.d"
# A private deb-src list, so the system's apt configuration stays as it is.
suites=$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")
cat >"$apt_dir/sources.d/playroom-src.sources" <<EOF
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: $suites $suites-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
apt_opts=(-o "Dir::Etc::SourceParts=$apt_dir/sources.d" -o Dir::Etc::SourceList=/dev/null
  -o "Dir::State::Lists=$apt_dir/lists" -o Dir::Etc::Parts=/dev/null -o APT::Sandbox::User=root)
if [ ! -e "$apt_dir/lists/.updated" ] || [ -n "$(find "$apt_dir/lists/.updated" -mtime +7)" ]; then
  apt-get "${apt_opts[@]}" update -q >/dev/null
  touch "$apt_dir/lists/.updated"
fi

versions() { apt-cache "${apt_opts[@]}" showsrc "$1" | sed -n 's/^Version: //p' | sort -Vru; }
key=""
declare -A version
for p in "${sources[@]}"; do
  version[$p]=$(versions "$p" | sed -n 1p)
  [ -n "${version[$p]}" ] || { echo "web: no source package $p in Debian's archive" >&2; exit 1; }
  key+="$p=${version[$p]};"
done
key+="emcc=$(emcc --version 2>/dev/null | sed -n 1p)"
src=$cache/src

fetch() {  # fetch PACKAGE: unpacks its source into $src/PACKAGE, trying older versions when one is missing
  local p=$1 v
  [ -d "$src/$p" ] && return
  mkdir -p "$src/tmp-$p"
  for v in $(versions "$p"); do
    if (cd "$src/tmp-$p" && apt-get "${apt_opts[@]}" source -q "$p=$v" >/dev/null 2>&1); then
      mv "$(find "$src/tmp-$p" -mindepth 1 -maxdepth 1 -type d | head -1)" "$src/$p"
      rm -rf "$src/tmp-$p"
      return
    fi
    rm -rf "${src:?}/tmp-$p"/*
  done
  echo "web: cannot download the source of $p" >&2
  exit 1
}

cmake_lib() {  # [extra_cflags=FLAGS] cmake_lib PACKAGE [cmake options...]
  local p=$1; shift
  fetch "$p"
  echo "web: building $p ${version[$p]}"
  # The page downloads the code: every library is made for size.
  emcmake cmake -S "$src/$p" -B "$cache/build/$p" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG ${extra_cflags:-}" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG ${extra_cflags:-}" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$cache/build-$p.log" 2>&1 &&
    cmake --build "$cache/build/$p" -j "$jobs" >>"$cache/build-$p.log" 2>&1 &&
    cmake --install "$cache/build/$p" >>"$cache/build-$p.log" 2>&1 ||
    { echo "web: building $p failed; see $cache/build-$p.log" >&2; tail -20 "$cache/build-$p.log" >&2; exit 1; }
}

build_zlib() {  # its CMake file wants Windows resources that Debian's source leaves out
  fetch zlib
  echo "web: building zlib ${version[zlib]}"
  rm -rf "$cache/build/zlib" && mkdir -p "$cache/build" && cp -r "$src/zlib" "$cache/build/zlib"
  (cd "$cache/build/zlib" && CFLAGS=-Oz emconfigure ./configure --static --prefix="$prefix" && emmake make -j "$jobs" install) \
    >"$cache/build-zlib.log" 2>&1 || { echo "web: building zlib failed; see $cache/build-zlib.log" >&2; exit 1; }
}

build_libs() {
  [ -e "$prefix/.done" ] && return
  rm -rf "$prefix" "$cache/build"
  mkdir -p "$prefix/lib/pkgconfig" "$src"
  build_zlib
  cmake_lib libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF \
    -DZLIB_ROOT="$prefix" -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
  # The color emoji are PNG pictures inside the font: FreeType needs libpng and zlib. Of
  # its font formats only TrueType (Andika, Noto Color Emoji) is used (web/ftmodule.h).
  extra_cflags="-DFT_CONFIG_MODULES_H='\"playroom-ftmodule.h\"' -I$root/tools/web/freetype" cmake_lib freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
    -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DPNG_LIBRARY="$prefix/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$prefix/include"
  # Shaping, as Debian's desktop SDL_ttf does it: an emoji with its variation selector
  # is one picture. Its smallest configuration: what shaping needs, through FreeType.
  extra_cflags="-DHB_TINY" cmake_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF \
    -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DHB_HAVE_INTROSPECTION=OFF \
    -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  # What the game does not use stays out of the page's code: joysticks, haptics, sensors,
  # the dummy and disk drivers, OpenGL (the page draws with SDL's software renderer) and
  # iconv (whose tables of Asian encodings are a fifth of the code).
  cmake_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_HIDAPI=OFF -DSDL_DISKAUDIO=OFF \
    -DSDL_DUMMYAUDIO=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_SYSTEM_ICONV=OFF
  cmake_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF \
    -DSDL2_DIR="$prefix/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$prefix/lib/libfreetype.a" \
    -DFREETYPE_INCLUDE_DIRS="$prefix/include/freetype2"
  # Pictures: PNG through stb_image, SVG through nanosvg, PNG written with miniz; no
  # other format (the game's art is SVG and PNG).
  local off=()
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  cmake_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON "${off[@]}" -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  # Sounds: WAV and Ogg Vorbis (stb_vorbis), nothing that needs another library.
  cmake_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2_DIR="$prefix/lib/cmake/SDL2"
  cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
  # nlohmann-json is header-only: Debian's headers and CMake config, copied beside the rest
  # so that nothing from /usr/include reaches the browser build.
  cp -r /usr/include/nlohmann "$prefix/include/"
  mkdir -p "$prefix/share/cmake"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  touch "$prefix/.done"
}

# The cache is keyed by the sources' versions, the compiler and the recipe below.
key+="recipe=$(declare -f fetch cmake_lib build_zlib build_libs; cat tools/web/freetype/*)"
stamp=$(printf '%s' "$key" | sha256sum | cut -c1-16)
prefix=$cache/libs-$stamp
build_libs
[ "$action" = libs ] && exit 0

echo "web: building the game"
out=$root/build/web
# A cache folder of other libraries (a new recipe or version) needs a fresh configure.
[ "$(cat build/web-cmake/.libs 2>/dev/null)" = "$prefix" ] || rm -rf build/web-cmake
mkdir -p build/web-cmake && echo "$prefix" >build/web-cmake/.libs
emcmake cmake -S . -B build/web-cmake -G Ninja -DCMAKE_BUILD_TYPE=MinSizeRel -DPLAYROOM_WEB=ON \
  -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DPLAYROOM_WEB_OUT="$out" >/dev/null
NODE_PATH=/usr/share/nodejs cmake --build build/web-cmake -j "$jobs" --target playroom_web
ls -l "$out" | tail -n +2

case $action in
  serve) exec node tools/web/serve.mjs "$out" "${PLAYROOM_WEB_PORT:-8642}" ;;
  test)
    desktop=${2:?web.sh test needs the playroom binary of a desktop build}
    # puppeteer-core drives Debian's Chromium; it downloads no browser of its own. The 24
    # series is the last that runs on Debian 12's Node.js 18.
    puppeteer=puppeteer-core@24.43.1
    node_dir=$cache/node-$puppeteer
    if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
      mkdir -p "$node_dir"
      (cd "$node_dir" && npm install --no-audit --no-fund --silent "$puppeteer")
    fi
    PLAYROOM_WEB_NODE=$node_dir node tools/web/browser_test.mjs "$out" "$desktop" "$root/build/web-test" ;;
esac
