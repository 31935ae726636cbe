# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# Where the game and its data live, in an install and in the build tree.
#
# The game finds its data by a path relative to its own executable, so an
# install stays relocatable. That path depends on the layout a packager picks
# (Debian's games layout puts the game in games/ and its data in
# share/games/reelmark/), so it is computed here from the install folders.

# `path` made absolute against `base` and normalised, without a trailing slash.
function(reelmark_absolute out path base)
  if(NOT IS_ABSOLUTE "${path}")
    set(path "${base}/${path}")
  endif()
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/$" "\\1" path "${path}")
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# The path from the folder `bindir` to the data folder `datadir`/reelmark,
# each relative to `prefix` unless absolute.
function(reelmark_data_from_bin out prefix bindir datadir)
  reelmark_absolute(bindir "${bindir}" "${prefix}")
  reelmark_absolute(datadir "${datadir}/reelmark" "${prefix}")
  cmake_path(RELATIVE_PATH datadir BASE_DIRECTORY "${bindir}" OUTPUT_VARIABLE relative)
  string(REGEX REPLACE "(.)/$" "\\1" relative "${relative}")
  if(relative STREQUAL "")
    set(relative .)
  endif()
  set(${out} "${relative}" PARENT_SCOPE)
endfunction()

# The build tree's program and data folders. They have the install's shape, so
# the same relative path finds the data there: bin/ and share/reelmark/ by
# default, games/ and share/games/reelmark/ in Debian's layout. With an
# absolute install folder the whole install is mirrored under root/, so the
# data cannot land outside the build tree.
function(reelmark_build_tree_dirs bin_out data_out build_dir prefix bindir datadir)
  reelmark_data_from_bin(data_from_bin "${prefix}" "${bindir}" "${datadir}")
  if(IS_ABSOLUTE "${bindir}" OR IS_ABSOLUTE "${datadir}")
    reelmark_absolute(bindir "${bindir}" "${prefix}")
    set(bin "${build_dir}/root${bindir}")
  else()
    set(bin "${build_dir}/${bindir}")
  endif()
  reelmark_absolute(bin "${bin}" /)
  reelmark_absolute(data "${data_from_bin}" "${bin}")
  set(${bin_out} "${bin}" PARENT_SCOPE)
  set(${data_out} "${data}" PARENT_SCOPE)
endfunction()

# The program `path` as the Exec key of a desktop entry: a full path, so the
# menu starts the game whatever the session's PATH holds (root's PATH on
# Debian lacks /usr/games). A path with reserved characters is quoted, then
# its backslashes escaped once more for the key's string value; a literal % is
# doubled, as field codes start with it.
function(reelmark_desktop_exec out path)
  if(path MATCHES "[\n\r]")
    message(FATAL_ERROR "A desktop entry cannot start a program whose path holds a line break: ${path}")
  endif()
  string(REPLACE "%" "%%" exec "${path}")
  if(exec MATCHES "[ \t\"'\\\\><~|&;$*?#()`]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" exec "${exec}")
    string(REPLACE "\\" "\\\\" exec "\"${exec}\"")
  endif()
  set(${out} "${exec}" PARENT_SCOPE)
endfunction()
