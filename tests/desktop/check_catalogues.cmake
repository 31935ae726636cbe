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
# The template's texts as this release's gettext reads them: gettext versions
# write the header, the wrapping, the locations and the comments each their
# own way (Debian 12's 0.21 and 13's 0.23 do), not the texts.
get_filename_component(gettext_bin "${MSGFMT}" DIRECTORY)
function(template_texts template out)
  execute_process(COMMAND "${gettext_bin}/msgcat" --no-wrap --no-location "${template}"
    OUTPUT_VARIABLE text RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "msgcat cannot read ${template}")
  endif()
  string(FIND "${text}" "\n\n" header_end)
  string(SUBSTRING "${text}" ${header_end} -1 text)
  string(REGEX REPLACE "\n#[^\n]*" "" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()
template_texts("${CATALOGUES}/reelmark-desktop.pot" kept)
template_texts("${WORK}/reelmark-desktop.pot" made)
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
