# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the guide in one language, from help/CMakeLists.txt:
#   LANGUAGE=C  the English pages, with their pictures, are staged in WORK/C,
#               checked (yelp-check validate, links and media), copied to
#               HELP_TREE/C/APP_ID and rendered to HTML in HTML/C; and each
#               page's texts are listed in WORK/C/texts/<page>.pot, so that a
#               language can tell which pages it translates whole.
#   LANGUAGE=<language> with CATALOGUE=<po>: the pages translated with
#               itstool; each page whose every text the catalogue translates
#               is checked and kept, the others stay English. Kept pages go to
#               HELP_TREE/<language>/APP_ID, and all pages, translated or
#               English, to the HTML in HTML/<language>. A catalogue that
#               translates no page whole leaves neither folder.
# Any finding fails, naming the file it is in.
cmake_minimum_required(VERSION 3.25)
string(REPLACE "|" ";" pages "${PAGES}")
string(REPLACE "|" ";" figures "${FIGURES}")
set(stage ${WORK}/C)

function(run_or_fail what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what}:\n${out}${err}")
  endif()
  set(run_output "${out}${err}" PARENT_SCOPE)
endfunction()

# The pictures a page shows (figures/<name>), by their names.
function(figures_of page out)
  file(READ ${page} text)
  string(REGEX MATCHALL "src=\"figures/[^\"]+\"" refs "${text}")
  list(TRANSFORM refs REPLACE "^src=\"figures/([^\"]+)\"$" "\\1")
  set(${out} ${refs} PARENT_SCOPE)
endfunction()

# Copies the picture `name` into `folder`/figures in the language given (the
# English one where docs/ has none in it).
function(copy_figure name language folder)
  foreach(figure IN LISTS figures)
    string(REGEX MATCH "^([^=]+)=(.+)$" _ "${figure}")
    if(CMAKE_MATCH_1 STREQUAL name)
      set(source ${DOCS}/${CMAKE_MATCH_2}.png)
      if(NOT language STREQUAL "C" AND EXISTS ${DOCS}/${CMAKE_MATCH_2}-${language}.png)
        set(source ${DOCS}/${CMAKE_MATCH_2}-${language}.png)
      endif()
      file(COPY_FILE ${source} ${folder}/figures/${name})
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "help/CMakeLists.txt: help_figures does not say where figures/${name} comes from")
endfunction()

