# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every test is registered here, with the lanes it belongs to, so that
# `ctest -L <lane>` picks the tests a machine can run:
#   unit          no display, no sound server, no network (what a package build runs)
#   window        a display: Qt's offscreen platform, or an X server or compositor the test starts
#   sound-server  a private PipeWire server the test starts
#   player-bounds how soon a stop or a Quit returns, held to what a player
#                 feels on CI's own machine (not where packages are built),
#                 and a load from a file system that hangs (root, /dev/fuse)
#   package       this build installed, or the built package
#   e2e           the real game driven from outside, end to end
#   fuzz          the libFuzzer run of the sanitizer build
set(REELMARK_KNOWN_LANES unit window sound-server player-bounds package e2e fuzz)
set(REELMARK_TESTS_DIR ${PROJECT_SOURCE_DIR}/tests)
# A build that runs only some lanes (the package build runs unit alone) builds
# only their tests: the programs of the others stay out of `all`.
# Empty, the default, is every lane, so that a lane added later is not left
# out of a build folder configured before it.
set(REELMARK_TEST_LANES "" CACHE STRING "The test lanes whose tests are built and registered (empty: all)")
if(NOT REELMARK_TEST_LANES)
  set(REELMARK_TEST_LANES ${REELMARK_KNOWN_LANES})
endif()
foreach(lane IN LISTS REELMARK_TEST_LANES)
  if(NOT lane IN_LIST REELMARK_KNOWN_LANES)
    message(FATAL_ERROR "REELMARK_TEST_LANES: no lane '${lane}' (${REELMARK_KNOWN_LANES})")
  endif()
endforeach()

include(GoogleTest)

# reelmark_add_test(<name> LABELS <lane>...
#                   GTEST | COMMAND <command> [<arg>...]
#                   [ENVIRONMENT <var=value>...] [TIMEOUT <seconds>] [RUN_SERIAL]
#                   [RESOURCE_LOCK <name>] [COST <seconds>])
# GTEST: <name> is a GoogleTest executable whose tests are discovered, each
# one a test of its own. COMMAND: one test called <name>. A test in none of
# REELMARK_TEST_LANES is not registered, and the test programs it runs (those
# built in tests/) are left out of `all` unless a registered test runs them.
# COST: about how long the test takes. ctest starts the costliest first; a
# fresh build has no timings of its own, and a long test started last would
# run on alone while the other cores stand idle.
function(reelmark_add_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "GTEST;RUN_SERIAL" "TIMEOUT;RESOURCE_LOCK;COST" "LABELS;COMMAND;ENVIRONMENT")
  if(arg_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "reelmark_add_test(${name}): unknown arguments ${arg_UNPARSED_ARGUMENTS}")
  endif()
  if(NOT arg_LABELS)
    message(FATAL_ERROR "reelmark_add_test(${name}): give its LABELS (${REELMARK_TEST_LANES})")
  endif()
  set(wanted FALSE)
  foreach(lane IN LISTS arg_LABELS)
    if(NOT lane IN_LIST REELMARK_KNOWN_LANES)
      message(FATAL_ERROR "reelmark_add_test(${name}): no lane '${lane}' (${REELMARK_KNOWN_LANES})")
    endif()
    if(lane IN_LIST REELMARK_TEST_LANES)
      set(wanted TRUE)
    endif()
  endforeach()
  if((arg_GTEST AND arg_COMMAND) OR (NOT arg_GTEST AND NOT arg_COMMAND))
    message(FATAL_ERROR "reelmark_add_test(${name}): give one of GTEST and COMMAND")
  endif()

  # The test programs this test runs: a GTEST itself, a command's program,
  # and targets its arguments name, when they are built in tests/.
  set(programs "")
  if(arg_GTEST)
    set(programs ${name})
  else()
    foreach(word IN LISTS arg_COMMAND)
      if(TARGET "${word}")
        list(APPEND programs ${word})
      endif()
      string(REGEX MATCHALL "\\$<TARGET_FILE(_DIR)?:[^>]+>" files "${word}")
      foreach(file IN LISTS files)
        string(REGEX REPLACE "^\\$<TARGET_FILE(_DIR)?:([^>]+)>$" "\\2" target "${file}")
        list(APPEND programs ${target})
      endforeach()
    endforeach()
  endif()
  foreach(program IN LISTS programs)
    get_target_property(program_dir ${program} SOURCE_DIR)
    cmake_path(IS_PREFIX REELMARK_TESTS_DIR "${program_dir}" in_tests)
    if(in_tests)
      if(wanted)
        set_property(GLOBAL APPEND PROPERTY REELMARK_TEST_PROGRAMS_RUN ${program})
      else()
        set_property(GLOBAL APPEND PROPERTY REELMARK_TEST_PROGRAMS_UNRUN ${program})
      endif()
    endif()
  endforeach()
  if(NOT wanted)
    return()
  endif()

  set(properties "")
  if(arg_TIMEOUT)
    list(APPEND properties TIMEOUT ${arg_TIMEOUT})
  endif()
  if(arg_RUN_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  if(arg_RESOURCE_LOCK)
    list(APPEND properties RESOURCE_LOCK ${arg_RESOURCE_LOCK})
  endif()
  if(arg_COST)
    list(APPEND properties COST ${arg_COST})
  endif()

  if(arg_GTEST)
    # gtest_discover_tests writes each property's value into a script, where a
    # list would be split into separate arguments: one lane, one variable.
    list(LENGTH arg_LABELS lane_count)
    list(LENGTH arg_ENVIRONMENT environment_count)
    if(lane_count GREATER 1 OR environment_count GREATER 1)
      message(FATAL_ERROR "reelmark_add_test(${name}): a GTEST takes one label and one ENVIRONMENT variable")
    endif()
    if(arg_ENVIRONMENT)
      list(APPEND properties ENVIRONMENT ${arg_ENVIRONMENT})
    endif()
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS ${arg_LABELS} ${properties})
  else()
    add_test(NAME ${name} COMMAND ${arg_COMMAND})
    # Quoted: lanes and variables are lists, each property one value.
    set_tests_properties(${name} PROPERTIES LABELS "${arg_LABELS}" ${properties})
    if(arg_ENVIRONMENT)
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "${arg_ENVIRONMENT}")
    endif()
  endif()
