#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes LoadWave and PlayWave with libFuzzer, seeded from the test fixtures and
# the game's win sound. Needs the sanitizer build with fuzz targets:
#   CC=clang CXX=clang++ cmake -S . -B build/asan -G Ninja -DREELMARK_SANITIZE=ON \
#     -DREELMARK_FUZZ=ON -DREELMARK_BUILD_BENCHMARKS=OFF && cmake --build build/asan
# Usage: tools/fuzz-wave.sh [SECONDS] [PROGRAM_FOLDER]   (defaults: 600, build/asan/tests)
# The corpus grows in PROGRAM_FOLDER/wave-fuzz/corpus across runs; a crashing
# input is kept in PROGRAM_FOLDER/wave-fuzz/ as crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
programs=${2:-build/asan/tests}
work="$programs/wave-fuzz"

rm -rf "$work/seeds"
mkdir -p "$work/corpus"
"$programs/write_wave_fixtures" "$work/seeds"
win_sound="$programs/../share/reelmark/win.wav"
if [[ -f "$win_sound" ]]; then
  cp "$win_sound" "$work/seeds/win.wav"
fi

exec "$programs/wave_load_fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix="$work/" "$work/corpus" "$work/seeds"
