# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless every catalogue is exactly what lupdate makes of it from the
# code, and lupdate says nothing against the code: it brings a copy of each up
# to date in a work folder (the tree is left alone), and the copy must equal
# the catalogue, byte for byte, with no warning on the way (such as a
# translator comment that no text takes up). The catalogues of the complete
# languages, and the English one, may hold nothing unfinished.
#   cmake -DLUPDATE=<lupdate> -DSOURCES=<files, |-separated> -DOPTIONS=<lupdate's options, |-separated>
#         -DCATALOGUES=<.ts files, |-separated> -DPLURALS=<the English .ts> -DPARTIAL=<languages, |-separated>
#         -DCHECK=<check_catalogue.cmake> -DWORK=<folder> -P catalogues_complete.cmake
cmake_policy(SET CMP0057 NEW)
foreach(list SOURCES OPTIONS CATALOGUES PARTIAL)
  string(REPLACE "|" ";" ${list} "${${list}}")
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(failed "")
foreach(catalogue IN LISTS CATALOGUES PLURALS)
  get_filename_component(name "${catalogue}" NAME)
  set(copy "${WORK}/${name}")
  file(COPY_FILE "${catalogue}" "${copy}")
  set(extra)
  if(catalogue STREQUAL PLURALS)
    set(extra -pluralonly)
  endif()
  execute_process(COMMAND "${LUPDATE}" ${SOURCES} ${OPTIONS} ${extra} -ts "${copy}"
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE warnings)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(SEND_ERROR "lupdate (status ${status}) on ${name}:\n${warnings}")
    list(APPEND failed ${name})
    continue()
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E compare_files "${catalogue}" "${copy}" RESULT_VARIABLE different)
  if(different)
    execute_process(COMMAND diff -u "${catalogue}" "${copy}" OUTPUT_VARIABLE difference)
    message(SEND_ERROR "${name} is out of step with the code; the reelmark_lupdate target brings it up to date:\n"
      "${difference}")
    list(APPEND failed ${name})
    continue()
  endif()
  string(REGEX REPLACE ".*reelmark_(.*)\\.ts$" "\\1" language "${name}")
  if(NOT language IN_LIST PARTIAL)
    execute_process(COMMAND "${CMAKE_COMMAND}" -DCATALOGUE=${catalogue} -P "${CHECK}" RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      list(APPEND failed ${name})
    endif()
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogues to bring in step with the code: ${failed}")
endif()
message("Every catalogue is as lupdate makes it, and every complete language translated")
