# SPDX-License-Identifier: GPL-3.0-or-later
# The page, in PLAYROOM_WEB_OUT: index.html, playroom.js and playroom.wasm, the data in
# packages/ (the menu's, then one per game, fetched when the game is first opened: see
# page_packages.py) that put scenes, prefabs and art at /data, the generated sounds at
# /generated/sounds and the fonts at /fonts of the page's file system; the service
# worker, web app manifest and icons that make it an installable app working offline.
set(PLAYROOM_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page goes")
set(PLAYROOM_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
set(PLAYROOM_WEB_STAGE ${CMAKE_BINARY_DIR}/web-packages)
set(PLAYROOM_WEB_SOURCE ${CMAKE_CURRENT_LIST_DIR})
target_compile_definitions(playroom PRIVATE PLAYROOM_DATA_DIR="/data" PLAYROOM_GENERATED_DIR="/generated")

# The emoji font holds thousands of pictures: the page ships only those the scenes use,
# and those of the menu first.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE PLAYROOM_WEB_SCENE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
add_custom_command(
  OUTPUT ${PLAYROOM_WEB_FONTS}/NotoColorEmoji.ttf ${PLAYROOM_WEB_FONTS}/all/NotoColorEmoji.ttf
         ${PLAYROOM_WEB_FONTS}/Andika-Regular.ttf ${PLAYROOM_WEB_FONTS}/Andika-Bold.ttf
  COMMAND ${Python3_EXECUTABLE} ${PLAYROOM_WEB_SOURCE}/page_fonts.py ${CMAKE_SOURCE_DIR}/data ${PLAYROOM_WEB_FONTS}
  DEPENDS ${PLAYROOM_WEB_SCENE_DATA} ${PLAYROOM_WEB_SOURCE}/page_fonts.py
  COMMENT "Fonts for the page (emoji of the scenes only)")

find_program(PLAYROOM_FILE_PACKAGER file_packager PATHS ${EMSCRIPTEN_ROOT_PATH}/tools /usr/share/emscripten/tools
             NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
file(GLOB_RECURSE PLAYROOM_WEB_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
add_custom_command(
  OUTPUT ${PLAYROOM_WEB_STAGE}/packages.json
  COMMAND ${Python3_EXECUTABLE} ${PLAYROOM_WEB_SOURCE}/page_packages.py ${CMAKE_SOURCE_DIR}/data
          ${PLAYROOM_GENERATED_DIR}/sounds ${PLAYROOM_WEB_FONTS} ${PLAYROOM_WEB_STAGE} ${PLAYROOM_WEB_OUT}/packages
          ${PLAYROOM_FILE_PACKAGER}
  DEPENDS ${PLAYROOM_WEB_DATA} ${PLAYROOM_GENERATED_DIR}/sounds/.stamp ${PLAYROOM_GENERATED_DIR}/sounds/effects/.stamp
          ${PLAYROOM_WEB_FONTS}/NotoColorEmoji.ttf ${PLAYROOM_WEB_SOURCE}/page_packages.py
  COMMENT "Data packages of the page (the menu's, then one per game)")
add_custom_target(playroom_web_packages DEPENDS ${PLAYROOM_WEB_STAGE}/packages.json)
add_dependencies(playroom playroom_web_packages)

set_target_properties(playroom PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PLAYROOM_WEB_OUT})
target_link_options(playroom PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_playroom_dump -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,ENV,addRunDependency,removeRunDependency
  # The data packages put files in place when they arrive.
  -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0
  # SDL's audio and the page's storage (KeptFile) call these from their JavaScript;
  # emscripten links only what C code names.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${PLAYROOM_WEB_SOURCE}/library_functions.json)
set_property(TARGET playroom APPEND PROPERTY LINK_DEPENDS ${PLAYROOM_WEB_SOURCE}/library_functions.json)

# The app's icons drawn from the desktop's at build time; then each file's size and the
# service worker's list of files (page_finish.py), once everything else is there.
find_program(PLAYROOM_RSVG_CONVERT rsvg-convert NO_CMAKE_FIND_ROOT_PATH REQUIRED)
add_custom_command(TARGET playroom POST_BUILD
  COMMAND ${PLAYROOM_RSVG_CONVERT} -w 192 -h 192 -o ${PLAYROOM_WEB_OUT}/icon-192.png ${CMAKE_SOURCE_DIR}/packaging/playroom.svg
  COMMAND ${PLAYROOM_RSVG_CONVERT} -w 512 -h 512 -o ${PLAYROOM_WEB_OUT}/icon-512.png ${CMAKE_SOURCE_DIR}/packaging/playroom.svg
  COMMAND ${CMAKE_COMMAND} -E copy ${PLAYROOM_WEB_SOURCE}/manifest.webmanifest ${PLAYROOM_WEB_OUT}/
  COMMAND ${Python3_EXECUTABLE} ${PLAYROOM_WEB_SOURCE}/page_finish.py ${PLAYROOM_WEB_OUT} ${PLAYROOM_WEB_STAGE}/packages.json
          ${PLAYROOM_WEB_SOURCE})
# The page's own files change the page without a new link.
add_custom_target(playroom_web ALL
  COMMAND ${Python3_EXECUTABLE} ${PLAYROOM_WEB_SOURCE}/page_finish.py ${PLAYROOM_WEB_OUT} ${PLAYROOM_WEB_STAGE}/packages.json
          ${PLAYROOM_WEB_SOURCE}
  DEPENDS playroom ${PLAYROOM_WEB_SOURCE}/index.html ${PLAYROOM_WEB_SOURCE}/sw.js
  COMMENT "The page's index and service worker")
