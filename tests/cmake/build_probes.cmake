# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds each probe of tests/cmake in the build folder: a "may" probe must
# compile, a "may_not" probe must fail because its header is not found.
# Run: cmake -DBUILD=<build folder> -DPROBES=<kind|target|header,...> -P build_probes.cmake

string(REPLACE "," ";" probes "${PROBES}")
if(NOT probes)
  message(FATAL_ERROR "build_probes: no probes given")
endif()
set(wrong 0)

# The probes that must compile, in one build: they only fail together when
# something is wrong, and then each is built alone below to name it.
set(may_targets "")
foreach(probe IN LISTS probes)
  if(probe MATCHES "^may\\|([^|]+)\\|")
    list(APPEND may_targets ${CMAKE_MATCH_1})
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${may_targets}
  RESULT_VARIABLE may_result OUTPUT_QUIET ERROR_QUIET)

foreach(probe IN LISTS probes)
  string(REPLACE "|" ";" probe "${probe}")
  list(GET probe 0 kind)
  list(GET probe 1 target)
  list(GET probe 2 header)
  if(kind STREQUAL "may" AND may_result EQUAL 0)
    continue()
  endif()
  # One at a time: two builds at once in one build folder spoil its records.
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD} --target ${target}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "([.+])" "\\\\\\1" header_pattern "${header}")
  if(kind STREQUAL "may")
    if(NOT result EQUAL 0)
      message("${target}: ${header} should be found, but the build failed:\n${output}")
      math(EXPR wrong "${wrong} + 1")
    endif()
  elseif(result EQUAL 0)
    message("${target}: ${header} should not be found, but the build passed")
    math(EXPR wrong "${wrong} + 1")
  elseif(NOT output MATCHES "${header_pattern}: No such file or directory|'${header_pattern}' file not found")
    message("${target}: the build failed, but not for want of ${header}:\n${output}")
    math(EXPR wrong "${wrong} + 1")
  else()
    message("${target}: ${header} not found, as it should be")
  endif()
endforeach()
if(wrong GREATER 0)
  message(FATAL_ERROR "${wrong} probe(s) of the layers came out wrong")
endif()
