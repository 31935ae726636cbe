#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# This build installed into a folder of its own (DESTDIR): the game in the
# games folder with its section-6 page, reelmark-par in the program folder
# with its section-1 page, and the menu entry starting the installed game by
# its full path, so that a session whose PATH lacks the games folder starts it.
#
# Usage: installed_places.sh <build folder> <work folder> <game folder> <program folder> <manual folder> <desktop entry>
# The folders and the entry are the absolute install paths, found under the
# work folder's root/.
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

build=$1
work=$2
gamedir=$3
bindir=$4
mandir=$5
entry=$6
fresh_folder "$work"
root="$work/root"
DESTDIR="$root" cmake --install "$build" >"$work/install.log"

for program in "$gamedir/reelmark" "$bindir/reelmark-par"; do
  [[ -f "$root$program" && -x "$root$program" ]] || fail "no program $program"
done
if [[ "$gamedir" != "$bindir" ]]; then
  [[ ! -e "$root$bindir/reelmark" ]] || fail "the game is in the program folder $bindir too"
  [[ ! -e "$root$gamedir/reelmark-par" ]] || fail "reelmark-par is in the games folder $gamedir too"
fi
for page in man6/reelmark.6 man1/reelmark-par.1; do
  [[ -f "$root$mandir/$page" ]] || fail "no manual page $mandir/$page"
done

# The entry's Exec, its one word unquoted as a desktop environment does: only
# the game's full path, with no field codes or arguments. Its actions have
# Exec keys of their own, in their own groups.
[[ -f "$root$entry" ]] || fail "no desktop entry $entry"
group_exec() { sed -n "/^\[$1\]/,/^\[/s/^Exec=//p" "$root$entry"; }
exec_line=Exec=$(group_exec 'Desktop Entry')
[[ "$exec_line" != Exec= ]] || fail "the desktop entry has no Exec key"
action_exec=$(group_exec 'Desktop Action PlayWithoutSound')
[[ "$action_exec" == "${exec_line#Exec=} --mute" ]] \
  || fail "the action \"Play without sound\" starts \"$action_exec\", not the entry's game with --mute"
exec_value=${exec_line#Exec=}
if [[ "$exec_value" == \"*\" ]]; then
  exec_value=${exec_value:1:-1}
  exec_value=$(printf '%s' "$exec_value" | sed -e 's/\\\\/\\/g' -e 's/\\\([\\"`$]\)/\1/g')
fi
exec_value=${exec_value//%%/%}
[[ "$exec_value" == "$gamedir/reelmark" ]] \
  || fail "the desktop entry starts \"$exec_line\", not the installed game $gamedir/reelmark"
echo "PASS: the game in $gamedir, reelmark-par in $bindir, the menu entry starts $exec_value"