endfunction()

# Called once every test is registered: the test programs that no registered
# test runs are left out of `all`.
function(reelmark_leave_out_unrun_test_programs)
  get_property(run GLOBAL PROPERTY REELMARK_TEST_PROGRAMS_RUN)
  get_property(unrun GLOBAL PROPERTY REELMARK_TEST_PROGRAMS_UNRUN)
  if(unrun)
    list(REMOVE_DUPLICATES unrun)
  endif()
  foreach(program IN LISTS unrun)
    if(NOT program IN_LIST run)
      set_property(TARGET ${program} PROPERTY EXCLUDE_FROM_ALL TRUE)
    endif()
  endforeach()
endfunction()

# reelmark_use_test_framework(<target> GTEST|QTEST [MAIN])
# Links a test program to GoogleTest (MAIN: with its main()) or Qt Test with
# Qt Widgets, and compiles it with that framework's precompiled headers
# (tests/frameworks).
function(reelmark_use_test_framework target framework)
  cmake_parse_arguments(PARSE_ARGV 2 arg "MAIN" "" "")
  if(framework STREQUAL "GTEST")
    target_link_libraries(${target} PRIVATE GTest::gtest $<$<BOOL:${arg_MAIN}>:GTest::gtest_main>)
    target_precompile_headers(${target} REUSE_FROM reelmark_gtest_headers)
  elseif(framework STREQUAL "QTEST")
    target_link_libraries(${target} PRIVATE reelmark_qt_test)
    target_precompile_headers(${target} REUSE_FROM reelmark_qt_test_headers)
    # The tests include their moc output themselves: the file moc makes holds
    # next to nothing, and loading the headers would be most of its cost.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
      PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  else()
    message(FATAL_ERROR "reelmark_use_test_framework(${target}): no framework '${framework}' (GTEST, QTEST)")
  endif()
endfunction()
