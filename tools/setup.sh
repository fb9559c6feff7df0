#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing need, when missing.
# Run as root, or with sudo available; does nothing when everything is there.
set -euo pipefail
packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev fonts-sil-andika fonts-noto-color-emoji
  espeak-ng sox xvfb xauth imagemagick strace locales "$@")
# The window tests start the game under a comma-decimal and a Turkish locale.
test_locales=(de_DE.UTF-8 tr_TR.UTF-8)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
if [ ${#missing[@]} -ne 0 ]; then
  echo "Installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
for l in "${test_locales[@]}"; do
  locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" ||
    "${as_root[@]}" localedef -i "${l%%.*}" -f UTF-8 "$l"
done
