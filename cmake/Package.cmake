# SPDX-License-Identifier: GPL-3.0-or-later
# cpack: a Debian package of what cmake --install lays out. Its library dependencies
# (SDL2 and its image, font and sound libraries, fontconfig, Box2D), with the least
# versions that the symbols the binary uses need, come from dpkg-shlibdeps; the fonts are
# opened by file, so they are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME playroom)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The project has no public address, web site or bug tracker: the field says so, with an
# address of the reserved .invalid domain that reaches no one. No Homepage field.
set(CPACK_PACKAGE_CONTACT "Playroom developers (no public address) <playroom@no-public-address.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "learning games for young children")
set(CPACK_PACKAGE_DESCRIPTION "Fifteen small games for children from about 3 to 7, reached
from one picture menu: typing games on an on-screen or real keyboard
(alphabet walks, picture words, a word scramble, spelling, and shooters
and a car race that typed words drive), drag-and-drop matching puzzles
and a coloring book with named shapes. Letters and words are spoken.
It shows house ads for its own games (a banner on the menu, now and then
a full-screen card, never in the first two minutes): part of the program,
offline, without tracking. It uses no network.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-sil-andika, fonts-noto-color-emoji")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
