#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor of its own (a headless Weston), with no X
# display at all, so it cannot fall back to X11: its window must reach the
# compositor as a toplevel with the game's title and application id, be drawn,
# and the game must stay up until it is stopped.
#
# Usage: wayland_smoke.sh <reelmark executable> <work folder>
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

exe=$1
work=$2
rm -rf "$work"
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
log="$work/wayland.log"

# What the game printed: the compositor's own lines start with "[".
fail_details() {
  [[ -f "$log" ]] && grep -v '^\[' "$log" | head -n 20
}

export XDG_RUNTIME_DIR="$work/runtime"
unset DISPLAY
socket=reelmark-test
weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
game=
cleanup() {
  [[ -n "$game" ]] && kill "$game" 2>/dev/null || true
  kill "$compositor" 2>/dev/null || true
}
trap cleanup EXIT

for _ in $(seq 1 100); do
  [[ -S "$XDG_RUNTIME_DIR/$socket" ]] && break
  sleep 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$socket" ]] || fail "Weston did not start: $(tail -n 5 "$work/weston.log")"

# The protocol log shows what the game asked of the compositor and what it
# answered.
QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY="$socket" WAYLAND_DEBUG=client "$exe" >"$log" 2>&1 &
game=$!

# A toplevel that the compositor configured, then a buffer attached to it.
shown=0
for _ in $(seq 1 200); do
  kill -0 "$game" 2>/dev/null || fail "the game ended before its window was shown"
  # Debian 13's libwayland logs an object as xdg_toplevel#16, Debian 12's as xdg_toplevel@16.
  if grep -q 'xdg_toplevel[@#][0-9]*\.configure(' "$log" && grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer' "$log"; then
    shown=1
    break
  fi
  sleep 0.1
done
((shown)) || fail "no window was configured and drawn on the compositor within 20 s"
grep -q 'xdg_toplevel[@#][0-9]*\.set_title("Reelhall")' "$log" || fail "the toplevel has not the title \"Reelhall\""
grep -q 'xdg_toplevel[@#][0-9]*\.set_app_id("io\.github\.reelmark\.Reelmark")' "$log" \
  || fail "the toplevel has not the application id io.github.reelmark.Reelmark"
echo "the window is on the compositor"

# Up for three seconds more, then it ends when asked to.
sleep 3
kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
kill -TERM "$game"
await_end "$game" "the game did not end on SIGTERM"
game=
((ended_status == 128 + 15)) || fail "the game ended with status $ended_status, not by SIGTERM"
echo "PASS"
