#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes LoadWave and PlayWave with libFuzzer, starting from the corpus kept in
# tests/sound/fuzz/corpus, the test fixtures as the tests make them and the
# game's win sound, with a dictionary of RIFF chunk ids. Needs the sanitizer
# build with fuzz targets:
#   cmake --preset asan && cmake --build --preset asan
# Usage: tools/fuzz-wave.sh [SECONDS | --runs N] [PROGRAM_FOLDER]
#   (defaults: 600 seconds, build/asan/tests)
# Fails on any crash, leak, time-out or memory blow-up; the input that did it
# is kept in PROGRAM_FOLDER/wave-fuzz/ as crash-*, leak-*, timeout-* or oom-*.
# What a run learns grows PROGRAM_FOLDER/wave-fuzz/corpus; to keep it, merge it
# into the repository's corpus (only inputs that add coverage are copied):
#   build/asan/tests/WaveLoadFuzzer -merge=1 tests/sound/fuzz/corpus build/asan/tests/wave-fuzz/corpus
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time=600)
if [[ ${1:-} == --runs ]]; then
  limit=(-runs="$2")
  shift 2
elif [[ $# -gt 0 ]]; then
  limit=(-max_total_time="$1")
  shift
fi
programs=${1:-build/asan/tests}
work="$programs/wave-fuzz"

rm -rf "$work/seeds"
mkdir -p "$work/corpus"
"$programs/WriteWaveFixtures" "$work/seeds"
win_sound="$programs/../share/reelmark/win.wav"
if [[ -f "$win_sound" ]]; then
  cp "$win_sound" "$work/seeds/win.wav"
fi

# The input goes to a file that the loader opens by path: on tmpfs that costs
# no disk. AddressSanitizer keeps freed memory in a quarantine to catch late
# uses; a player made afresh for each input frees all it took within the
# input, so 64 MB holds thousands of inputs' worth at a quarter of the default.
if [[ -d /dev/shm && -w /dev/shm ]]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-quarantine_size_mb=64}

exec "$programs/WaveLoadFuzzer" "${limit[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -dict=tests/sound/fuzz/wave.dict -artifact_prefix="$work/" \
  "$work/corpus" tests/sound/fuzz/corpus "$work/seeds"
