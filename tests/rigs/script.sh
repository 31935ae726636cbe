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

# Gives the child `$1` five seconds to end, fails with `$2` if it is still
# running then, and leaves its exit status in `ended_status`.
await_end() {
  local pid=$1
  for _ in $(seq 1 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$pid" 2>/dev/null && fail "$2"
  ended_status=0
  wait "$pid" || ended_status=$?
}

# Writes <work>/asound.conf, an ALSA configuration whose default device writes
# what it plays, raw, to the file `$2` (through the null device's clock).
# The system's configuration goes on to load the user's and the packages' own
# files, which may define the default device too: a last hook loads ours again.
alsa_default_to_file() {
  local work=$1 file=$2
  printf '%s\n' 'pcm.!default {' '  type file' '  slave.pcm "null"' "  file \"$file\"" '  format "raw"' '}' \
    >"$work/default.conf"
  {
    echo '</usr/share/alsa/alsa.conf>'
    cat "$work/default.conf"
    printf '@hooks [\n  {\n    func load\n    files [ "%s" ]\n  }\n]\n' "$work/default.conf"
  } >"$work/asound.conf"
}
