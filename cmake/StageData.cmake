# SPDX-License-Identifier: GPL-3.0-or-later
# Copies each shipped folder and file of SOURCE (data/) into STAGE (the build tree's
# share/playroom), skipping the names in SKIP, and drops what SOURCE no longer has; the
# names in KEEP (made there by the build, e.g. sounds) stay. Copies, not links: the game
# refuses links that lead out of its data folder. Run as a script on every build:
#   cmake -DSOURCE=... -DSTAGE=... -DSKIP="a;b" -DKEEP="c" -P StageData.cmake
cmake_policy(VERSION 3.20)
file(MAKE_DIRECTORY ${STAGE})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
set(shipped)
foreach(name IN LISTS entries)
  if(NOT name IN_LIST SKIP)
    list(APPEND shipped ${name})
  endif()
endforeach()

# What is in the stage but not (or no longer) in the source.
file(GLOB staged RELATIVE ${STAGE} ${STAGE}/*)
foreach(name IN LISTS staged)
  if(name IN_LIST KEEP)
    continue()
  endif()
  if(NOT name IN_LIST shipped OR IS_SYMLINK ${STAGE}/${name})  # links: from older build trees
    file(REMOVE_RECURSE ${STAGE}/${name})
  elseif(IS_DIRECTORY ${STAGE}/${name})
    file(GLOB_RECURSE files RELATIVE ${STAGE} LIST_DIRECTORIES false ${STAGE}/${name}/*)
    foreach(f IN LISTS files)
      if(NOT EXISTS ${SOURCE}/${f})
        file(REMOVE ${STAGE}/${f})
      endif()
    endforeach()
  endif()
endforeach()

# file(COPY) keeps the time stamps and skips a file whose copy has the same one.
foreach(name IN LISTS shipped)
  file(COPY ${SOURCE}/${name} DESTINATION ${STAGE})
endforeach()
