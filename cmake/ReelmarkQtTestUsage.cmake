# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The test programs share one precompiled header, so they must all be
# compiled with the same macros; Qt's test target adds two that differ per
# folder (QT_TESTCASE_BUILDDIR and QT_TESTCASE_SOURCEDIR, for QFINDTESTDATA,
# which no test uses). reelmark_qt_test (tests/frameworks) therefore takes Qt
# Test's usage requirements itself, all but those two. This check fails the
# configure when Qt's target asks for anything that copy would miss.

# reelmark_check_qt_test_usage(<Qt Test target> <Qt Core target>)
function(reelmark_check_qt_test_usage test core)
  set(unexpected "")
  get_target_property(definitions ${test} INTERFACE_COMPILE_DEFINITIONS)
  foreach(definition IN LISTS definitions)
    # Newer Qt may wrap the two in a condition of its own.
    if(NOT definition STREQUAL "QT_TESTLIB_LIB" AND NOT definition MATCHES "QT_TESTCASE_(BUILD|SOURCE)DIR=")
      list(APPEND unexpected "the definition ${definition}")
    endif()
  endforeach()
  # Compile options and features come through Qt Core, which the tests link.
  foreach(property IN ITEMS INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_FEATURES)
    get_target_property(wanted ${test} ${property})
    get_target_property(given ${core} ${property})
    foreach(value IN LISTS wanted)
      if(value AND NOT value IN_LIST given)
        list(APPEND unexpected "${property} ${value}")
      endif()
    endforeach()
  endforeach()
  get_target_property(links ${test} INTERFACE_LINK_LIBRARIES)
  foreach(link IN LISTS links)
    if(link AND NOT link STREQUAL core AND NOT link MATCHES "^Qt6?::Core$")
      list(APPEND unexpected "the link to ${link}")
    endif()
  endforeach()
  # The module's meta-type file, only for programs that ask for it.
  get_target_property(sources ${test} INTERFACE_SOURCES)
  foreach(source IN LISTS sources)
    if(source AND NOT source MATCHES "QT_CONSUMES_METATYPES")
      list(APPEND unexpected "the source ${source}")
    endif()
  endforeach()
  foreach(property IN ITEMS INTERFACE_SYSTEM_INCLUDE_DIRECTORIES INTERFACE_LINK_OPTIONS INTERFACE_PRECOMPILE_HEADERS)
    get_target_property(value ${test} ${property})
    if(value)
      list(APPEND unexpected "${property} ${value}")
    endif()
  endforeach()
  if(unexpected)
    list(JOIN unexpected "\n  " unexpected)
    message(FATAL_ERROR "${test} asks for what reelmark_qt_test does not give its programs "
      "(tests/frameworks/CMakeLists.txt):\n  ${unexpected}")
  endif()
endfunction()
