# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless every catalogue of the desktop entry and metainfo holds exactly
# their texts, each translated: update_po.cmake brings copies of them up to
# date in WORK, and check_po.cmake must pass each copy.
#   cmake <the arguments of update_po.cmake, with WORK> -DMSGFMT=... -DCHECK=<check_po.cmake>
#         -DUPDATE=<update_po.cmake> -P check_catalogues.cmake
include("${UPDATE}")
string(REPLACE "|" ";" languages "${LANGUAGES}")
set(failed "")
foreach(language IN LISTS languages)
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMSGFMT=${MSGFMT} -DCATALOGUE=${WORK}/${language}.po -P "${CHECK}"
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failed ${language})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogues out of step with the desktop entry or the metainfo: ${failed}")
endif()
message("Every catalogue holds the desktop entry's and the metainfo's texts, all translated")
