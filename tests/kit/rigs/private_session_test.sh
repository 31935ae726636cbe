#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests' sessions keep to themselves: four at once each get an X server,
# a session bus, a home and a runtime folder of their own, none of the
# caller's; Orca's check for another Orca (any process of the user called
# "orca") finds none of those outside; the command's exit status comes back;
# and at the end nothing of a session is left, neither processes nor its
# folder, and a session killed outright is removed by the next one.
#
# Usage: private_session_test.sh <private_session.sh> <work folder>
set -euo pipefail
source "$(dirname "$0")/script.sh"

rig=$1
work=$2
fresh_folder "$work"
# The sessions' folders go here: short, as a socket's path must be.
base=$(mktemp -d "${TMPDIR:-/tmp}/reelmark-rig-test.XXXXXX")
export TMPDIR=$base

# What a session sees, written to <work>/<name>.seen: its variables, the
# display's and bus's answers, and the processes called "orca".
cat >"$work/look.sh" <<'EOF'
set -eu
out=$1
{
  echo "session=$REELMARK_SESSION"
  echo "processes=$REELMARK_SESSION_PROCESSES"
  for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TMPDIR XAUTHORITY; do
    echo "$name=${!name}"
  done
  echo "DISPLAY=$DISPLAY"
  echo "bus=$DBUS_SESSION_BUS_ADDRESS"
  echo "caller=${WAYLAND_DISPLAY:-}${SESSION_MANAGER:-}${AT_SPI_BUS_ADDRESS:-}${XDG_CURRENT_DESKTOP:-}"
  echo "runtime_mode=$(stat -c %a "$XDG_RUNTIME_DIR")"
  xdpyinfo >/dev/null && echo "display=answers"
  echo "bus_id=$(dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetId | tr -d ' ')"
  echo "orcas=$(pgrep -u "$(id -u)" -x orca | wc -l)"
} >"$out"
# Keeps the display and the bus up until all four have looked.
for _ in $(seq 1 300); do
  [[ $(find "$(dirname "$out")" -maxdepth 1 -name '*.seen' | wc -l) == 4 ]] && break
  sleep 0.1
done
EOF

# A process of the user's called "orca", as the user's own screen reader is.
ln -s "$(command -v sleep)" "$work/orca"
"$work/orca" 120 &
users_orca=$!
sessions=()
# A process and everything it started, the last started first.
tree() {
  local child
  for child in $(pgrep -P "$1"); do
    tree "$child"
  done
  echo "$1"
}
cleanup() {
  local pid
  for pid in "$users_orca" "${sessions[@]}"; do
    kill $(tree "$pid") 2>/dev/null || true
  done
  wait
  rm -rf "$base"
}
trap cleanup EXIT

for n in 1 2 3 4; do
  WAYLAND_DISPLAY=wayland-0 SESSION_MANAGER=local/here:/tmp/.ICE-unix/1 AT_SPI_BUS_ADDRESS=unix:path=/nowhere \
    XDG_CURRENT_DESKTOP=GNOME DBUS_SESSION_BUS_ADDRESS=unix:path=/nowhere DISPLAY=:999 \
    bash "$rig" bash "$work/look.sh" "$work/$n.seen" >"$work/$n.log" 2>&1 &
  sessions+=($!)
done
for n in 1 2 3 4; do
  wait "${sessions[n - 1]}" || fail "session $n failed: $(cat "$work/$n.log")"
done
sessions=()

value() { sed -n "s/^$2=//p" "$work/$1.seen" | head -n 1; }
for n in 1 2 3 4; do
  seen="$work/$n.seen"
  root=$(value "$n" session)
  [[ $root == "$base"/reelmark-session.* ]] || fail "session $n lives in \"$root\", not in TMPDIR"
  for name in HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR TMPDIR XAUTHORITY; do
    [[ $(value "$n" "$name") == "$root"/* ]] || fail "session $n: $name is $(value "$n" "$name"), outside its folder"
  done
  [[ $(value "$n" bus) == "unix:path=$root/"* ]] || fail "session $n: its bus is $(value "$n" bus)"
  [[ $(value "$n" DISPLAY) != :999 ]] || fail "session $n runs on the caller's display"
  [[ -z $(value "$n" caller) ]] || fail "session $n sees the caller's session: $(value "$n" caller)"
  [[ $(value "$n" runtime_mode) == 700 ]] || fail "session $n: its runtime folder has mode $(value "$n" runtime_mode)"
  grep -qx 'display=answers' "$seen" || fail "session $n: its X server did not answer: $(cat "$work/$n.log")"
  if [[ $(value "$n" processes) == own ]]; then
    [[ $(value "$n" orcas) == 0 ]] || fail "session $n sees the user's Orca: $(value "$n" orcas) processes called orca"
  else
    echo "session $n shares the user's processes here (no PID namespace): Orca's check not held"
  fi
  [[ ! -e $root ]] || fail "session $n left its folder $root"
done
distinct() { for n in 1 2 3 4; do value "$n" "$1"; done | sort -u | grep -c .; }
(($(distinct DISPLAY) == 4)) || fail "four sessions at once got $(distinct DISPLAY) displays"
(($(distinct bus_id) == 4)) || fail "four sessions at once got $(distinct bus_id) buses"
echo "four sessions at once: four displays, buses, homes and runtime folders, none left behind"

# The command's status comes back; what it left running ends with it.
ln -s "$(command -v sleep)" "$work/left-behind"
status=0
bash "$rig" bash -c 'setsid "$0" 300 </dev/null >/dev/null 2>&1 & echo "$REELMARK_SESSION" >"$1"; exit 7' \
  "$work/left-behind" "$work/left.root" >"$work/left.log" 2>&1 || status=$?
((status == 7)) || fail "the rig ended with status $status, not the command's 7: $(cat "$work/left.log")"
left=$(pgrep -f "^$work/left-behind" || true)
[[ -z $left ]] || fail "a process the command left behind still runs: $left"
[[ ! -e $(cat "$work/left.root") ]] || fail "the session's folder is still there"
echo "the command's status came back, and what it left running ended with it"

# A session killed outright, as a test's time-out kills it, leaves its folder;
# the next session removes it once it is a minute old, but not the folder of
# one that still runs, however old.
bash "$rig" bash -c 'echo "$REELMARK_SESSION" >"$0"; sleep 300' "$work/killed.root" >"$work/killed.log" 2>&1 &
killed=$!
bash "$rig" bash -c 'echo "$REELMARK_SESSION" >"$0"; sleep 300' "$work/running.root" >"$work/running.log" 2>&1 &
running=$!
sessions=("$running")
for _ in $(seq 1 100); do
  [[ -s $work/killed.root && -s $work/running.root ]] && break
  sleep 0.1
done
[[ -s $work/killed.root && -s $work/running.root ]] || fail "the sessions did not start"
kill -KILL $(tree "$killed")
wait "$killed" 2>/dev/null || true
for _ in $(seq 1 50); do
  [[ -z $(pgrep -f "$(cat "$work/killed.root")") ]] && break
  sleep 0.1
done
[[ -d $(cat "$work/killed.root") ]] || fail "the killed session's folder is gone at once: nothing to remove"
touch -d '2 minutes ago' "$(cat "$work/killed.root")" "$(cat "$work/running.root")"
bash "$rig" true || fail "a session after the killed one failed"
[[ ! -e $(cat "$work/killed.root") ]] || fail "the next session left the killed session's folder"
[[ -d $(cat "$work/running.root") ]] || fail "the next session removed the folder of one still running"
echo "a session killed outright was removed by the next, one still running was left alone"
echo PASS
