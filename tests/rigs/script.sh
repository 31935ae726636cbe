# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: how a check fails, and the work folder each
# starts from.

# Ends the test with the message, after what `fail_details`, when a script
# defines it, has to add (the tail of a server's log, say).
fail() {
  echo "FAIL: $*" >&2
  if declare -F fail_details >/dev/null; then
    fail_details >&2 || true
  fi
  exit 1
}

# A test's work folder (its own, under the build tree), emptied and made again.
fresh_folder() {
  rm -rf "$1"
  mkdir -p "$1"
}
