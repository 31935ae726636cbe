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
# REELMARK_CHECK_WORKDIR (default /var/tmp) is where the check makes its
# folder (reelmark-check.RELEASE.*); a folder left there by a check that was
# killed holds no mount, and the next check removes it.
# REELMARK_CHROOT_CACHE (default /var/cache/reelmark-chroot) keeps the
# downloaded packages between runs, a folder per release, which the checks of
# one release take in turns; an empty or missing cache costs only time.
# REELMARK_MIRROR (default http://deb.debian.org/debian) names the archive.
# REELMARK_CHECK_COMMAND, when set, is run in the chroot's copy of the tree
# instead of tools/test.sh (the test of this script runs a short one).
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
[[ $release =~ ^[a-z][a-z0-9-]*$ ]] || { echo "release-check: no release '$1'" >&2; exit 2; }
shift
stages=("$@")
((${#stages[@]})) || stages=(gcc package)

[[ $(id -u) -eq 0 ]] || { echo "release-check: run as root (the chroot's mounts need it)" >&2; exit 2; }
workdir=$(check_folder "${REELMARK_CHECK_WORKDIR:-/var/tmp}")
caches=$(check_folder "${REELMARK_CHROOT_CACHE:-/var/cache/reelmark-chroot}")

# Everything below runs in mount and PID namespaces of the check's own: this
# process becomes unshare, and when it ends, however (SIGKILL included), the
# kernel ends every process of the check and with the last of them its mounts.
if [[ ${REELMARK_CHECK_NAMESPACE:-} != 1 || $$ != 1 ]]; then
  bash tools/setup.sh chroot
  # Here, in the host's namespace, where a mount left by an earlier kind of
  # check would show: a folder that still holds one is left alone.
  check_folders_clean "$workdir"
  REELMARK_CHECK_NAMESPACE=1 exec unshare --mount --pid --fork --kill-child --propagation private --mount-proc \
    bash tools/release-check.sh "$release" "${stages[@]}"
fi

mirror=${REELMARK_MIRROR:-http://deb.debian.org/debian}
cache=$(check_folder "$caches/$release")
# apt locks the cache it downloads to: the checks of a release take turns.
exec 8>"$caches/$release.lock"
flock -n 8 || { echo "release-check: waiting for another check of $release to end" >&2; flock 8; }

check_folder_make "$workdir" "$release"
folder=$check_folder_made
trap 'check_folder_remove "$folder"' EXIT
root=$folder/root
mkdir "$root"
started=$SECONDS
mmdebstrap_chroot "$release" "$root" "$mirror" "$cache"
echo "release-check: $release chroot made in $((SECONDS - started)) s"

# This working tree as it stands, committed or not, as on a fresh clone.
mkdir -p "$root/src"
tar --exclude=./build --exclude='./build-*' --exclude='./obj-*' -cf - . | tar -xf - -C "$root/src"
chroot_mount "$root" "$cache"
command=${REELMARK_CHECK_COMMAND:-bash tools/test.sh ${stages[*]}}
status=0
chroot_run "$root" bash -c "cd /src && $command" || status=$?
# The packages of this release's index stay for the next check; older ones go.
chroot_run "$root" apt-get --quiet autoclean || echo "release-check: the cache was not cleaned" >&2
((status == 0)) || { echo "release-check: $release failed ($command)" >&2; exit "$status"; }
echo "release-check: $release passed ($command) in $((SECONDS - started)) s"
