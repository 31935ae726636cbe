# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# What each layer of the tree may include, read from the sources themselves:
# the rules and the sound, and the services they ask of the desktop, include
# no Qt and nothing of the windows; the hand, plain C++ below the windows,
# includes no Qt and nothing of ui/ but its own folder. Prints every include
# that breaks a rule, and fails if there is one, or if a layer has no sources.
# Run: cmake -DROOT=<top of the tree> -P check_includes.cmake

if(NOT ROOT)
  message(FATAL_ERROR "check_includes: give -DROOT=<top of the tree>")
endif()

# A Qt header: <QWidget>, <QtCore/QObject>, <QtTest>, <qglobal.h>.
set(qt_header "<(Q[A-Za-z]+|Qt[A-Za-z]+/[^>]+|q[a-z0-9_]+\\.h)>")

set(broken 0)

# forbid(<folder> <what> <regular expression> [<but this>])
# No source under <folder> includes a header matching the expression, unless
# it also matches <but this>.
function(forbid folder what forbidden)
  set(allowed "${ARGN}")
  file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/${folder}/*.h ${ROOT}/${folder}/*.cpp)
  if(NOT sources)
    message(SEND_ERROR "${folder}: no sources under ${ROOT}/${folder}")
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS ${ROOT}/${source} includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*" "" header "${line}")
      if(header MATCHES "^${forbidden}" AND NOT (allowed AND header MATCHES "^${allowed}"))
        message("${source}: includes ${header}, but ${folder}/ includes nothing of ${what}")
        math(EXPR broken "${broken} + 1")
      endif()
    endforeach()
  endforeach()
  set(broken ${broken} PARENT_SCOPE)
endfunction()

foreach(folder game sound services ui/hand)
  forbid(${folder} Qt "${qt_header}")
endforeach()
foreach(folder game sound services)
  forbid(${folder} "the windows" "\"ui/")
endforeach()
forbid(ui/hand "the windows" "\"ui/" "\"ui/hand/")

if(broken GREATER 0)
  message(FATAL_ERROR "${broken} include(s) break the layers")
endif()
