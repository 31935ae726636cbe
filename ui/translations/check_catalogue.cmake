# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails unless the catalogue CATALOGUE is complete: every text translated, and
# none kept for a text the game no longer has.
#   cmake -DCATALOGUE=<file.ts> -P check_catalogue.cmake
if(NOT EXISTS "${CATALOGUE}")
  message(FATAL_ERROR "no catalogue ${CATALOGUE}")
endif()
file(READ "${CATALOGUE}" text)
# Semicolons (of entities such as &apos;) would split the list of matches.
string(REPLACE ";" "," text "${text}")
set(problems "")
foreach(kind unfinished vanished obsolete)
  string(REGEX MATCHALL
    "<source>[^<]*</source>[^<]*(<(comment|extracomment|translatorcomment|oldsource|oldcomment)>[^<]*</[a-z]+>[^<]*)*<translation type=\"${kind}\""
    found "${text}")
  foreach(entry IN LISTS found)
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${entry}")
    string(APPEND problems "\n  ${kind}: \"${CMAKE_MATCH_1}\"")
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "${CATALOGUE} is not complete:${problems}\n"
    "Translate each unfinished text, and run the reelmark_lupdate target to drop the others.")
endif()
