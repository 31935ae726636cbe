#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Judges a built Debian package of Reelmark: lintian, the desktop entry and
# metainfo validators, the files in their places, and the unpacked game played
# through a winning hand under Xvfb, finding its sound in Debian's games
# layout. Any finding fails.
#
# Usage: check_package.sh <reelmark_*.deb> <work folder>   (its .changes beside it)
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

deb=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
app_id=io.github.reelmark.Reelmark
fresh_folder "$work"

changes=${deb%.deb}.changes
[[ -f "$deb" && -f "$changes" ]] || fail "no $deb with its .changes"

# lintian, pedantic: any tag fails, unless debian/reelmark.lintian-overrides
# explains it; tags are shown with their explanation.
lintian --pedantic --fail-on error,warning,info,pedantic --display-info --info "$changes" | tee "$work/lintian.log" \
  || fail "lintian found tags that no override explains"

root="$work/root"
dpkg -x "$deb" "$root"
for file in usr/games/reelmark usr/bin/reelmark-par usr/share/games/reelmark/win.wav \
  "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg" "usr/share/icons/hicolor/48x48/apps/$app_id.png" \
  "usr/share/icons/hicolor/256x256/apps/$app_id.png" usr/share/man/man6/reelmark.6.gz \
  usr/share/man/man1/reelmark-par.1.gz usr/share/doc/reelmark/copyright; do
  [[ -f "$root/$file" ]] || fail "the package has no /$file"
done
# A compiled catalogue for each of the sources' catalogues, English's plural forms included.
catalogues=("$here"/../../ui/translations/reelmark_*.ts)
((${#catalogues[@]} > 1)) || fail "no catalogues in the sources beside this script"
for catalogue in "${catalogues[@]}"; do
  file=usr/share/games/reelmark/translations/$(basename "${catalogue%.ts}").qm
  [[ -f "$root/$file" ]] || fail "the package has no /$file"
done
for file in usr/bin/reelmark usr/games/reelmark-par; do
  [[ ! -e "$root/$file" ]] || fail "the package has /$file: the game goes to /usr/games, the tool to /usr/bin"
done
[[ $(identify -format '%wx%h' "$root/usr/share/icons/hicolor/48x48/apps/$app_id.png") == 48x48 ]] \
  || fail "the 48x48 icon is not 48 x 48 pixels"

depends=$(dpkg-deb -f "$deb" Depends)
[[ ", $depends," == *", fonts-liberation2,"* ]] || fail "Depends lacks fonts-liberation2: $depends"
# The pay table's ✱ in six languages is DejaVu Sans's.
[[ ", $depends," == *", fonts-dejavu-core,"* ]] || fail "Depends lacks fonts-dejavu-core: $depends"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-wayland* ]] || fail "Recommends lacks qt6-wayland"
[[ $(dpkg-deb -f "$deb" Recommends) == *qt6-translations-l10n* ]] || fail "Recommends lacks qt6-translations-l10n"
[[ $(dpkg-deb -f "$deb" Recommends) == *fonts-wqy-microhei* ]] || fail "Recommends lacks fonts-wqy-microhei"
[[ ", $(dpkg-deb -f "$deb" Recommends)," == *", yelp,"* ]] || fail "Recommends lacks yelp, the help browser"
bash "$here/installed_guide.sh" "$root" /usr/share/games/reelmark/guide || fail "the package's guide"

desktop_findings=$(desktop-file-validate "$root/usr/share/applications/$app_id.desktop" 2>&1) \
  || fail "desktop-file-validate: $desktop_findings"
[[ -z "$desktop_findings" ]] || fail "desktop-file-validate: $desktop_findings"
# Strict: any error, warning or info fails. The build gives each release's
# AppStream the tag for the maker it knows (<developer_name> for 0.16, Debian
# 12; <developer> for 1.0, Debian 13).
metainfo_findings=$(appstreamcli validate --no-net --strict "$root/usr/share/metainfo/$app_id.metainfo.xml" 2>&1) ||
  fail "appstreamcli found errors, warnings or info: $metainfo_findings"
echo "$metainfo_findings"

bash "$here/../kit/rigs/virtual_display.sh" bash "$here/../ui/hand/hand_end_to_end.sh" \
  "$root/usr/games/reelmark" "$root/usr/share/games/reelmark/win.wav" "$work/hand" \
  || fail "the unpacked game did not play a winning hand with its sound"
bash "$here/../kit/rigs/virtual_display.sh" bash "$here/../ui/translations/translated_game.sh" \
  "$root/usr/games/reelmark" "$work/german" de_DE.UTF-8 "Über REELMARK Version 1.0" \
  || fail "the unpacked game did not speak German under a German locale"
echo "PASS: the package"
