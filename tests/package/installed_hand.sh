#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# This build installed into a folder of its own (DESTDIR), and the installed
# game played through a winning hand: it must find its installed win sound.
#
# Usage: installed_hand.sh <build folder> <installed game> <installed win.wav> <work folder>
# The two installed paths are the absolute install paths, found under the work
# folder's root/. Run it under an X server, as hand_end_to_end.sh.
set -euo pipefail
source "$(dirname "$0")/../kit/rigs/script.sh"

build=$1
game=$2
wave=$3
work=$4
fresh_folder "$work"
DESTDIR="$work/root" cmake --install "$build" >"$work/install.log"
exec bash "$(dirname "$0")/../ui/hand/hand_end_to_end.sh" "$work/root$game" "$work/root$wave" "$work/hand"
