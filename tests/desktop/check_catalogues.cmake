# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

cmake_minimum_required(VERSION 3.25)

# Fails unless the template of the desktop entry and metainfo is up to date,
# as xgettext makes it but for its date, and every catalogue holds exactly
# their texts, each translated but in a language listed as partial:
# update_po.cmake brings copies of them up to date in WORK, and check_po.cmake
# must pass each copy.
#   cmake <the arguments of update_po.cmake, with WORK> -DMSGFMT=... -DCHECK=<check_po.cmake>
#         -DUPDATE=<update_po.cmake> -DPARTIAL=<languages, |-separated> -P check_catalogues.cmake
cmake_policy(SET CMP0057 NEW)
include("${UPDATE}")
string(REPLACE "|" ";" languages "${LANGUAGES}")
string(REPLACE "|" ";" partial "${PARTIAL}")
set(failed "")
file(STRINGS "${CATALOGUES}/reelmark-desktop.pot" kept)
file(STRINGS "${WORK}/reelmark-desktop.pot" made)
list(FILTER kept EXCLUDE REGEX "^\"POT-Creation-Date: ")
list(FILTER made EXCLUDE REGEX "^\"POT-Creation-Date: ")
if(NOT kept STREQUAL made)
  message(SEND_ERROR "desktop/po/reelmark-desktop.pot is out of step with the desktop entry or the metainfo; "
    "the reelmark_desktop_po target brings it up to date")
  list(APPEND failed reelmark-desktop.pot)
endif()
foreach(language IN LISTS languages)
  set(is_partial OFF)
  if(language IN_LIST partial)
    set(is_partial ON)
  endif()
  execute_process(COMMAND "${CMAKE_COMMAND}" -DMSGFMT=${MSGFMT} -DCATALOGUE=${WORK}/${language}.po
    -DPARTIAL=${is_partial} -P "${CHECK}" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    list(APPEND failed ${language})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "Catalogues out of step with the desktop entry or the metainfo: ${failed}")
endif()
message("Every catalogue holds the desktop entry's and the metainfo's texts, all translated")
