#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark (installing what it needs) and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh play
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DREELMARK_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build/release --target reelmark reelmark_guide
# The desktop's help browser finds the guide by its application id in the
# data folders it is given: the built guide first, so that F1 opens this
# build's as it opens the installed one.
XDG_DATA_DIRS="$PWD/build/release/help/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" exec build/release/bin/reelmark
