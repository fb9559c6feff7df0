#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, built as the README builds it (its Install commands: the build's
# own hardening flags, nothing added here), checked with lintian --pedantic (no error, no
# warning) and for paths of the build machine in the binary, installed, its desktop entry
# and metainfo validated; then, as a user of its own (not root), with a HOME of its own:
# a word game played to its end in a real window (Xvfb) with its sounds mixed by SDL_mixer
# into SDL's disk audio driver (a device-less driver that writes the samples to a file),
# which must hold sound; a picture file (SVG and PNG, through SDL_image) and text
# (SDL_ttf) drawn and found in a screenshot; nothing made in HOME outside the XDG folders.
# Then purged: no file of the package's list may be left. Needs root or sudo; one run at
# a time on a machine.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$root/build/package
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "the package test installs the package: run it as root or with sudo"; exit 1; }
  as_root=(sudo)
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr >/dev/null
cmake --build "$build" -j "${PLAYROOM_JOBS:-$(nproc)}"
rm -f "$build"/playroom_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/playroom_*.deb)
echo "package: $deb ($(stat -c %s "$deb") bytes)"
# Root is fine here (lintian warns about it on stderr): it only reads the file. Info tags
# are shown, not failed on.
lintian --pedantic -I --fail-on error,warning "$deb" 2> >(grep -v "running with root privileges" >&2)

work=$(mktemp -d)
chmod 755 "$work"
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
if strings -a "$work/unpacked/usr/games/playroom" | grep -F -e "$root" -e "$build"; then
  echo "the packaged binary holds a path of this machine (above)"; exit 1
fi
# The package's own paths, and which of its folders were here before (shared ones).
dpkg-deb -c "$deb" | awk '{ print substr($6, 2) }' | sed 's|/$||' | grep -v '^$' > "$work/files"
while read -r f; do [ -d "$f" ] && echo "$f"; done < "$work/files" > "$work/dirs_before" || true

# One install test at a time on this machine, and never over a playroom installed by hand.
exec 9>/tmp/playroom-package-test.lock
flock 9
if dpkg-query -W -f='${Status}' playroom 2>/dev/null | grep -q installed; then
  echo "playroom is already installed here; the test installs and removes it, so remove it first"; exit 1
fi
user=playroom-test
home=$work/home
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  "${as_root[@]}" dpkg --purge playroom >/dev/null 2>&1 || true
  "${as_root[@]}" userdel "$user" 2>/dev/null || true
  "${as_root[@]}" rm -rf "$work"
}
trap cleanup EXIT
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive dpkg -i "$deb" >/dev/null

for f in applications/org.playroom.Playroom.desktop metainfo/org.playroom.Playroom.metainfo.xml \
  icons/hicolor/{48x48,128x128,256x256}/apps/org.playroom.Playroom.png icons/hicolor/scalable/apps/org.playroom.Playroom.svg \
  man/man6/playroom.6.gz doc/playroom/copyright playroom/scenes/00_menu.json playroom/sounds/letters/a.ogg; do
  [ -s "/usr/share/$f" ] || { echo "not installed: /usr/share/$f"; exit 1; }
done
[ -x /usr/games/playroom ] || { echo "not installed: /usr/games/playroom"; exit 1; }
desktop-file-validate /usr/share/applications/org.playroom.Playroom.desktop
appstreamcli validate --no-net /usr/share/metainfo/org.playroom.Playroom.metainfo.xml
/usr/games/playroom --version

