#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests find their window while other windows open and close around it:
# await_window tries a search again where xdotool's own gave up on a window
# that vanished under it ("BadWindow"), which failed a test now and then as
# it looked for the game beside another program's closing windows.
#
# Usage: await_window_test.sh <virtual_display.sh>
set -euo pipefail
source "$(dirname "$0")/script.sh"

if [[ ${1:-} != --inside ]]; then
  exec bash "$1" bash "$0" --inside
fi
xmessage -title 'Kept window' kept 2>/dev/null &
end_at_exit $!
await_window '^Kept window$' >/dev/null || fail "the window that stays did not appear"
# Windows that each live a few milliseconds, one after the other.
(
  while true; do
    xmessage -timeout 1 churn 2>/dev/null &
    sleep 0.02
    kill $! 2>/dev/null || true
  done
) &
end_at_exit $!
rounds=80
for round in $(seq 1 "$rounds"); do
  await_window '^Kept window$' 5 >/dev/null || fail "round $round of $rounds: the window that stays was not found"
done
echo "PASS: found $rounds times among closing windows"
