# SPDX-License-Identifier: GPL-3.0-or-later
# Game scripts reach the engine only through the runtime's headers: a game source
# (src/menu, typing, action, matching, coloring) that includes SDL or Box2D is an
# error. Run with: cmake -DROOT=<source folder> [-DSTAMP=<file>] -P check_game_includes.cmake
# The build runs it whenever a game source changes (before compiling the games), and a
# test runs it on a fixture with a stray include.
if(NOT ROOT)
  message(FATAL_ERROR "check_game_includes: pass -DROOT=<source folder>")
endif()
set(found "")
foreach(room menu typing action matching coloring)
  file(GLOB_RECURSE sources "${ROOT}/src/${room}/*.cpp" "${ROOT}/src/${room}/*.h")
  foreach(f IN LISTS sources)
    # Any spelling: <SDL.h>, <SDL2/SDL_image.h>, "SDL_ttf.h", <box2d/box2d.h>, <Box2D/...>.
    file(STRINGS "${f}" hits REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]([Ss][Dd][Ll]|[Bb]ox2[Dd]/)")
    foreach(h IN LISTS hits)
      file(RELATIVE_PATH rel "${ROOT}" "${f}")
      string(STRIP "${h}" h)
      list(APPEND found "${rel}: ${h}")
    endforeach()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " lines)
  message(FATAL_ERROR "game sources may include only platform/ headers, never SDL or Box2D:\n  ${lines}")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
