# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The configure-time check of Qt Test's usage requirements, on stand-in
# targets: it passes what Qt 6.4 gives and fails on each thing more.
# Run: cmake -DPROJECT=<usage_check folder> -DCMAKE_DIR=<cmake/> -DWORK=<folder> -P check_qt_test_usage.cmake

cmake_minimum_required(VERSION 3.25)

# what Qt's target adds | a word the failure must name ("-": none, it must pass)
set(cases
  "-|-"
  "-DEXTRA_COMPILE_DEFINITIONS=QT_TESTLIB_SOMETHING|QT_TESTLIB_SOMETHING"
  "-DEXTRA_COMPILE_OPTIONS=-fno-exceptions|-fno-exceptions"
  "-DEXTRA_LINK_LIBRARIES=Fake::Network|Fake::Network"
  "-DEXTRA_SOURCES=/usr/lib/qt6/test_plugin.cpp|test_plugin.cpp"
  "-DEXTRA_SYSTEM_INCLUDE_DIRECTORIES=/usr/include/qt6/QtTestExtra|QtTestExtra")
set(wrong 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 extra)
  list(GET case 1 named)
  file(REMOVE_RECURSE ${WORK})
  set(arguments -S ${PROJECT} -B ${WORK} -DREELMARK_CMAKE=${CMAKE_DIR})
  if(NOT extra STREQUAL "-")
    list(APPEND arguments ${extra})
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output
    ERROR_VARIABLE output)
  if(named STREQUAL "-" AND NOT result EQUAL 0)
    message("Qt 6.4's Test target was refused:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  elseif(NOT named STREQUAL "-" AND (result EQUAL 0 OR NOT output MATCHES "${named}"))
    message("${extra}: the check should fail naming ${named}:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} case(s) of the Qt Test usage check came out wrong")
endif()