# A user of its own, as a child's account would be: found on Debian's PATH for users.
"${as_root[@]}" userdel "$user" 2>/dev/null || true
"${as_root[@]}" useradd --system --no-create-home --home-dir "$home" --shell /usr/sbin/nologin "$user"
mkdir -p "$home" "$work/user/tmp" "$work/pictures/scenes" "$work/pictures/art"
cp tests/package/play_word_game.py "$work/user/"
# A page of the pictures' own: an SVG and a PNG file beside a word (UI units, 80 px each).
cat > "$work/pictures/art/square.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100"><rect width="100" height="100" fill="#e63946"/></svg>
SVG
convert -size 64x64 xc:'#2a9d8f' "$work/pictures/art/dot.png"
cat > "$work/pictures/scenes/00_pictures.json" <<'JSON'
{"objects": [{"name": "Page", "canvas": {}, "children": [
  {"name": "Paper", "image": {"picture": "shape:rect", "size": [16, 10], "fill": "#ffffff"}},
  {"name": "Svg", "pos": [-4, 1], "image": {"picture": "file:art/square.svg", "size": [3, 3]}},
  {"name": "Png", "pos": [0, 1], "image": {"picture": "file:art/dot.png", "size": [3, 3]}},
  {"name": "Word", "pos": [4, 1], "label": {"text": "Hi", "size": 1.5, "color": "#000000"}}]}]}
JSON
printf 'frames 2\nshot %s\n' "$work/user/pictures.png" > "$work/user/pictures.script"
"${as_root[@]}" chown -R "$user" "$home" "$work/user"
xvfb_screen=1280x800x24
source tests/window/xvfb.sh
trap cleanup EXIT  # xvfb.sh set its own
as_user() {
  "${as_root[@]}" runuser -u "$user" -- env -i HOME="$home" LANG=C.UTF-8 TMPDIR="$work/user/tmp" \
    PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games DISPLAY="$display" "$@"
}
# Started from elsewhere, so nothing of the build tree is near it.
cd "$work/user"
as_user SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/user/sound.raw" python3 play_word_game.py playroom --window
# Signed 16-bit samples: the letters and words are heard, not silence.
python3 - "$work/user/sound.raw" <<'PY'
import array, sys
a = array.array("h", open(sys.argv[1], "rb").read())
loud = sum(1 for x in a if abs(x) > 1000)
print(f"sound played: {len(a)} samples, {loud} of them loud")
sys.exit(0 if loud >= 200 else "the word game's sounds were not heard (the audio driver's file is silent)")
PY
as_user playroom --headless --data "$work/pictures" --script "$work/user/pictures.script"
shot=$work/user/pictures.png
pixel() { convert "$shot" -crop "1x1+$1+$2" -format '%[hex:u.p{0,0}]' info:; }
[ "$(pixel 320 320)" = E63946FF ] || { echo "the SVG file is not drawn (at 320,320: $(pixel 320 320))"; exit 1; }
[ "$(pixel 640 320)" = 2A9D8FFF ] || { echo "the PNG file is not drawn (at 640,320: $(pixel 640 320))"; exit 1; }
ink=$(convert "$shot" -crop 240x160+840+240 -colorspace Gray -threshold 50% -format '%[fx:1-mean]' info:)
awk -v f="$ink" 'BEGIN { exit !(f > 0.03 && f < 0.5) }' || { echo "the word is not drawn ($ink of its box is ink)"; exit 1; }
echo "pictures and text drawn: SVG and PNG files in their colors, the word's box $ink ink"
# Only the XDG folders may appear in HOME (the game keeps nothing elsewhere).
stray=$(cd "$home" && find . -mindepth 1 | grep -v -E '^\./(\.config|\.cache|\.local|\.local/share|\.local/state)(/|$)' || true)
[ -z "$stray" ] || { echo "made in HOME outside the XDG folders:"; echo "$stray"; exit 1; }
echo "HOME: $(cd "$home" && find . -mindepth 1 | wc -l) entries, all in XDG folders"
cd "$root"

"${as_root[@]}" dpkg --purge playroom >/dev/null
left=()
while read -r f; do
  if [ -d "$f" ]; then grep -qxF "$f" "$work/dirs_before" || left+=("$f"); elif [ -e "$f" ] || [ -L "$f" ]; then left+=("$f"); fi
done < "$work/files"
[ ${#left[@]} -eq 0 ] || { echo "purging the package left its files behind:"; printf '  %s\n' "${left[@]}" | head -20; exit 1; }
others=$(find /usr /etc /var /opt -path '*playroom*' 2>/dev/null | head -20)
[ -z "$others" ] || { echo "purging the package left files behind:"; echo "$others"; exit 1; }
echo "purged: none of its $(wc -l < "$work/files") paths left"
echo "package test passed"
