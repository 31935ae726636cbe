#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The package build's output folder: tools/package.sh empties it, so it takes
# only a missing or empty folder or its own earlier output, never the sources
# or a folder of someone else's, however the path is spelt. Each case runs in
# a made-up source tree and asserts what is on disk afterwards: a refused
# folder leaves every file as it was.
#
# Usage: package_output_folder.sh <work folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../kit/rigs/script.sh"
source "$here/../../tools/package.sh"

fresh_folder "$1"
work=$(realpath "$1")
marker=.reelmark-package-output

# A source tree with earlier builds in build/, a folder of someone else's,
# an earlier output of package.sh, and links to them.
make_world() {
  rm -rf "$work/world"
  mkdir -p "$work/world"
  cd "$work/world"
  mkdir -p tree/debian tree/game tree/build/dev tree/empty-in-tree foreign earlier/reelmark-1.0 empty
  echo "Source: reelmark" >tree/debian/control
  echo "int main() {}" >tree/game/Game.cpp
  echo "CMAKE_BUILD_TYPE" >tree/build/dev/CMakeCache.txt
  echo "my own notes" >foreign/notes.txt
  echo "an earlier output" >"earlier/$marker"
  echo "old package" >earlier/reelmark_0.9_amd64.deb
  echo "old copy" >earlier/reelmark-1.0/README.md
  echo "a file" >a-file
  ln -s foreign link-to-foreign
  ln -s tree/empty-in-tree link-into-tree
  ln -s empty link-to-empty
  touch -d '2001-01-01 00:00' foreign/notes.txt tree/debian/control
}

# Every path with its type, and each file's size, time and target: what must
# not change. Folders are listed without their times, which a new entry moves.
snapshot() {
  find "$work/world" -path "$1" -prune -o -type d -printf '%p d\n' -o -printf '%p %y %s %T@ %l\n' | sort
}

# case | folder given (relative to the world) | accepted: folder made (resolved) / refused
# [| a folder given package.sh's marker first]
# The source tree is world/tree, as package.sh passes its own top.
cases=(
  "missing|out/deeper|out/deeper"
  "empty|empty|empty"
  "earlier output|earlier|earlier"
  "in the tree's build/|tree/build/package|tree/build/package"
  "a deeper one in build/|tree/build/package-again/a-deeper/second-build|tree/build/package-again/a-deeper/second-build"
  "symlink to an empty folder|link-to-empty|empty"
  "foreign, not empty|foreign|refused"
  "symlink to a foreign folder|link-to-foreign|refused"
  "the source tree itself|tree|refused"
  "the tree's debian/|tree/debian|refused"
  "a new folder in the tree|tree/debs|refused"
  "an empty folder in the tree|tree/empty-in-tree|refused"
  "symlink into the tree|link-into-tree|refused"
  "the tree's build/ itself|tree/build|refused"
  "an earlier build in build/|tree/build/dev|refused"
  "a folder holding the tree|.|refused"
  "a folder holding the tree, with the marker|.|refused|."
  "the root|/|refused"
  "a file|a-file|refused"
)

for row in "${cases[@]}"; do
  IFS='|' read -r name given expected marked <<<"$row"
  make_world
  [[ -z $marked ]] || echo "an earlier output" >"$marked/$marker"
  if [[ $expected == refused ]]; then
    before=$(snapshot /nothing)
    status=0
    package_output_folder tree "$given" >/dev/null 2>"$work/error" || status=$?
    ((status == 2)) || fail "$name: $given accepted (status $status), expected refused"
    grep -q "refusing $given" "$work/error" || fail "$name: no reason given: $(cat "$work/error")"
    [[ $(snapshot /nothing) == "$before" ]] || fail "$name: refused, but something changed on disk"
    echo "ok: $name refused"
  else
    made=$work/world/$expected
    before=$(snapshot "$made")
    status=0
    printed=$(package_output_folder tree "$given") || status=$?
    ((status == 0)) || fail "$name: $given refused (status $status), expected accepted"
    [[ $printed == "$made" ]] || fail "$name: printed '$printed', expected '$made'"
    [[ $(ls -A "$made") == "$marker" ]] || fail "$name: $made holds $(ls -A "$made" | tr '\n' ' '), expected only $marker"
    # Only the folder and the folders leading to it are new.
    gone=$(comm -23 <(echo "$before") <(snapshot "$made"))
    new=$(comm -13 <(echo "$before") <(snapshot "$made") | grep -v "^$made d$" || true)
    [[ -z $gone ]] || fail "$name: changed or removed outside $made: $gone"
    while read -r path type; do
      [[ -n $path ]] || continue
      [[ $type == d && $made == "$path"/* ]] || fail "$name: $path made, which does not lead to $made"
    done <<<"$new"
    echo "ok: $name accepted"
  fi
done

# The script itself refuses before it does anything else (installs nothing,
# builds nothing).
make_world
before=$(snapshot /nothing)
status=0
timeout 60 bash "$here/../../tools/package.sh" "$work/world/link-to-foreign" >/dev/null 2>"$work/error" || status=$?
((status == 2)) || fail "tools/package.sh: a symlink to a foreign folder gave status $status, expected 2"
[[ $(snapshot /nothing) == "$before" ]] || fail "tools/package.sh: refused, but something changed on disk"
echo "ok: tools/package.sh refuses a foreign folder first"
echo "PASS: ${#cases[@]} output folders judged"
