#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and tests Reelmark on another Debian release: makes a clean chroot of
# it with mmdebstrap from the Debian archive, copies this working tree in
# (without build/), and runs there the README's test set-up and the stages of
# tools/test.sh given, as on a fresh machine of that release. Needs root.
# Usage: tools/release-check.sh RELEASE [STAGE...]
#   RELEASE  bookworm (12), trixie (13), sid (unstable), or another suite name
#   STAGE    tools/test.sh's stages; default: gcc package (the -Werror gcc
#            build with every test, the package build and its autopkgtests)
# REELMARK_CHROOT_CACHE (default /var/cache/reelmark-chroot) keeps the
# downloaded packages between runs; an empty or missing cache costs only time.
# REELMARK_MIRROR (default http://deb.debian.org/debian) names the archive.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/chroot.sh

(($# >= 1)) || { echo "usage: tools/release-check.sh RELEASE [STAGE...]" >&2; exit 2; }
case $1 in
  12) release=bookworm ;;
  13) release=trixie ;;
  unstable) release=sid ;;
  *) release=$1 ;;
esac
shift
stages=("$@")
((${#stages[@]})) || stages=(gcc package)

[[ $(id -u) -eq 0 ]] || { echo "release-check: run as root (mmdebstrap and chroot need it)" >&2; exit 2; }
bash tools/setup.sh chroot

mirror=${REELMARK_MIRROR:-http://deb.debian.org/debian}
cache=${REELMARK_CHROOT_CACHE:-/var/cache/reelmark-chroot}/$release
mkdir -p "$cache"

root=$(mktemp -d /var/tmp/reelmark-"$release".XXXXXX)
trap 'chroot_remove "$root"' EXIT
started=$SECONDS
mmdebstrap_chroot "$release" "$root" "$mirror"
echo "release-check: $release chroot made in $((SECONDS - started)) s"

# This working tree as it stands, committed or not, as on a fresh clone.
mkdir -p "$root/src"
tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -xf - -C "$root/src"
chroot_mount "$root" "$cache"
chroot_run "$root" bash -c "cd /src && bash tools/test.sh ${stages[*]}"
echo "release-check: $release passed (${stages[*]}) in $((SECONDS - started)) s"
