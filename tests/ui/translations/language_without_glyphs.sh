#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game under a Chinese locale, twice: with the machine's fonts it speaks
# Chinese; with a font configuration of its own that knows only the Latin
# fonts (Liberation, DejaVu), no font has the Chinese glyphs, and the game
# speaks English rather than show empty squares, saying why in its log.
#
# Usage: language_without_glyphs.sh <reelmark> <work folder>
# Run it under an X server, e.g. tests/kit/rigs/virtual_display.sh language_without_glyphs.sh ...
set -euo pipefail
here=$(dirname "$0")
source "$here/../../kit/rigs/script.sh"

exe=$1
work=$2
fresh_folder "$work"
log_line='^reelmark\.language: no installed font draws the texts of "zh_CN"'

# The folders of the Latin fonts as this release installs them (liberation2 on Debian 12, liberation on 13).
folders=()
for family in "Liberation Sans" "Liberation Serif" "DejaVu Sans"; do
  file=$(fc-match -f '%{file}' "$family:style=Bold")
  [[ $(fc-match -f '%{family[0]}' "$family:style=Bold") == "$family" ]] || fail "the machine has no $family"
  folders+=("$(dirname "$file")")
done
{
  echo '<?xml version="1.0"?>'
  echo '<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">'
  echo '<fontconfig>'
  printf '%s\n' "${folders[@]}" | sort -u | sed 's|.*|  <dir>&</dir>|'
  echo "  <cachedir>$work/font-cache</cachedir>"
  echo '</fontconfig>'
} >"$work/fonts.conf"
FONTCONFIG_FILE="$work/fonts.conf" fc-list :lang=zh | grep -q . && fail "the private font configuration has a Chinese font"

echo "With the machine's fonts:"
bash "$here/translated_game.sh" "$exe" "$work/all-fonts" zh_CN.UTF-8 "关于 REELMARK 版本 1.0"
! grep -E "$log_line" "$work/all-fonts/game.log" || fail "the log says the Chinese texts cannot be drawn, yet a font has them"

echo "With the Latin fonts alone:"
FONTCONFIG_FILE="$work/fonts.conf" \
  bash "$here/translated_game.sh" "$exe" "$work/latin-fonts" zh_CN.UTF-8 "About REELMARK Version 1.0"
grep -E "$log_line" "$work/latin-fonts/game.log" || fail "no line in the log says why: $(cat "$work/latin-fonts/game.log")"
[[ $(grep -c '^reelmark\.language:' "$work/latin-fonts/game.log") == 1 ]] || fail "more than one line about it"
echo PASS
