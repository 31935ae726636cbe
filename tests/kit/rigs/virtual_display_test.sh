#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The tests' X server stays as it is when its last client leaves: a property
# that one client sets on the root window is still there for the next. A
# server that reset itself in between would have dropped it, and would have
# refused a client that connected during the reset.
#
# Usage: virtual_display_test.sh <virtual_display.sh>
set -euo pipefail
source "$(dirname "$0")/script.sh"

if [[ ${1:-} != --inside ]]; then
  exec bash "$1" bash "$0" --inside
fi
[[ -n "${DISPLAY:-}" ]] || fail "no X server"
xprop -root -f REELMARK_TEST_MARK 8s -set REELMARK_TEST_MARK kept
# xprop has ended and nothing else is connected: the moment a reset would come.
sleep 0.5
value=$(xprop -root REELMARK_TEST_MARK)
[[ $value == 'REELMARK_TEST_MARK(STRING) = "kept"' ]] || fail "the server reset after its last client: $value"
echo PASS
