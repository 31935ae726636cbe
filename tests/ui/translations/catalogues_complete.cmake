# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless every catalogue holds exactly the texts the code marks, each
# translated: lupdate brings a copy of each up to date with the code, in a
# work folder, and the copy may hold nothing unfinished (a text new in the
# code) and nothing vanished (a text gone from it).
#   cmake -DLUPDATE=<lupdate> -DLUPDATE_ARGS=<arguments, |-separated> -DCATALOGUES=<.ts files, |-separated>
#         -DCHECK=<check_catalogue.cmake> -DWORK=<folder> -P catalogues_complete.cmake
string(REPLACE "|" ";" lupdate_args "${LUPDATE_ARGS}")
string(REPLACE "|" ";" catalogues "${CATALOGUES}")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(copies)
foreach(catalogue IN LISTS catalogues)
  get_filename_component(name "${catalogue}" NAME)
  file(COPY_FILE "${catalogue}" "${WORK}/${name}")
  list(APPEND copies "${WORK}/${name}")
endforeach()
execute_process(COMMAND "${LUPDATE}" ${lupdate_args} -ts ${copies}
  RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
set(failed "")
foreach(copy IN LISTS copies)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DCATALOGUE=${copy} -P "${CHECK}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failed "${copy}")
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogues out of step with the code: ${failed}")
endif()
message("Every catalogue holds the code's texts, all translated")
