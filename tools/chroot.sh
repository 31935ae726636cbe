# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by tools/release-check.sh: a chroot that gives the tests what a
# desktop session gives them (/dev, /sys, a fresh /run with the user's runtime
# folder, processes of its own), and its clean removal whatever way the check
# ends.

# Makes a chroot of the release with mmdebstrap: mmdebstrap_chroot RELEASE
# FOLDER MIRROR. An unstable index mirrored here may have expired (its Release
# file is only valid for a week): then it is taken anyway, and that is said.
mmdebstrap_chroot() {
  local release=$1 root=$2 mirror=$3 log
  log=$(mktemp)
  local options=(--variant=apt --include=ca-certificates,sudo,git
    --aptopt='APT::Keep-Downloaded-Packages "true"')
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
  rm -rf --one-file-system "$root"
  mkdir -p "$root"
  mmdebstrap --quiet "${options[@]}" --aptopt='Acquire::Check-Valid-Until "false"' "$release" "$root" "$mirror"
  echo 'Acquire::Check-Valid-Until "false";' >"$root/etc/apt/apt.conf.d/99expired-index"
}

# chroot_mount FOLDER CACHE: the kernel's file systems, a fresh /run, and the
# package cache kept between runs. /proc is mounted by chroot_run.
chroot_mount() {
  local root=$1 cache=$2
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

# chroot_remove FOLDER: ends what still runs inside, unmounts, and deletes the
# folder, never crossing into a file system still mounted there.
chroot_remove() {
  local root=$1 link pid
  [[ -d $root ]] || return 0
  for link in /proc/[0-9]*/root; do
    [[ $(readlink "$link" 2>/dev/null) == "$root" ]] || continue
    pid=${link#/proc/}
    kill -KILL "${pid%/root}" 2>/dev/null || true
  done
  local mounts
  mapfile -t mounts < <(awk -v root="$root" 'index($2, root "/") == 1 { print $2 }' /proc/self/mounts | sort -r)
  for mount_point in "${mounts[@]}"; do
    umount -l "$mount_point" 2>/dev/null || true
  done
  if awk -v root="$root" 'index($2, root "/") == 1 { found = 1 } END { exit !found }' /proc/self/mounts; then
    echo "release-check: $root still has mounts; left in place" >&2
    return 1
  fi
  rm -rf --one-file-system "$root"
}
