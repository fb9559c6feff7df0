# SPDX-License-Identifier: GPL-3.0-or-later
# Links each shipped folder and file of SOURCE (data/) into STAGE (the build tree's
# share/playroom), skipping the names in SKIP. Run as a script on every build:
#   cmake -DSOURCE=... -DSTAGE=... -DSKIP="a;b" -P LinkData.cmake
cmake_policy(VERSION 3.20)
file(MAKE_DIRECTORY ${STAGE})
file(GLOB entries RELATIVE ${SOURCE} ${SOURCE}/*)
foreach(name IN LISTS entries)
  if(name IN_LIST SKIP)
    continue()
  endif()
  if(IS_SYMLINK ${STAGE}/${name})
    file(READ_SYMLINK ${STAGE}/${name} target)
    if(target STREQUAL ${SOURCE}/${name})
      continue()
    endif()
    file(REMOVE ${STAGE}/${name})
  elseif(EXISTS ${STAGE}/${name})
    message(FATAL_ERROR "${STAGE}/${name} is in the way of the data link")
  endif()
  file(CREATE_LINK ${SOURCE}/${name} ${STAGE}/${name} SYMBOLIC)
endforeach()
# Links whose data folder has gone.
file(GLOB staged ${STAGE}/*)
foreach(path IN LISTS staged)
  if(IS_SYMLINK ${path} AND NOT EXISTS ${path})
    file(REMOVE ${path})
  endif()
endforeach()
