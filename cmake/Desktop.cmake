# SPDX-License-Identifier: GPL-3.0-or-later
# What a desktop needs besides the binary: icons drawn from packaging/playroom.svg, the
# man page and the changelog compressed as Debian wants them. Made at build time.
set(PLAYROOM_APP_ID org.playroom.Playroom)
set(PLAYROOM_ICON_SIZES 48 128 256)
set(PLAYROOM_DESKTOP_DIR ${CMAKE_BINARY_DIR}/desktop)

find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(GZIP gzip REQUIRED)

set(icon_outputs)
foreach(size IN LISTS PLAYROOM_ICON_SIZES)
  set(png ${PLAYROOM_DESKTOP_DIR}/icons/${size}x${size}/${PLAYROOM_APP_ID}.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PLAYROOM_DESKTOP_DIR}/icons/${size}x${size}
    COMMAND ${RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${CMAKE_SOURCE_DIR}/packaging/playroom.svg
    DEPENDS ${CMAKE_SOURCE_DIR}/packaging/playroom.svg
    COMMENT "Drawing the ${size} px icon")
  list(APPEND icon_outputs ${png})
endforeach()

configure_file(packaging/playroom.6.in ${PLAYROOM_DESKTOP_DIR}/playroom.6 @ONLY)
# gzip -n: no time stamp or name inside, so the same input gives the same file.
set(gz_outputs)
foreach(file ${PLAYROOM_DESKTOP_DIR}/playroom.6 ${CMAKE_SOURCE_DIR}/packaging/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(
    OUTPUT ${PLAYROOM_DESKTOP_DIR}/${name}.gz
    COMMAND ${GZIP} -9n -c ${file} > ${PLAYROOM_DESKTOP_DIR}/${name}.gz
    DEPENDS ${file}
    COMMENT "Compressing ${name}")
  list(APPEND gz_outputs ${PLAYROOM_DESKTOP_DIR}/${name}.gz)
endforeach()

configure_file(packaging/playroom.metainfo.xml.in ${PLAYROOM_DESKTOP_DIR}/${PLAYROOM_APP_ID}.metainfo.xml @ONLY)
configure_file(packaging/playroom.desktop.in ${PLAYROOM_DESKTOP_DIR}/${PLAYROOM_APP_ID}.desktop @ONLY)
add_custom_target(playroom_desktop ALL DEPENDS ${icon_outputs} ${gz_outputs})
