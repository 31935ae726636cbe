#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark's Debian package from this working tree, offline, with the
# standard tools (dpkg-buildpackage, debhelper), into build/package/. The
# package build runs no tests: tools/test.sh does.
# Usage: tools/package.sh    (prints the path of the .deb last)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh package

version=$(dpkg-parsechangelog -S Version)
out=build/package
source="$out/reelmark-$version"
rm -rf "$out"
mkdir -p "$source"
# A copy without the version control data and earlier builds, so the package
# builds from the sources alone and its build stays out of the working tree.
tar --exclude-vcs --exclude=./build --exclude='./obj-*' --exclude=./debian/.debhelper -cf - . | tar -xf - -C "$source"

(cd "$source" && DEB_BUILD_OPTIONS="nocheck parallel=$(nproc)" dpkg-buildpackage --build=binary --no-sign)

deb="$out/reelmark_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[[ -f "$deb" ]] || { echo "no package at $deb" >&2; exit 1; }
echo "$deb"
