# SPDX-License-Identifier: GPL-3.0-or-later
# cmake --install: the binary in games/ (where Debian puts its games: /usr/games,
# /usr/local/games), its data in share/playroom/ (where the binary looks first:
# ../share/playroom from its own folder), and the desktop files.
set(PLAYROOM_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/playroom)

install(TARGETS playroom RUNTIME DESTINATION ${PLAYROOM_INSTALL_BINDIR})

# All of data/ but the folders that only the build reads, so that new scenes and art
# install without an edit here.
list(JOIN PLAYROOM_DATA_SOURCES "|" data_sources)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${PLAYROOM_INSTALL_DATA}
  REGEX "/data/(${data_sources})(/.*)?$" EXCLUDE)
install(DIRECTORY ${PLAYROOM_GENERATED_DIR}/sounds DESTINATION ${PLAYROOM_INSTALL_DATA}
  FILES_MATCHING PATTERN "*.ogg")

install(FILES ${PLAYROOM_DESKTOP_DIR}/${PLAYROOM_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PLAYROOM_DESKTOP_DIR}/${PLAYROOM_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/playroom.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${PLAYROOM_APP_ID}.svg)
foreach(size IN LISTS PLAYROOM_ICON_SIZES)
  install(FILES ${PLAYROOM_DESKTOP_DIR}/icons/${size}x${size}/${PLAYROOM_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${PLAYROOM_DESKTOP_DIR}/playroom.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright ${PLAYROOM_DESKTOP_DIR}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/playroom)
