#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's and the guide's pictures of the window in each language,
# under an X server of its own, at the design's size, from the working build
# (build/dev): the game with its draws scripted, after a stake of 32 and a hand
# that wins 96 on the middle row of Bells (docs/screenshot-<language>.png), and
# the game itself in its high-contrast look (--high-contrast, muted) after a
# hand at a stake of 27, whose draws are the game's own
# (docs/screenshot-high-contrast-<language>.png).
# Usage: tools/screenshots.sh <language>...   (as the catalogues are named: de, pt_BR)
# Needs the dev build (cmake --preset dev && cmake --build --preset dev) and
# tools/setup.sh test (xvfb, xdotool, imagemagick).
set -euo pipefail
cd "$(dirname "$0")/.."
source tests/kit/rigs/script.sh
(($#)) || { echo "usage: tools/screenshots.sh <language>..." >&2; exit 2; }
exe=build/dev/tests/ScriptedGame
[[ -x $exe ]] || { echo "no $exe: build the dev preset first" >&2; exit 1; }

if [[ -z "${REELMARK_SCREENSHOTS_DISPLAY:-}" ]]; then
  exec env REELMARK_SCREENSHOTS_DISPLAY=1 bash tests/kit/rigs/virtual_display.sh bash "$0" "$@"
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' '</usr/share/alsa/alsa.conf>' 'pcm.!default { type null }' >"$work/asound.conf"

# Stakes by the places of the buttons in the design's window, then spins, and
# takes the window once the hand has ended: Bet Max for a stake of 32 ($2),
# Bet 1 as often as $2 says otherwise. Ends the game ($game) and writes $1.
shoot() {
  local picture=$1 stake=$2 window
  window=$(await_window '^Reelhall$') || { echo "screenshots: the game's window did not appear" >&2; exit 1; }
  sleep 0.5
  if ((stake == 32)); then
    xdotool mousemove --window "$window" 180 355 click 1
  else
    xdotool mousemove --window "$window" 65 355
    for _ in $(seq 1 "$stake"); do
      xdotool click 1
      sleep 0.15
    done
  fi
  sleep 0.3
  xdotool mousemove --window "$window" 320 355 click 1
  xdotool mousemove --window "$window" 0 0
  sleep 6
  import -window "$window" "$picture"
  kill "$game"
  wait "$game" 2>/dev/null || true
  echo "$picture"
}

for language in "$@"; do
  locale=$language
  [[ $locale == *_* ]] || locale="${language}_${language^^}"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale.UTF-8" ALSA_CONFIG_PATH="$work/asound.conf" \
    "$exe" build/dev/share/reelmark/win.wav 666124243 >"$work/game.log" 2>&1 &
  game=$!
  shoot "docs/screenshot-$language.png" 32
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale.UTF-8" build/dev/bin/reelmark --high-contrast --mute \
    >"$work/game.log" 2>&1 &
  game=$!
  shoot "docs/screenshot-high-contrast-$language.png" 27
done
