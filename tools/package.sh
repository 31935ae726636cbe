#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark's Debian package from this working tree, offline, with the
# standard tools (dpkg-buildpackage, debhelper), as Debian's build machines
# do: the build runs the tests that need no display, sound server or network.
# With DEB_BUILD_OPTIONS=nocheck it builds and runs no tests (and the nocheck
# build profile lets it do without their build dependencies).
# Usage: tools/package.sh [output folder]   (default build/package; prints the path of the .deb last)
# The output folder is emptied first, so it must be one this script made (it
# carries package_output_marker), a missing one, or an empty one; inside the
# source tree only a folder under build/ will do.
set -euo pipefail

package_output_marker=.reelmark-package-output

# package_output_folder TOP OUT: makes OUT ready for a build of the source
# tree TOP and prints its resolved path; refuses (status 2, nothing touched)
# a folder this script did not make. Everything is judged on resolved paths,
# so a symlink is what it points to.
package_output_folder() {
  local top out given=$2
  top=$(realpath -e -- "$1") || return 2
  out=$(realpath -m -- "$given") || return 2
  # Nothing that holds the source tree, and in the tree only build/'s
  # subfolders: the copy made for the package build leaves build/ out and
  # git ignores it, while anything else there is the sources themselves.
  if [[ $top/ == "${out%/}"/* ]]; then
    package_output_refused "$given" "it holds the source tree"
    return 2
  fi
  if [[ $out == "$top"/* && $out != "$top"/build/?* ]]; then
    package_output_refused "$given" "it is in the source tree, outside its build/"
    return 2
  fi
  if [[ -e $out || -L $out ]]; then
    if [[ ! -d $out ]]; then
      package_output_refused "$given" "it is not a folder"
      return 2
    fi
    if [[ -f $out/$package_output_marker && ! -L $out/$package_output_marker ]]; then
      rm -rf --one-file-system -- "$out"
    elif [[ -n $(ls -A -- "$out") ]]; then
      package_output_refused "$given" "it is not empty and package.sh did not make it"
      return 2
    fi
  fi
  mkdir -p -- "$out"
  echo "made by tools/package.sh, which empties it before each build" >"$out/$package_output_marker"
  echo "$out"
}

package_output_refused() {
  echo "package.sh: refusing $1 as the output folder: $2 (give a missing or empty folder, or one package.sh made)" >&2
}

# Sourced (as the tests do), only the functions above are defined.
[[ ${BASH_SOURCE[0]} == "$0" ]] || return 0

cd "$(dirname "$0")/.."
out=$(package_output_folder . "${1:-build/package}") || exit 2
bash tools/setup.sh package

version=$(dpkg-parsechangelog -S Version)
source="$out/reelmark-$version"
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
