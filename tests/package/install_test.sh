#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it (lintian, no build-machine path in the binary),
# installs it, checks the installed desktop entry and metainfo, plays a word game to
# its end on the installed binary, and removes the package again. Needs root or sudo.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$root/build/package
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "the package test installs the package: run it as root or with sudo"; exit 1; }
  as_root=(sudo)
fi

# Built with Debian's hardening flags, as a Debian package build would.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" >/dev/null
cmake --build "$build" -j "$(nproc)"
rm -f "$build"/playroom_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/playroom_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
# Root is fine here (lintian warns about it on stderr): it only reads the file.
lintian --fail-on error "$deb" 2> >(grep -v "running with root privileges" >&2)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/unpacked"
# The media libraries are linked, so dpkg-shlibdeps names each with the least version the
# binary's symbols need: on an older system the package does not install, rather than
# showing no pictures.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for lib in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libfontconfig1; do
  grep -Eq "(^|, )$lib \(>= [^)]+\)" <<<"$depends" || { echo "the package's Depends name no version of $lib"; exit 1; }
done
bin=$work/unpacked/usr/bin/playroom
if strings -a "$bin" | grep -F -e "$root" -e "$build"; then
  echo "the packaged binary holds a path of this machine (above)"; exit 1
fi

# One install test at a time on this machine, and never over a playroom installed by hand.
exec 9>/tmp/playroom-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' playroom 2>/dev/null | grep -q installed; then
  echo "playroom is already installed here; the test installs and removes it, so remove it first"; exit 1
fi
remove() { "${as_root[@]}" dpkg --purge playroom >/dev/null; }
trap 'remove; rm -rf "$work"' EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >/dev/null

for f in applications/org.playroom.Playroom.desktop metainfo/org.playroom.Playroom.metainfo.xml \
  icons/hicolor/{48x48,128x128,256x256}/apps/org.playroom.Playroom.png icons/hicolor/scalable/apps/org.playroom.Playroom.svg \
  man/man6/playroom.6.gz doc/playroom/copyright playroom/scenes/00_menu.json playroom/sounds/letters/a.ogg; do
  [ -s "/usr/share/$f" ] || { echo "not installed: /usr/share/$f"; exit 1; }
done
desktop-file-validate /usr/share/applications/org.playroom.Playroom.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.playroom.Playroom.metainfo.xml
/usr/bin/playroom --version
# Started from elsewhere, so nothing of the build tree is near it.
(cd "$work" && python3 "$root/tests/package/play_word_game.py" /usr/bin/playroom)

remove
trap 'rm -rf "$work"' EXIT
if [ -e /usr/bin/playroom ] || [ -e /usr/share/playroom ]; then
  echo "removing the package left files behind"; exit 1
fi
echo "package test passed"
