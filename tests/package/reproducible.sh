#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package a second time, in another folder, at another time,
# in another time zone, with another umask, home and locale, and without its
# tests (the nocheck profile must not change what is packaged either), and
# fails unless every .deb is byte for byte the first build's. On a difference
# it shows what differs: with diffoscope when installed, else the packages'
# file lists and control fields side by side.
#
# Usage: reproducible.sh <first build's folder (tools/package.sh's)> <work folder under build/>
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

first=$(realpath "$1")
work=$2
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work/home"
work=$(realpath "$work")
second="$work/a-deeper/second-build"

mapfile -t debs < <(cd "$first" && ls -- *.deb)
((${#debs[@]} > 0)) || fail "no .deb in $first"

# A year and a bit later, fourteen hours ahead of UTC, files group-writable.
# Only the clock is moved (NO_FAKE_STAT): faked file times would carry into
# the copied sources' real times, leaving them newer than everything built.
(
  umask 0002
  export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 HOME="$work/home"
  DEB_BUILD_OPTIONS=nocheck NO_FAKE_STAT=1 faketime -f +400d bash "$here/../../tools/package.sh" "$second"
) >"$work/build.log" 2>&1 || { tail -n 30 "$work/build.log" >&2; fail "the second build failed (log: $work/build.log)"; }

mapfile -t seconds < <(cd "$second" && ls -- *.deb)
[[ "${debs[*]}" == "${seconds[*]}" ]] || fail "the builds made other packages: ${debs[*]} against ${seconds[*]}"

differ=0
for deb in "${debs[@]}"; do
  if cmp -s "$first/$deb" "$second/$deb"; then
    echo "identical: $deb"
    continue
  fi
  differ=1
  echo "DIFFERS: $deb" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope --text - "$first/$deb" "$second/$deb" >&2 || true
  else
    diff <(dpkg-deb -I "$first/$deb"; dpkg-deb -c "$first/$deb") \
      <(dpkg-deb -I "$second/$deb"; dpkg-deb -c "$second/$deb") >&2 || true
  fi
done
((differ == 0)) || fail "two builds of the same sources gave different packages"
echo "PASS: the second build gave the same ${#debs[@]} package(s), byte for byte"
