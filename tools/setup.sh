#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that a command needs, when missing:
#   setup.sh play [PKG...]   building and playing the game (tools/play.sh)
#   setup.sh test [PKG...]   that, and the test tools (tools/test.sh); the default
#   setup.sh build [PKG...]  only what building the game needs
# and the extra packages PKG named after the group. Says what it is about to install,
# then runs apt-get as root, or through sudo. Does nothing when everything is there.
set -euo pipefail
# Set by whoever installed the packages by other means (no apt).
[ "${PLAYROOM_SKIP_SETUP:-}" = 1 ] && exit 0
# Compiler, build tools, the game's libraries, and the tools that make its sounds and icons.
build=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libfontconfig-dev flite sox libsox-fmt-base librsvg2-bin)
# The fonts the game draws its letters and pictures with.
play=(fonts-sil-andika fonts-noto-color-emoji)
# Unit tests and benchmarks, the real-window tests, and building and checking the package.
test=(libgtest-dev libbenchmark-dev xvfb xauth xdotool imagemagick strace locales python3 python3-shapely
  dpkg-dev file lintian desktop-file-utils appstream)
# The window tests start the game under a comma-decimal and a Turkish locale.
test_locales=(de_DE.UTF-8 tr_TR.UTF-8)

group=test
case "${1:-}" in
  build | play | test) group=$1; shift ;;
esac
case "$group" in
  build) packages=("${build[@]}") ;;
  play) packages=("${build[@]}" "${play[@]}") ;;
  test) packages=("${build[@]}" "${play[@]}" "${test[@]}") ;;
esac
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root=()
how="as root"
if [ ${#missing[@]} -ne 0 ]; then
  if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
    echo "tools/setup.sh installs Debian packages with apt-get, which this system does not have." >&2
    echo "Install the equivalents of these Debian packages with your system's tools:" >&2
    echo "  ${missing[*]}" >&2
    echo "then run the command again with PLAYROOM_SKIP_SETUP=1 set." >&2
    exit 1
  fi
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Playroom needs these Debian packages: ${missing[*]}" >&2
      echo "Installing them needs root: run this as root, or install sudo." >&2
      exit 1
    fi
    as_root=(sudo)
    how="through sudo"
  fi
  echo "Playroom ($group) needs these Debian packages, installing them with apt-get $how:"
  echo "  ${missing[*]}"
  apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=600)
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}"
fi

if [ "$group" = test ]; then
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  for l in "${test_locales[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" && continue
    echo "Making the locale $l for the window tests"
    "${as_root[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l"
  done
fi
