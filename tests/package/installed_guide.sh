#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The guide as a package installs it under <root> (/ for the installed
# package): the English pages whole, with their HTML; for every language the
# game speaks (its catalogues), either pages of that language that validate,
# with the HTML of the language, or none at all, so that its players read the
# English guide; German whole.
#
# Usage: installed_guide.sh <root> <the guide's HTML folder below root> [<yelp-check>]
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"
root=$1
html=$root$2
yelp_check=${3:-yelp-check}
app=io.github.reelmark.Reelmark
help=$root/usr/share/help

english=("$help/C/$app/"*.page)
((${#english[@]} >= 10)) || fail "only ${#english[@]} English pages in $help/C/$app"
"$yelp_check" validate "${english[@]}" || fail "the installed English pages do not validate"
[[ -f $help/C/$app/figures/window.png ]] || fail "the English guide has no picture of the window"
for page in "${english[@]}"; do
  name=$(basename "$page" .page)
  [[ -f $html/C/$name.html ]] || fail "no HTML of the English page $name"
done

# Every file a web page of language $1 loads (its pictures, style and script)
# is there, links followed.
html_whole() {
  local page file
  for page in "$html/$1/"*.html; do
    for file in $(grep -o 'src="[^"]*"' "$page" | sed 's/^src="//; s/"$//' | sort -u); do
      [[ -f $html/$1/$file ]] || fail "$page shows $file, which is not there"
    done
  done
}
html_whole C

languages=()
for catalogue in "$root"/usr/share/games/reelmark/translations/reelmark_*.qm; do
  language=$(basename "$catalogue" .qm)
  language=${language#reelmark_}
  [[ $language == en ]] || languages+=("$language")
done
((${#languages[@]} > 1)) || fail "no languages in the installed catalogues"
for language in "${languages[@]}"; do
  if [[ -d $help/$language/$app ]]; then
    translated=("$help/$language/$app/"*.page)
    "$yelp_check" validate "${translated[@]}" || fail "the installed $language pages do not validate"
    [[ $(grep -l "xml:lang=\"$language\"" "${translated[@]}" | wc -l) == "${#translated[@]}" ]] ||
      fail "a page in $help/$language is not in $language"
    [[ -f $html/$language/index.html ]] || fail "no HTML guide in $language"
    html_whole "$language"
    echo "$language: ${#translated[@]} of ${#english[@]} pages translated"
  else
    [[ ! -e $html/$language ]] || fail "an HTML guide in $language, with no pages of it"
    echo "$language: the English guide"
  fi
done
[[ $(ls "$help/de/$app/"*.page | wc -l) == "${#english[@]}" ]] || fail "the German guide is not whole"
echo "PASS: the guide in every language"
