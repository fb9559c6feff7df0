# SPDX-License-Identifier: GPL-3.0-or-later
# The page: playroom.js and playroom.wasm with the data they read preloaded into the
# page's file system (scenes, prefabs, art and words at /data, the generated sounds at
# /generated/sounds, the fonts at /fonts), beside our index.html, in PLAYROOM_WEB_OUT.
set(PLAYROOM_WEB_OUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page goes")
set(PLAYROOM_WEB_FONTS ${CMAKE_BINARY_DIR}/web-fonts)
target_compile_definitions(playroom PRIVATE PLAYROOM_DATA_DIR="/data" PLAYROOM_GENERATED_DIR="/generated")

# The emoji font holds thousands of pictures: the page ships only those the scenes use.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
file(GLOB_RECURSE PLAYROOM_WEB_SCENE_DATA CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*.json)
add_custom_command(
  OUTPUT ${PLAYROOM_WEB_FONTS}/NotoColorEmoji.ttf ${PLAYROOM_WEB_FONTS}/Andika-Regular.ttf ${PLAYROOM_WEB_FONTS}/Andika-Bold.ttf
  COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/page_fonts.py ${CMAKE_SOURCE_DIR}/data ${PLAYROOM_WEB_FONTS}
  DEPENDS ${PLAYROOM_WEB_SCENE_DATA} ${CMAKE_SOURCE_DIR}/tools/web/page_fonts.py
  COMMENT "Fonts for the page (emoji of the scenes only)")
add_custom_target(playroom_web_fonts DEPENDS ${PLAYROOM_WEB_FONTS}/NotoColorEmoji.ttf)
add_dependencies(playroom playroom_web_fonts)

set_target_properties(playroom PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${PLAYROOM_WEB_OUT})
target_link_options(playroom PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sEXIT_RUNTIME=1 -sENVIRONMENT=web
  -sEXPORTED_FUNCTIONS=_main,_playroom_dump -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS,ENV
  -sFORCE_FILESYSTEM=1 -sMINIFY_HTML=0
  # SDL's audio calls these from its JavaScript; emscripten links only what C code names.
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library_functions.json
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/data@/data"
  "SHELL:--preload-file ${PLAYROOM_GENERATED_DIR}/sounds@/generated/sounds"
  "SHELL:--preload-file ${PLAYROOM_WEB_FONTS}@/fonts")
add_custom_command(TARGET playroom POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tools/web/index.html ${PLAYROOM_WEB_OUT}/index.html)
add_custom_target(playroom_web ALL DEPENDS playroom)
