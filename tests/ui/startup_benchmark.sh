#!/usr/bin/env bash
# Times the start-up of the game's window against a minimal Qt Widgets window
# (process start to first paint) and compares their peak memory.
# Usage: startup_benchmark.sh PATH/TO/StartupProbe [runs]
set -euo pipefail
probe=$1
runs=${2:-15}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}

median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

measure=$(mktemp)
trap 'rm -f "$measure"' EXIT
declare -A times rss
for mode in minimal reelmark; do times[$mode]=""; rss[$mode]=""; done
"$probe" minimal >/dev/null 2>&1; "$probe" reelmark >/dev/null 2>&1 # warm the file cache
for ((i = 0; i < runs; ++i)); do
  for mode in minimal reelmark; do
    start=$(date +%s%N)
    /usr/bin/time -o "$measure" -f '%M' "$probe" "$mode" >/dev/null 2>&1
    end=$(date +%s%N)
    kb=$(tail -1 "$measure")
    times[$mode]+="$(( (end - start) / 1000 ))"$'\n'
    rss[$mode]+="$kb"$'\n'
  done
done
for mode in minimal reelmark; do
  t=$(printf '%s' "${times[$mode]}" | median)
  m=$(printf '%s' "${rss[$mode]}" | median)
  printf '%-9s start-up %8.1f ms   peak memory %8.1f MB\n' "$mode" "$(echo "$t / 1000" | bc -l)" "$(echo "$m / 1024" | bc -l)"
  eval "t_$mode=$t m_$mode=$m"
done
printf 'start-up ratio %.2f (goal <= 1.30)\n' "$(echo "$t_reelmark / $t_minimal" | bc -l)"
printf 'memory: %.1f MB against a limit of %.1f MB (1.2 x minimal + 10 MB)\n' \
  "$(echo "$m_reelmark / 1024" | bc -l)" "$(echo "(1.2 * $m_minimal + 10240) / 1024" | bc -l)"
