# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/release-check.sh: a check's own folder, a chroot in it that
# gives the tests what a desktop session gives them (/dev, /sys, a fresh /run
# with the user's runtime folder, processes of their own), and the removal of
# that folder. The check runs in mount and PID namespaces of its own, so its
# mounts end with it however it ends; what is removed here is only ever a
# folder that carries check_marker and holds no mount. Paths are resolved
# (realpath) first: the mount table lists resolved paths.

check_marker=reelmark-check-folder

# check_mounts_under FOLDER: the mount points at or under FOLDER (resolved),
# deepest first. The mount table escapes blanks, which check_folder refuses.
check_mounts_under() {
  awk -v folder="$1" '$5 == folder || index($5, folder "/") == 1 { print $5 }' /proc/self/mountinfo | sort -r
}

# check_folder FOLDER: FOLDER, made if missing, resolved.
check_folder() {
  local folder
  folder=$(realpath -m -- "$1") || return 1
  [[ $folder != *[[:space:]\\\'\"]* ]] || {
    echo "release-check: $folder: a path with blanks, quotes or backslashes will not do" >&2
    return 1
  }
  mkdir -p -- "$folder" && realpath -e -- "$folder"
}

# check_folder_make WORKDIR RELEASE: makes the check's folder there, in
# check_folder_made. This shell holds a lock on its marker (fd 9) for as long
# as the check lives, and the marker gets its name only once locked, so that
# another check never sees an unlocked marker of a check that is running.
check_folder_make() {
  check_folder_made=$(mktemp -d "$1/reelmark-check.$2.XXXXXX")
  local marker=$check_folder_made/$check_marker
  echo "made by tools/release-check.sh: a Debian $2 chroot; removed by the next check once this one has ended" \
    >"$marker.new"
  exec 9<"$marker.new"
  flock -n 9
  mv "$marker.new" "$marker"
}

# check_folders_clean WORKDIR: removes the folders of earlier checks that
# ended without removing their own (killed, say): only those with the marker,
# whose check no longer runs, and that hold no mount.
check_folders_clean() {
  local folder
  for folder in "$1"/reelmark-check.*; do
    [[ -d $folder && ! -L $folder && -f $folder/$check_marker && ! -L $folder/$check_marker ]] || continue
    flock -n "$folder/$check_marker" true || continue
    if [[ -n $(check_mounts_under "$folder") ]]; then
      echo "release-check: $folder, left by an earlier check, still holds mounts; left in place" >&2
      continue
    fi
    echo "release-check: removing $folder, left by an earlier check" >&2
    rm -rf --one-file-system -- "$folder"
  done
}

# check_folder_empty FOLDER: unmounts what is mounted under FOLDER (resolved),
# ends what still runs in it, and deletes what it holds, never crossing into
# a file system still mounted there. Fails, deleting nothing, while a mount
# remains.
check_folder_empty() {
  local folder=$1 link pid mount_point
  [[ -d $folder ]] || return 0
  for link in /proc/[0-9]*/root; do
    [[ $(readlink "$link" 2>/dev/null) == "$folder"/* ]] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
  while read -r mount_point; do
    [[ -z $mount_point ]] || umount --lazy "$mount_point" 2>/dev/null || true
  done < <(check_mounts_under "$folder")
  if [[ -n $(check_mounts_under "$folder") ]]; then
    echo "release-check: $folder still has mounts; left in place" >&2
    return 1
  fi
  find "$folder" -mindepth 1 -maxdepth 1 -exec rm -rf --one-file-system -- {} +
}

# check_folder_remove FOLDER: the check's own folder, emptied and removed.
check_folder_remove() {
  check_folder_empty "$1" && rm -rf --one-file-system -- "$1"
}

# Makes a chroot of the release with mmdebstrap: mmdebstrap_chroot RELEASE
# FOLDER MIRROR CACHE. mmdebstrap's unshare mode makes its own mounts in a
# namespace of its own; the packages come from and go to CACHE (bound in for
# the download only, so mmdebstrap's clean-up leaves it alone). The package
# lists stay for the autoclean at the end of the check. An unstable index
# mirrored here may have expired (its Release file is only valid for a week):
# then it is taken anyway, and that is said.
mmdebstrap_chroot() {
  local release=$1 root=$2 mirror=$3 cache=$4 log
  log=$(mktemp)
  local options=(--mode=unshare --variant=apt --include=ca-certificates,sudo,git
    --aptopt='APT::Keep-Downloaded-Packages "true"' --dpkgopt=force-unsafe-io
    --skip=essential/unlink --skip=cleanup/apt/lists
    --setup-hook="mkdir -p \"\$1/var/cache/apt/archives\" && mount --bind '$cache' \"\$1/var/cache/apt/archives\""
    --customize-hook='umount "$1/var/cache/apt/archives"')
  # Not quiet: apt says why the index was refused only then.
  if mmdebstrap "${options[@]}" "$release" "$root" "$mirror" >"$log" 2>&1; then
    rm -f "$log"
    return 0
  fi
  if ! grep -q 'Release file .* is expired' "$log"; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  rm -f "$log"
  echo "release-check: the archive's $release index has expired; using it anyway (Check-Valid-Until off)" >&2
  check_folder_empty "$root"
  mmdebstrap --quiet "${options[@]}" --aptopt='Acquire::Check-Valid-Until "false"' "$release" "$root" "$mirror"
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99expired-index"
}

# chroot_mount FOLDER CACHE: the kernel's file systems, a fresh /run, and the
# package cache kept between runs. /proc is mounted by chroot_run. Made in the
# check's mount namespace, they go with it.
chroot_mount() {
  local root=$1 cache=$2
  # The chroot's root a mount point of its own, as a system's root is: tools
  # that give a command mount and PID namespaces of its own (unshare, as the
  # tests' private sessions do) change the propagation of "/", which fails on
  # a folder that is no mount point.
  mount --bind "$root" "$root"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
  mount --rbind /sys "$root/sys"
  mount --make-rslave "$root/sys"
  mount -t tmpfs -o mode=0755 tmpfs "$root/run"
  install -d -m 0700 "$root/run/user/0"
  mount --bind "$cache" "$root/var/cache/apt/archives"
  cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true
}

# chroot_run FOLDER COMMAND...: as root in a login-like environment, with what
# a desktop session sets (XDG_RUNTIME_DIR) and nothing of this shell's. Its
# processes see only each other (Orca, for one, will not start while it sees
# another Orca of the same user), and all end with the command.
chroot_run() {
  local root=$1
  shift
  env -i HOME=/root USER=root LOGNAME=root LANG=C.UTF-8 TERM=dumb CI="${CI:-}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    XDG_RUNTIME_DIR=/run/user/0 \
    unshare --mount --pid --fork --kill-child --mount-proc="$root/proc" chroot "$root" "$@"
}
