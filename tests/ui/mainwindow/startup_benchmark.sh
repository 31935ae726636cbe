#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start-up of the game's window (process start to first paint)
# against a blank Qt Widgets window, a one-label one and a main window with a
# menu bar and a label in a named font, and compares their peak memory. The
# last pays, as the game's window does, for the font database's start and the
# menu bar's icon look-up.
# Usage: startup_benchmark.sh PATH/TO/StartupProbe [runs]
set -euo pipefail
probe=$1
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

measure=$(mktemp)
trap 'rm -f "$measure"' EXIT
declare -A times rss
for mode in minimal hello menu reelmark; do times[$mode]=""; rss[$mode]=""; done
for mode in minimal hello menu reelmark; do "$probe" "$mode" >/dev/null 2>&1; done # warm the file cache
for ((i = 0; i < runs; ++i)); do
  for mode in minimal hello menu reelmark; do
    start=$(date +%s%N)
    /usr/bin/time -o "$measure" -f '%M' "$probe" "$mode" >/dev/null 2>&1
    end=$(date +%s%N)
    kb=$(tail -1 "$measure")
    times[$mode]+="$(( (end - start) / 1000 ))"$'\n'
    rss[$mode]+="$kb"$'\n'
  done
done
for mode in minimal hello menu reelmark; do
  t=$(printf '%s' "${times[$mode]}" | median)
  m=$(printf '%s' "${rss[$mode]}" | median)
  printf '%-9s start-up %8.1f ms   peak memory %8.1f MB\n' "$mode" "$(echo "$t / 1000" | bc -l)" "$(echo "$m / 1024" | bc -l)"
  eval "t_$mode=$t m_$mode=$m"
done
printf 'start-up ratio to the blank window %.2f (goal <= 1.30), to the one-label window %.2f, to the menu window %.2f\n' \
  "$(echo "$t_reelmark / $t_minimal" | bc -l)" "$(echo "$t_reelmark / $t_hello" | bc -l)" "$(echo "$t_reelmark / $t_menu" | bc -l)"
printf 'memory: %.1f MB against a limit of %.1f MB (1.2 x minimal + 10 MB)\n' \
  "$(echo "$m_reelmark / 1024" | bc -l)" "$(echo "(1.2 * $m_minimal + 10240) / 1024" | bc -l)"
