#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (Xvfb, 1024 x 768 in true colour),
# as every test and script of ours that needs a display does.
#
# The server stays as it is when its last client leaves (-noreset): by default
# it then resets itself, and a client that connects meanwhile (the next program
# a test starts once the game has ended) is refused with "Can't open display".
#
# Usage: virtual_display.sh COMMAND [ARG...]
set -euo pipefail
exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" "$@"
