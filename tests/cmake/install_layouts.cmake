# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later

# The data folder as seen from the game's folder, the build tree's two
# folders, and the menu entry's Exec, for the layouts a packager may choose.
# Run: cmake -P tests/cmake/install_layouts.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ReelmarkLayout.cmake)

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(SEND_ERROR "${what}: got \"${actual}\", expected \"${expected}\"")
  endif()
endfunction()

# prefix | game folder | datadir | from the game to the data | build tree game folder | build tree data folder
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

# The installed game's path | the Exec key that starts it (quoted, then its
# backslashes escaped again, when the path holds a reserved character)
set(rows
  "/usr/games/reelmark|/usr/games/reelmark"
  "/opt/my games/reelmark|\"/opt/my games/reelmark\""
  "/opt/a'b/reelmark|\"/opt/a'b/reelmark\""
  "/opt/$HOME/reelmark|\"/opt/\\\\$HOME/reelmark\""
  "/opt/a\\b/reelmark|\"/opt/a\\\\\\\\b/reelmark\""
  "/opt/50%/reelmark|/opt/50%%/reelmark"
)
foreach(row IN LISTS rows)
  string(REPLACE "|" ";" row "${row}")
  list(GET row 0 game)
  list(GET row 1 expected_exec)
  reelmark_desktop_exec(exec "${game}")
  expect("Exec of ${game}" "${exec}" "${expected_exec}")
endforeach()
