#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The fuzz corpus kept in the repository starts from the test fixtures and the
# win sound as the build makes them: each must be there, byte for byte, under
# its own name, so a changed fixture or chime is not fuzzed in an old form.
# Refresh with:
#   build/ci/tests/WriteWaveFixtures tests/sound/fuzz/corpus
#   cp build/ci/share/reelmark/win.wav tests/sound/fuzz/corpus/
#
# Usage: check_corpus.sh <WriteWaveFixtures> <win.wav> <corpus folder> <work folder>
set -euo pipefail
source "$(dirname "$0")/../../kit/rigs/script.sh"
writer=$1
win_sound=$2
corpus=$3
work=$4
fresh_folder "$work"
"$writer" "$work"
cp "$win_sound" "$work/win.wav"
stale=0
for made in "$work"/*; do
  name=$(basename "$made")
  if ! cmp -s "$made" "$corpus/$name"; then
    echo "FAIL: $corpus/$name is missing or differs from what the build makes" >&2
    stale=1
  fi
done
((stale == 0)) && echo "PASS: the corpus holds $(find "$work" -type f | wc -l) files as the build makes them"
exit "$stale"
