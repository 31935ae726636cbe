# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The data folder as seen from the program folder, and the build tree's two
# folders, for the layouts a packager may choose.
# Run: cmake -P tests/package/install_layouts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReelmarkLayout.cmake)

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}: got \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

# prefix | bindir | datadir | from the program to the data | build tree program folder | build tree data folder
set(rows
  "/usr/local|bin|share|../share/reelmark|/b/bin|/b/share/reelmark"
  "/usr|games|share/games|../share/games/reelmark|/b/games|/b/share/games/reelmark"
  "/usr|/usr/games|/usr/share/games|../share/games/reelmark|/b/root/usr/games|/b/root/usr/share/games/reelmark"
  "/opt/reelmark|.|data|data/reelmark|/b|/b/data/reelmark"
  "/opt/reelmark|libexec/reelmark/|share/|../../share/reelmark|/b/libexec/reelmark|/b/share/reelmark"
  "/usr|bin|/var/lib|../../var/lib/reelmark|/b/root/usr/bin|/b/root/var/lib/reelmark"
  "/opt/reelmark|bin|bin/..|../reelmark|/b/bin|/b/reelmark"
  "/app|lib/reelmark/..|lib|reelmark|/b/lib|/b/lib/reelmark"
)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 prefix)
  list(GET row 1 bindir)
  list(GET row 2 datadir)
  list(GET row 3 expected_relative)
  list(GET row 4 expected_bin)
  list(GET row 5 expected_data)
  reelmark_data_from_bin(relative "${prefix}" "${bindir}" "${datadir}")
  expect("${bindir} -> ${datadir} under ${prefix}" "${relative}" "${expected_relative}")
  reelmark_build_tree_dirs(bin data /b "${prefix}" "${bindir}" "${datadir}")
  expect("build tree programs for ${bindir}, ${datadir}" "${bin}" "${expected_bin}")
  expect("build tree data for ${bindir}, ${datadir}" "${data}" "${expected_data}")
endforeach()
