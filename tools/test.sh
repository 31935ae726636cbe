#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark and runs every test (installing what it needs): the main
# build with warnings as errors, then an AddressSanitizer + UBSan build with
# clang, which also runs the fuzz targets briefly.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh test
bash tools/spdx-headers.sh --check
bash tools/format.sh --check

jobs=$(nproc)

# The builds are CMakePresets.json's, so that maintainers reproduce them with
# the same commands.
cmake --preset ci
cmake --build --preset ci -j "$jobs"
ctest --preset ci -j "$jobs"

# The Debian package, built as Debian's build machines do (running its tests
# that need no display), judged unpacked, then installed on this machine by
# autopkgtest's null server and tested there; then built again elsewhere and
# otherwise, which must give the same bytes.
bash tools/package.sh
bash tests/package/check_package.sh build/package/reelmark_*.deb build/package/check
autopkgtest --output-dir build/package/autopkgtest build/package/reelmark_*.deb build/package/reelmark-*/ -- null
bash tests/package/reproducible.sh build/package build/package-again

cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"
