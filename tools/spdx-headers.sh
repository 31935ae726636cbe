#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts the SPDX lines of the REUSE style at the top of every tracked source,
# script, build file and text resource that lacks them. With --check it only
# lists such files, and fails when there are any. Safe to run again.
# Usage: tools/spdx-headers.sh [--check]
set -euo pipefail
cd "$(dirname "$0")/.."
check=0
[[ "${1:-}" == --check ]] && check=1

copyright="SPDX-FileCopyrightText: 2026 Reelmark contributors"

licence_of() {
  case $1 in
    *.metainfo.xml) echo CC0-1.0 ;;
    desktop/po/*.po) echo "CC0-1.0 OR GPL-3.0-or-later" ;;
    *) echo GPL-3.0-or-later ;;
  esac
}

# The comment style of a file as "opening|closing"; nothing for files that
# take no SPDX lines (licence texts, pictures, the Debian control files,
# which debian/copyright covers).
style_of() {
  case $1 in
    *.cpp | *.h | *.h.in) echo '// |' ;;
    debian/tests/control) ;;
    */CMakeLists.txt | CMakeLists.txt | *.cmake | *.sh | *.py | *.supp | *.desktop | *.desktop.in | *.po | .ci/run | debian/rules | debian/tests/*) echo '# |' ;;
    *.svg | *.qrc | *.xml | *.page) echo '<!-- | -->' ;;
    man/*.in) echo '.\" |' ;;
  esac
}

missing=0
while IFS= read -r file; do
  style=$(style_of "$file")
  [[ -n "$style" ]] || continue
  head -n 5 "$file" | grep -q 'SPDX-License-Identifier:' && continue
  missing=1
  if ((check)); then
    echo "no SPDX lines: $file"
    continue
  fi
  open=${style%%|*}
  close=${style#*|}
  header=$(printf '%s%s%s\n%sSPDX-License-Identifier: %s%s\n' "$open" "$copyright" "$close" "$open" "$(licence_of "$file")" "$close")
  # A first line that must stay first: a shebang, an XML declaration or document type.
  if head -n 1 "$file" | grep -qE '^(#!|<\?xml|<!DOCTYPE)'; then
    { head -n 1 "$file"; printf '%s\n' "$header"; tail -n +2 "$file"; } >"$file.spdx"
  elif [[ "$open" == '.\" ' ]]; then
    # A blank line would be a blank line of the manual page.
    { printf '%s\n' "$header"; cat "$file"; } >"$file.spdx"
  else
    { printf '%s\n\n' "$header"; cat "$file"; } >"$file.spdx"
  fi
  chmod --reference="$file" "$file.spdx"
  mv "$file.spdx" "$file"
done < <(git ls-files)

if ((check && missing)); then
  echo "Add them with: bash tools/spdx-headers.sh" >&2
  exit 1
fi
