# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Each library publishes only its own folders. Code includes headers by their
# path from the top of the tree ("game/Game.h", "ui/hand/SpinSequence.h"), but
# the top of the tree is on no include path: each library's folders are linked
# into an include folder of its own in the build tree, and a target sees the
# include folders of what it links, nothing more. So a header of ui/ included
# from game/ is not found, and the link graph is the one statement of which
# layer may use which. Kept home-made: neither CMake (a FILE_SET's base folder
# would be the top of the tree) nor GCC can put one folder of the tree on an
# include path without its siblings while headers keep their path from the top.

# reelmark_publish_headers(<target> <folder>...)
# Makes <folder>s (paths from the top of the tree, e.g. ui/hand) the headers
# <target> gives to itself and to whatever links it.
function(reelmark_publish_headers target)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(folder IN LISTS ARGN)
    set(source ${PROJECT_SOURCE_DIR}/${folder})
    if(NOT IS_DIRECTORY ${source})
      message(FATAL_ERROR "reelmark_publish_headers(${target}): no folder ${folder}")
    endif()
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    # A link, not a copy: a header edited in the tree is the header compiled.
    set(link ${root}/${folder})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} target_now)
      if(NOT target_now STREQUAL source)
        file(REMOVE ${link})
      endif()
    endif()
    if(NOT IS_SYMLINK ${link})
      file(CREATE_LINK ${source} ${link} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  # The game's own shared libraries, which a shared build installs; the tests' stay in the build tree.
  set(tests ${PROJECT_SOURCE_DIR}/tests)
  cmake_path(IS_PREFIX tests "${CMAKE_CURRENT_SOURCE_DIR}" NORMALIZE in_tests)
  if(type STREQUAL "SHARED_LIBRARY" AND NOT in_tests)
    set_property(GLOBAL APPEND PROPERTY REELMARK_SHIPPED_LIBRARIES ${target})
  endif()
endfunction()
