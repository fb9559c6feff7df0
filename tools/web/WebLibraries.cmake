# SPDX-License-Identifier: GPL-3.0-or-later
# The browser build's libraries: static builds from Debian's sources that tools/web.sh
# keeps in its cache, found through CMAKE_PREFIX_PATH. emscripten's sysroot carries an
# SDL2 config of its own that pulls in a port it would download: ours is named directly.
list(GET CMAKE_PREFIX_PATH 0 PLAYROOM_WEB_PREFIX)
set(SDL2_DIR ${PLAYROOM_WEB_PREFIX}/lib/cmake/SDL2)
find_package(SDL2 REQUIRED CONFIG NO_DEFAULT_PATH PATHS ${SDL2_DIR})
find_package(freetype REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
# The static builds' targets under the names the desktop build links.
foreach(lib SDL2_image SDL2_ttf SDL2_mixer)
  if(NOT TARGET ${lib}::${lib})
    add_library(${lib}::${lib} INTERFACE IMPORTED)
    target_link_libraries(${lib}::${lib} INTERFACE ${lib}::${lib}-static)
  endif()
endforeach()
# FreeType's own PNG and zlib, for the color emoji.
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE ${PLAYROOM_WEB_PREFIX}/lib/libpng16.a ${PLAYROOM_WEB_PREFIX}/lib/libz.a)
# No threads in the page: the first frame is prepared before the window opens.
add_library(Threads::Threads INTERFACE IMPORTED)

# The scene loader reports bad data by exceptions; emscripten leaves them off by default.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Its C++ library has no <coroutine> header yet (the compiler has coroutines).
include_directories(BEFORE SYSTEM ${CMAKE_CURRENT_LIST_DIR}/include)
set(BUILD_TESTING OFF)
set(PLAYROOM_BENCH OFF)
# The page downloads the code: the smallest it can be (code size over speed; a frame of
# the game costs microseconds either way).
set(CMAKE_CXX_FLAGS_MINSIZEREL "-Oz -DNDEBUG")
add_compile_options(-flto)
add_link_options(-Oz -flto)
