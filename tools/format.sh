#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Formats the C++ sources by the house style in .clang-format. With --check it
# changes nothing, names what differs, and fails if anything does; it also
# fails on a header of ours included otherwise than by its path from the top of
# the tree ("game/Game.h"), which the compiler would find beside the source
# all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
if [[ ${1:-} == --check ]]; then
  clang-format --dry-run --Werror "${sources[@]}"
  # moc's output is the one file included from beside its source.
  if bare=$(grep -nE '^#include "[^/"]+"' "${sources[@]}" | grep -vE '\.moc"$'); then
    echo "format.sh: include these by their path from the top of the tree:" >&2
    echo "$bare" >&2
    exit 1
  fi
else
  clang-format -i "${sources[@]}"
fi