# The pages in `folder` with their pictures, into the help tree and as HTML.
function(publish folder language)
  set(tree ${HELP_TREE}/${language}/${APP_ID})
  file(REMOVE_RECURSE ${tree} ${HTML}/${language})
  file(GLOB kept ${folder}/*.page)
  if(NOT language STREQUAL "C")
    set(kept ${ARGN})
  endif()
  file(MAKE_DIRECTORY ${tree}/figures)
  foreach(page IN LISTS kept)
    get_filename_component(name ${page} NAME)
    file(COPY_FILE ${folder}/${name} ${tree}/${name})
    figures_of(${folder}/${name} shown)
    foreach(figure IN LISTS shown)
      if(EXISTS ${folder}/figures/${figure})
        file(COPY_FILE ${folder}/figures/${figure} ${tree}/figures/${figure})
      endif()
    endforeach()
  endforeach()
  file(MAKE_DIRECTORY ${HTML}/${language})
  file(GLOB all ${folder}/*.page)
  run_or_fail("yelp-build html (${language})" ${YELP_BUILD} html -x ${SOURCE}/../html.xsl -o ${HTML}/${language}/ ${all})
  # yelp-build copies the highlighter whether a page asks for it or not.
  file(REMOVE ${HTML}/${language}/highlight.pack.js)
endfunction()

if(LANGUAGE STREQUAL "C")
  file(REMOVE_RECURSE ${stage})
  file(MAKE_DIRECTORY ${stage}/figures ${stage}/texts)
  set(staged)
  foreach(page IN LISTS pages)
    file(COPY_FILE ${SOURCE}/${page} ${stage}/${page})
    list(APPEND staged ${stage}/${page})
    figures_of(${stage}/${page} shown)
    foreach(figure IN LISTS shown)
      copy_figure(${figure} C ${stage})
    endforeach()
  endforeach()
  file(GLOB strays RELATIVE ${SOURCE} ${SOURCE}/*.page)
  list(REMOVE_ITEM strays ${pages})
  if(strays)
    message(FATAL_ERROR "help/C: ${strays} not in help_pages of help/CMakeLists.txt")
  endif()
  # yelp-check names the page and line of each finding.
  foreach(page IN LISTS pages)
    run_or_fail("help/C/${page} does not validate" ${YELP_CHECK} validate ${stage}/${page})
  endforeach()
  foreach(check links media orphans)
    run_or_fail("the guide's ${check}" ${YELP_CHECK} ${check} ${staged})
    if(NOT run_output STREQUAL "")
      message(FATAL_ERROR "the guide's ${check} (yelp-check ${check}):\n${run_output}")
    endif()
  endforeach()
  foreach(page IN LISTS pages)
    string(REGEX REPLACE "\\.page$" ".pot" texts ${page})
    run_or_fail("itstool on help/C/${page}" ${ITSTOOL} -o ${stage}/texts/${texts} ${stage}/${page})
  endforeach()
  publish(${stage} C)
  return()
endif()

set(catalogue ${CATALOGUE})
get_filename_component(catalogue_name ${catalogue} NAME)
set(catalogue_shown help/po/${catalogue_name})
set(out ${WORK}/${LANGUAGE})
file(REMOVE_RECURSE ${out})
file(MAKE_DIRECTORY ${out}/translated ${out}/merged/figures)
run_or_fail("${catalogue_shown}" ${MSGFMT} --check -o ${out}/${LANGUAGE}.mo ${catalogue})
set(staged)
foreach(page IN LISTS pages)
  list(APPEND staged ${stage}/${page})
endforeach()
# A translation whose markup is not well-formed is left out by itstool with a
# warning, the English text kept: here that is a fault of the catalogue.
run_or_fail("itstool with ${catalogue_shown}" ${ITSTOOL} -l ${LANGUAGE} -m ${out}/${LANGUAGE}.mo -o ${out}/translated/
  ${staged})
if(run_output MATCHES "Could not merge")
  message(FATAL_ERROR "${catalogue_shown}: a translation breaks its page's markup:\n${run_output}")
endif()

set(whole)
foreach(page IN LISTS pages)
  string(REGEX REPLACE "\\.page$" ".pot" texts ${page})
  # msgcmp fails while a text of the page has no translation, or a fuzzy one.
  execute_process(COMMAND ${MSGCMP} ${catalogue} ${stage}/texts/${texts} RESULT_VARIABLE missing OUTPUT_QUIET
    ERROR_QUIET)
  if(missing EQUAL 0)
    execute_process(COMMAND ${YELP_CHECK} validate ${out}/translated/${page} RESULT_VARIABLE status
      OUTPUT_VARIABLE found ERROR_VARIABLE found)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${catalogue_shown}: its translation of ${page} does not validate:\n${found}")
    endif()
    list(APPEND whole ${out}/translated/${page})
    file(COPY_FILE ${out}/translated/${page} ${out}/merged/${page})
    figures_of(${out}/translated/${page} shown)
    foreach(figure IN LISTS shown)
      copy_figure(${figure} ${LANGUAGE} ${out}/merged)
    endforeach()
  else()
    file(COPY_FILE ${stage}/${page} ${out}/merged/${page})
    figures_of(${stage}/${page} shown)
    foreach(figure IN LISTS shown)
      if(NOT EXISTS ${out}/merged/figures/${figure})
        copy_figure(${figure} C ${out}/merged)
      endif()
    endforeach()
  endif()
endforeach()

if(NOT whole)
  file(REMOVE_RECURSE ${HELP_TREE}/${LANGUAGE} ${HTML}/${LANGUAGE})
  return()
endif()
file(GLOB merged ${out}/merged/*.page)
run_or_fail("the ${LANGUAGE} guide's links" ${YELP_CHECK} links ${merged})
publish(${out}/merged ${LANGUAGE} ${whole})
