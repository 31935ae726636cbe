#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on an X server of its own (Xvfb, 1024 x 768 in true colour),
# as every test and script of ours that starts programs does: in a session of
# its own (private_session.sh), with its own home, runtime folder, session bus
# and processes, so that two runs at once, or a run beside the user's own
# desktop and screen reader, never meet.
#
# Usage: virtual_display.sh COMMAND [ARG...]
set -euo pipefail
exec bash "$(dirname "$0")/private_session.sh" "$@"
