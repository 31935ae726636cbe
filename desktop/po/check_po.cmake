# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless the gettext catalogue CATALOGUE is valid and complete: every
# text translated, none fuzzy, none kept for a text the files no longer have.
# With PARTIAL on (a language still being translated) it need only be valid.
#   cmake -DMSGFMT=<msgfmt> -DCATALOGUE=<file.po> [-DPARTIAL=ON] -P check_po.cmake
execute_process(COMMAND "${MSGFMT}" --check --statistics -o /dev/null "${CATALOGUE}"
  RESULT_VARIABLE status ERROR_VARIABLE statistics OUTPUT_QUIET)
string(STRIP "${statistics}" statistics)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${CATALOGUE} is not valid:\n${statistics}")
endif()
file(STRINGS "${CATALOGUE}" obsolete REGEX "^#~")
if(PARTIAL)
  return()
endif()
if(statistics MATCHES "untranslated|fuzzy" OR obsolete)
  message(FATAL_ERROR "${CATALOGUE} is not complete: ${statistics}${obsolete}\n"
    "Translate each untranslated or fuzzy text, and delete the lines that start with #~.")
endif()
