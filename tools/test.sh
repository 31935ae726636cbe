#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Reelmark and runs every test (installing what it needs), stage by
# stage; with no stage named, all of them, as CI does:
#   checks        the SPDX lines, the house format, the README's paths
#   gcc           the build with warnings as errors, and every test of it
#   package       the Debian package as Debian's build machines make it, judged
#                 unpacked, then installed here by autopkgtest and tested there
#                 (and removed again, unless it was installed before)
#   reproducible  the package built again elsewhere and otherwise: same bytes
#   asan          clang with AddressSanitizer + UBSan, every test and a fuzz run
#   trixie        Debian 13 in a clean chroot: its set-up, gcc and package stages,
#                 after the check that such a check, killed, leaves no mount
# Usage: tools/test.sh [STAGE...]
set -euo pipefail
cd "$(dirname "$0")/.."
stages=("$@")
((${#stages[@]})) || stages=(checks gcc package reproducible asan trixie)
bash tools/setup.sh test

jobs=$(nproc)
reelmark_installed() {
  [[ $(dpkg-query -W -f='${Status}' reelmark 2>/dev/null) == "install ok installed" ]]
}
for stage in "${stages[@]}"; do
  started=$SECONDS
  echo "== stage $stage"
  case $stage in
    checks)
      bash tools/spdx-headers.sh --check
      bash tools/format.sh --check
      python3 tools/readme-paths.py
      ;;
    # The builds are CMakePresets.json's, so that maintainers reproduce them
    # with the same commands.
    gcc)
      cmake --preset ci
      cmake --build --preset ci -j "$jobs"
      ctest --preset ci -j "$jobs"
      ;;
    package)
      bash tools/package.sh
      bash tests/package/check_package.sh build/package/reelmark_*.deb build/package/check
      # autopkgtest's null server is this machine: the package is installed
      # here for its tests, and removed again unless it was installed before.
      installed_before=false
      reelmark_installed && installed_before=true
      status=0
      autopkgtest --output-dir build/package/autopkgtest build/package/reelmark_*.deb build/package/reelmark-*/ -- null ||
        status=$?
      if ! $installed_before && reelmark_installed; then
        dpkg --purge reelmark >/dev/null
      fi
      ((status == 0)) || exit "$status"
      ;;
    reproducible)
      [[ -f $(echo build/package/reelmark_*.deb) ]] || bash tools/package.sh
      bash tests/package/reproducible.sh build/package build/package-again
      ;;
    asan)
      cmake --preset asan
      cmake --build --preset asan -j "$jobs"
      ctest --preset asan -j "$jobs"
      ;;
    trixie)
      bash tests/tools/release_check_safety.sh build/release-check-safety trixie
      bash tools/release-check.sh trixie gcc package
      ;;
    *)
      echo "test.sh: no stage '$stage'" >&2
      exit 2
      ;;
  esac
  echo "== stage $stage passed in $((SECONDS - started)) s"
done
