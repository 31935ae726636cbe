#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command in a session of its own, as a login gives one to a user: a
# fresh home (its XDG config, data, cache and state folders in it), a runtime
# folder, a temporary folder, a D-Bus session bus, and an X server (Xvfb,
# 1024 x 768 in true colour) that chose its display number itself
# (-displayfd: a number taken by another server at the same moment is passed
# over, where xvfb-run -a checks for a free one and then starts). Nothing of
# the caller's session reaches the command: its servers' addresses and the
# desktop's name are replaced or cleared.
#
# Where the machine allows it, the command runs in PID and mount namespaces of
# its own and sees no process but its session's: Orca will not start while any
# process of the same user is called "orca" (pgrep -u <uid> -x orca), on
# whatever bus or display it runs, so a test's Orca would otherwise meet the
# user's own, or another run's. Elsewhere (no namespaces for this user) the
# rest holds, and REELMARK_SESSION_PROCESSES says "shared" instead of "own".
#
# When the command ends, however it ends, whatever it started ends, and the
# session's folder is removed; one whose rig was killed outright (SIGKILL) is
# removed by the next rig to start.
#
# The X server stays as it is when its last client leaves (-noreset): by
# default it then resets itself, and a client that connects meanwhile (the
# next program a test starts once the game has ended) is refused with "Can't
# open display". The bus starts nothing on demand: what a test meets on it is
# what the test started.
#
# Usage: private_session.sh COMMAND [ARG...]   (its exit status is the command's)
set -euo pipefail

rig=$0
marker=REELMARK_SESSION

# Inside: the session's folder is made and locked; start its servers, run the
# command, end everything it left.
inside() {
  local root=$1
  local log="$root/servers.log"
  shift
  fail_start() {
    echo "private_session.sh: $*" >&2
    tail -n 20 "$log" >&2 || true
    end_all
    exit 125
  }
  # Every process of the session carries the marker in its environment: in
  # namespaces of its own they are all there is; without, they are found so.
  end_all() {
    local pid others=()
    for pid in /proc/[0-9]*; do
      pid=${pid#/proc/}
      ((pid != $$ && pid != BASHPID)) || continue
      grep -qzxF "$marker=$root" "/proc/$pid/environ" 2>/dev/null && others+=("$pid")
    done
    ((${#others[@]})) || return 0
    kill -TERM "${others[@]}" 2>/dev/null || true
    for _ in $(seq 1 20); do
      kill -0 "${others[@]}" 2>/dev/null || return 0
      sleep 0.1
    done
    kill -KILL "${others[@]}" 2>/dev/null || true
  }

  export "$marker=$root"
  export HOME="$root/home"
  export XDG_CONFIG_HOME="$HOME/.config" XDG_DATA_HOME="$HOME/.local/share" XDG_CACHE_HOME="$HOME/.cache"
  export XDG_STATE_HOME="$HOME/.local/state" XDG_RUNTIME_DIR="$root/runtime" TMPDIR="$root/tmp"
  mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" "$XDG_STATE_HOME" "$TMPDIR"
  install -d -m 0700 "$XDG_RUNTIME_DIR"
  # The caller's servers and desktop: toolkits would reach them, or load that desktop's integration.
  unset DISPLAY WAYLAND_DISPLAY XAUTHORITY DBUS_SESSION_BUS_ADDRESS SESSION_MANAGER AT_SPI_BUS_ADDRESS \
    PULSE_SERVER PULSE_RUNTIME_PATH PIPEWIRE_REMOTE PIPEWIRE_RUNTIME_DIR \
    XDG_SESSION_ID XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION
  export XDG_SESSION_TYPE=x11

  # The server reads its cookie at start, whatever display an entry names;
  # the clients' entry names the display it chose.
  # Each server says on a FIFO when it is ready: the display it chose, the
  # bus's address. A server that ends first closes it, and the read ends.
  local cookie display address
  cookie=$(mcookie)
  touch "$root/server.xauth" "$root/xauthority"
  xauth -q -f "$root/server.xauth" add :0 . "$cookie"
  mkfifo "$root/display.fifo" "$root/bus.fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp -auth "$root/server.xauth" \
    3>"$root/display.fifo" >>"$log" 2>&1 &
  read -r -t 30 display <"$root/display.fifo" || true
  [[ $display =~ ^[0-9]+$ ]] || fail_start "the X server did not start"
  export DISPLAY=":$display" XAUTHORITY="$root/xauthority"
  xauth -q -f "$XAUTHORITY" add "$DISPLAY" . "$cookie"

  cat >"$root/bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:path=$XDG_RUNTIME_DIR/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOF
  dbus-daemon --config-file="$root/bus.conf" --nofork --nopidfile --print-address=3 3>"$root/bus.fifo" \
    >>"$log" 2>&1 &
  read -r -t 30 address <"$root/bus.fifo" || true
  [[ -n $address ]] || fail_start "the session bus did not start"
  export DBUS_SESSION_BUS_ADDRESS=$address

  local status=0
  "$@" || status=$?
  end_all
  exit "$status"
}

if [[ ${1:-} == --inside ]]; then
  shift
  inside "$@"
fi
(($#)) || {
  echo "usage: private_session.sh COMMAND [ARG...]" >&2
  exit 2
}

# Sessions whose rig was killed: unlocked, and older than a minute (a new one
# is locked the moment it is made).
base=${TMPDIR:-/tmp}
for old in "$base"/reelmark-session.*; do
  [[ -d $old && ! -L $old && -O $old && -n $(find "$old" -maxdepth 0 -mmin +1) ]] || continue
  flock -n "$old" true 2>/dev/null || continue
  rm -rf -- "$old"
done

root=$(mktemp -d "$base/reelmark-session.XXXXXX")
# Held by every process of the session, for as long as one runs.
exec {lock}<"$root"
flock -n "$lock"
trap 'rm -rf -- "$root"' EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
trap 'exit 129' HUP

namespaces=(--pid --mount --mount-proc --fork --kill-child)
((EUID == 0)) || namespaces+=(--map-current-user)
status=0
if unshare "${namespaces[@]}" true 2>/dev/null; then
  REELMARK_SESSION_PROCESSES=own unshare "${namespaces[@]}" bash "$rig" --inside "$root" "$@" || status=$?
else
  echo "private_session.sh: no PID namespace for this user here: the command sees every process of the user"
  REELMARK_SESSION_PROCESSES=shared bash "$rig" --inside "$root" "$@" || status=$?
fi
exit "$status"
