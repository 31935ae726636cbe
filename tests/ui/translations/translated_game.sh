#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game itself, started under a locale, finds the catalogue of its language
# beside its executable and speaks it: Help > About, chosen by keys alone,
# opens the About window under its title in that language. A picture of the
# window stays in the work folder.
#
# Usage: translated_game.sh <reelmark> <work folder> <LANG> <the About window's title>
# Run it in a session of its own, e.g. tests/kit/rigs/virtual_display.sh translated_game.sh ...
set -euo pipefail
source "$(dirname "$0")/../../kit/rigs/script.sh"

exe=$1
work=$2
locale=$3
about_title=$4
fresh_folder "$work"
[[ -n "${DISPLAY:-}" ]] || fail "no X server: run under tests/kit/rigs/virtual_display.sh"

# No sound card is needed: the game's sound goes to ALSA's null device.
printf '%s\n' '</usr/share/alsa/alsa.conf>' 'pcm.!default { type null }' >"$work/asound.conf"
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" ALSA_CONFIG_PATH="$work/asound.conf" \
  "$exe" >"$work/game.log" 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT

window=$(await_window '^Reelhall$') ||
  fail "the game's window did not appear: $(cat "$work/game.log")"
xdotool windowfocus --sync "$window"
sleep 0.5
import -window "$window" "$work/window.png"

# Alt takes the menu bar; Right moves to the second menu, Help; Return opens it and chooses its one item.
xdotool key --clearmodifiers alt
sleep 0.3
xdotool key --clearmodifiers Right Return
sleep 0.3
xdotool key --clearmodifiers Return
# Window titles compared as xdotool reads them, in UTF-8: its own search by name sees them otherwise.
titles() {
  xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null || true
}
for _ in $(seq 1 100); do
  titles | grep -qxF "$about_title" && break
  sleep 0.1
done
titles | grep -qxF "$about_title" || fail "no window \"$about_title\"; the game's windows: $(titles | tr '\n' '|')"
echo "The About window opened as \"$about_title\""

# Gone before the next program looks for its window on this display: the
# caller may start another game at once.
xdotool key --clearmodifiers ctrl+q 2>/dev/null || true
for _ in $(seq 1 50); do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
echo PASS
