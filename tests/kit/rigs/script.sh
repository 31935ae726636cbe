# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts: how a check fails, the work folder each starts
# from, and the parts of a session they start: an ALSA default that writes to
# a file, the AT-SPI bus, processes ended with the script.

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

# Ends the processes given when the script ends, however it ends: each is
# sent SIGTERM and waited for, the last given first.
end_at_exit() {
  ((${#at_exit_pids[@]})) || trap end_processes_at_exit EXIT
  at_exit_pids=("$@" "${at_exit_pids[@]}")
}
at_exit_pids=()
end_processes_at_exit() {
  local pid
  for pid in "${at_exit_pids[@]}"; do
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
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

# Prints the id of the first visible window whose name matches `$1` (a regular
# expression, as xdotool takes it) once there is one, waiting up to `$2`
# seconds (20 by default); returns 1 when none appears. A search that fails is
# tried again, not believed: xdotool gives up the whole search when a window it
# walks past (another program's, just closing) vanishes under it ("BadWindow").
await_window() {
  local name=$1 seconds=${2:-20} window
  for _ in $(seq 1 $((seconds * 10))); do
    window=$(xdotool search --onlyvisible --name "$name" 2>/dev/null | head -n 1) || true
    if [[ -n $window ]]; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  return 1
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

# Starts the session's AT-SPI bus (at-spi-bus-launcher, which starts
# at-spi2-registryd; its log in <work>/bus-launcher.log) and says on the
# session bus that assistive tools are on, as a desktop does while a screen
# reader runs. The launcher's process id is left in `atspi_launcher`.
atspi_bus_start() {
  local work=$1
  /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus-launcher.log" 2>&1 &
  atspi_launcher=$!
  for _ in $(seq 1 100); do
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
      >/dev/null 2>&1 && break
    sleep 0.1
  done
  dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:IsEnabled variant:boolean:true ||
    fail "the AT-SPI bus did not start: $(cat "$work/bus-launcher.log")"
}
