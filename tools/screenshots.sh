#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's pictures of the window in each language: the game of the
# working build (build/dev), its draws scripted, after a stake of 32 and a hand
# that wins 96 on the middle row of Bells, under an X server of its own, at
# the design's size. Writes docs/screenshot-<language>.png.
# Usage: tools/screenshots.sh <language>...   (as the catalogues are named: de, pt_BR)
# Needs the dev build (cmake --preset dev && cmake --build --preset dev) and
# tools/setup.sh test (xvfb, xdotool, imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/rigs/script.sh
(($#)) || { echo "usage: tools/screenshots.sh <language>..." >&2; exit 2; }
exe=build/dev/tests/reelmark_scripted
[[ -x $exe ]] || { echo "no $exe: build the dev preset first" >&2; exit 1; }

if [[ -z "${REELMARK_SCREENSHOTS_DISPLAY:-}" ]]; then
  exec env REELMARK_SCREENSHOTS_DISPLAY=1 bash tests/rigs/virtual_display.sh bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' '</usr/share/alsa/alsa.conf>' 'pcm.!default { type null }' >"$work/asound.conf"
for language in "$@"; do
  locale=$language
  [[ $locale == *_* ]] || locale="${language}_${language^^}"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale.UTF-8" ALSA_CONFIG_PATH="$work/asound.conf" \
    "$exe" build/dev/share/reelmark/win.wav 666124243 >"$work/game.log" 2>&1 &
  game=$!
  window=$(await_window '^Reelhall$') || { echo "screenshots: the game's window did not appear" >&2; exit 1; }
  sleep 0.5
  # Bet Max, then Spin, by their places in the design's window.
  xdotool mousemove --window "$window" 180 355 click 1
  sleep 0.3
  xdotool mousemove --window "$window" 320 355 click 1
  xdotool mousemove --window "$window" 0 0
  sleep 6
  import -window "$window" "docs/screenshot-$language.png"
  kill "$game"
  wait "$game" 2>/dev/null || true
  echo "docs/screenshot-$language.png"
done
