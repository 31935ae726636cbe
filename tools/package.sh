#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark's Debian package from this working tree, offline, with the
# standard tools (dpkg-buildpackage, debhelper), as Debian's build machines
# do: the build runs the tests that need no display, sound server or network.
# With DEB_BUILD_OPTIONS=nocheck it builds and runs no tests (and the nocheck
# build profile lets it do without their build dependencies).
# Usage: tools/package.sh [output folder]   (default build/package; prints the path of the .deb last)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh package

version=$(dpkg-parsechangelog -S Version)
out=${1:-build/package}
source="$out/reelmark-$version"
rm -rf "$out"
mkdir -p "$source"
# A copy without the version control data and earlier builds, so the package
# builds from the sources alone and its build stays out of the working tree.
tar --exclude-vcs --exclude=./build --exclude='./obj-*' --exclude=./debian/.debhelper -cf - . | tar -xf - -C "$source"

options=${DEB_BUILD_OPTIONS:-}
[[ " $options " == *" parallel="* ]] || options="${options:+$options }parallel=$(nproc)"
profiles=()
[[ " $options " == *" nocheck "* ]] && profiles=(--build-profiles=nocheck)
# --post-clean leaves the copy as it was, the source tree for autopkgtest.
(cd "$source" && DEB_BUILD_OPTIONS="$options" dpkg-buildpackage --build=binary --no-sign --post-clean "${profiles[@]}")

deb="$out/reelmark_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
[[ -f "$deb" ]] || { echo "no package at $deb" >&2; exit 1; }
echo "$deb"
