# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test is labelled with the lanes it needs, so that `ctest -L <lane>`
# runs the tests a machine can:
#   unit          no display, no sound server, no network (what a package build runs)
#   window        a display: Qt's offscreen platform, or an X server or compositor the test starts
#   sound-server  a private PipeWire server the test starts
#   player-bounds how soon a stop or a Quit returns, held to what a player
#                 feels on CI's own machine (not where packages are built),
#                 and a load from a file system that hangs (root, /dev/fuse)
#   package       this build installed, or the built package
#   e2e           the real game driven from outside, end to end
#   fuzz          the libFuzzer run of the sanitizer build
# Tests are registered with CMake's own add_test, set_tests_properties and
# gtest_discover_tests; the two functions below make the test programs. The
# test every_test_in_a_lane (tests/cmake) fails on a test without a lane.
set(REELMARK_KNOWN_LANES unit window sound-server player-bounds package e2e fuzz)

# Kept: CTest picks tests by label only when it runs them, and CMake builds
# every program of `all`, so a build that runs some lanes alone (the package
# build runs unit) leaves the others' programs out here. Empty is every lane.
set(REELMARK_TEST_LANES "" CACHE STRING "The test lanes whose programs are built (empty: all)")
foreach(lane IN LISTS REELMARK_TEST_LANES)
  if(NOT lane IN_LIST REELMARK_KNOWN_LANES)
    message(FATAL_ERROR "REELMARK_TEST_LANES: no lane '${lane}' (${REELMARK_KNOWN_LANES})")
  endif()
endforeach()

# reelmark_build_for_lanes(<target> <lane>...)
# Leaves the test program <target> out of `all` unless one of its lanes is built.
function(reelmark_build_for_lanes target)
  if(NOT REELMARK_TEST_LANES)
    return()
  endif()
  foreach(lane IN LISTS ARGN)
    if(lane IN_LIST REELMARK_TEST_LANES)
      return()
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY EXCLUDE_FROM_ALL TRUE)
endfunction()

include(GoogleTest)

# reelmark_gtest(<name> LABELS <lane> [OWN_MAIN] [LINK <library>...] [PROPERTIES <property> <value>...])
# The GoogleTest program <name>, from <name>.cpp in the calling folder; each
# of its tests is a CTest test of the lane given (one: gtest_discover_tests
# would split a list) and the PROPERTIES. OWN_MAIN: the file has its main().
function(reelmark_gtest name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "LABELS" "LINK;PROPERTIES")
  add_executable(${name} ${name}.cpp)
  target_link_libraries(${name} PRIVATE ${arg_LINK} GTest::gtest $<$<NOT:$<BOOL:${arg_OWN_MAIN}>>:GTest::gtest_main>
    reelmark_warnings)
  target_precompile_headers(${name} REUSE_FROM reelmark_gtest_headers)
  reelmark_build_for_lanes(${name} ${arg_LABELS})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${arg_LABELS} ${arg_PROPERTIES})
endfunction()

# reelmark_qt_test(<path> [LABELS <lane>...] [LINK <library>...] [PROPERTIES <property> <value>...])
# The Qt Test program named after <path>.cpp (about/FrmAboutTest makes
# FrmAboutTest), registered as one CTest test of that name with the lanes and
# PROPERTIES given; without LABELS only built, for tests that run it otherwise.
# Called from tests/ui/CMakeLists.txt alone, where its precompiled header is.
function(reelmark_qt_test path)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "LABELS;LINK;PROPERTIES")
  cmake_path(GET path FILENAME name)
  add_executable(${name} ${path}.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_link_libraries(${name} PRIVATE ${arg_LINK} Qt6::Test Qt6::Widgets reelmark_warnings)
  target_precompile_headers(${name} REUSE_FROM reelmark_qt_test_headers)
  # The tests include their moc output themselves: the file moc makes holds
  # next to nothing, and loading the headers would be most of its cost.
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${name}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  if(arg_LABELS)
    reelmark_build_for_lanes(${name} ${arg_LABELS})
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ${arg_PROPERTIES})
  endif()
endfunction()
