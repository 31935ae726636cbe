#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# tools/release-check.sh cannot harm the machine it runs on. With its work
# folder reached through a symlink and a cache of its own (linked from the
# machine's, so a warm cache stays warm), the real check runs three times:
# killed with SIGKILL to its top process while mmdebstrap fills the chroot
# (the cache bound in), killed with SIGKILL to its process group while a
# command runs in the chroot (/dev, /sys, /run and the cache mounted), and
# once to its end. After each kill nothing of it runs, no mount anywhere shows
# the test's folders, the cache holds every file it held, and the folder left
# behind holds no mount; each next check removes the folder left, and the
# passing one its own too, and nothing else. The chroot runs a short command
# instead of tools/test.sh; everything else (mmdebstrap, the mounts, the
# removal) is the check's own.
# Needs root, mmdebstrap and the Debian archive; takes 2.5 to 5 minutes on a
# busy 2-core machine with a warm cache.
#
# Usage: release_check_safety.sh <work folder> [release (default trixie)] [tree whose tools/ to judge]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../kit/rigs/script.sh"

release=${2:-trixie}
tree=$(realpath "${3:-$here/../..}")
[[ $(id -u) -eq 0 ]] || fail "needs root"
command -v mmdebstrap >/dev/null || fail "needs mmdebstrap (tools/setup.sh chroot)"

fresh_folder "$1"
work=$(realpath "$1")
real=$work/real-tmp
mkdir -p "$real"
ln -s real-tmp "$work/tmp-link"
export REELMARK_CHECK_WORKDIR=$work/tmp-link
export REELMARK_CHROOT_CACHE=$work/cache
cache=$work/cache/$release
mkdir -p "$cache"
machine_cache=/var/cache/reelmark-chroot/$release
# Links where the file system allows, else copies.
if [[ -d $machine_cache ]]; then
  cp -al "$machine_cache/." "$cache/" 2>/dev/null || cp -a "$machine_cache/." "$cache/"
fi
echo "not a package: the test's own" >"$cache/kept-by-the-test"
find "$cache" -type f -printf '%P %i\n' | sort >"$work/cache-before"
# Not the check's: must outlive every check.
mkdir -p "$real/reelmark-check.$release.not-a-check"
echo "someone's" >"$real/reelmark-check.$release.not-a-check/notes"
echo "someone's" >"$real/other-file"

session=""
# The check's processes, by the session it was started in.
session_processes() {
  [[ -n $session ]] || return 0
  ps -eo pid=,sid= | awk -v sid="$session" '$2 == sid { print $1 }'
}
# Whatever happens, the machine is left as it was: nothing of a check runs.
leave_nothing() {
  local pid
  for pid in $(session_processes); do kill -KILL "$pid" 2>/dev/null || true; done
}
trap leave_nothing EXIT
fail_details() {
  [[ -f $work/check.log ]] && tail -n 20 "$work/check.log"
}

# Mounts anywhere whose place or source names the test's folder.
mounts_of_the_test() {
  findmnt -rn -o TARGET,SOURCE | grep -F "$work" || true
}

check_folders() {
  find "$real" -mindepth 1 -maxdepth 1 -name "reelmark-check.$release.*" ! -name '*.not-a-check' | sort
}

# start COMMAND: the check in a session of its own (its process group too).
start() {
  REELMARK_CHECK_COMMAND=$1 setsid bash "$tree/tools/release-check.sh" "$release" >"$work/check.log" 2>&1 &
  session=$!
}

# await CONDITION...: up to ten minutes, while the check still runs.
await() {
  local waited=0
  until "$@"; do
    kill -0 "$session" 2>/dev/null || fail "the check ended before $*"
    if grep -q "chroot made" "$work/check.log" && [[ -z $(check_folders) ]]; then
      fail "the check made its chroot somewhere else than its work folder $REELMARK_CHECK_WORKDIR"
    fi
    ((waited++ < 6000)) || fail "waited ten minutes for $*"
    sleep 0.1
  done
}

filling_the_chroot() {
  local folder
  folder=$(check_folders)
  [[ -n $folder && -d $folder/root/usr/bin ]]
}
running_in_the_chroot() {
  local pid
  for pid in $(session_processes); do
    [[ $(readlink "/proc/$pid/root" 2>/dev/null) == "$real"/* ]] && return 0
  done
  return 1
}

# After a kill: nothing runs, nothing is mounted, the cache is whole, and the
# folder left holds no mount; the folder an earlier check left is gone.
judge_killed() {
  local how=$1
  for _ in $(seq 1 100); do
    [[ -z $(session_processes) ]] && break
    sleep 0.1
  done
  [[ -z $(session_processes) ]] || fail "$how: still running 10 s later: $(session_processes | xargs)"
  [[ -z $(mounts_of_the_test) ]] || fail "$how: mounts left: $(mounts_of_the_test)"
  [[ -z $(findmnt -rn -o TARGET | grep -F "$real") ]] || fail "$how: mounts left in the work folder"
  local missing
  missing=$(comm -23 "$work/cache-before" <(find "$cache" -type f -printf '%P %i\n' | sort))
  [[ -z $missing ]] || fail "$how: the cache lost $(wc -l <<<"$missing") file(s): $(head -3 <<<"$missing" | xargs)"
  judge_earlier_removed "$how"
  (($(check_folders | wc -l) == 1)) || fail "$how: $(check_folders | wc -l) check folders left, expected 1"
  left=$(check_folders)
  echo "ok: $how: nothing runs, no mount, the cache whole, its folder left holding no mount"
}

left=""
# The check just run removed the folder the one before it left, and said so.
judge_earlier_removed() {
  [[ -z $left ]] && return 0
  [[ ! -e $left ]] || fail "$1: the folder an earlier check left is still there: $left"
  grep -q "removing $left, left by an earlier check" "$work/check.log" || fail "$1: the check did not say it removed $left"
}

started=$SECONDS
start 'sleep 600'
await filling_the_chroot
kill -KILL "$session"
judge_killed "SIGKILL to the top process during mmdebstrap"

start 'sleep 600'
await running_in_the_chroot
kill -KILL -- "-$session"
judge_killed "SIGKILL to the process group in the chroot"

# The chroot's mounts are there while the command runs, and the check passes.
start 'mountpoint -q /dev && mountpoint -q /sys && mountpoint -q /run && mountpoint -q /var/cache/apt/archives &&
  test -d "$XDG_RUNTIME_DIR" && test -f /src/tools/release-check.sh && test ! -e /src/build'
status=0
wait "$session" || status=$?
((status == 0)) || fail "the check failed (status $status)"
judge_earlier_removed "a passing check"
[[ -z $(check_folders) ]] || fail "check folders left after a passing check: $(check_folders | xargs)"
[[ -f $real/reelmark-check.$release.not-a-check/notes && -f $real/other-file ]] ||
  fail "the check deleted what it did not make"
[[ -z $(mounts_of_the_test) ]] || fail "mounts left after a passing check: $(mounts_of_the_test)"
[[ -f $cache/kept-by-the-test ]] || fail "the cache lost the test's file"
ls "$cache"/*.deb >/dev/null 2>&1 || fail "the cache holds no package after a check"
echo "ok: a passing check removed the folder left and its own, and nothing else"

# What this run downloaded warms the machine's cache (links, as it came).
if [[ -d $machine_cache ]]; then
  cp -aln "$cache/." "$machine_cache/" 2>/dev/null || true
  rm -f "$machine_cache/kept-by-the-test"
fi
echo "PASS: release-check killed twice and run once, in $((SECONDS - started)) s"
