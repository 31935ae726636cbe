#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# An assistive tool's Press on the real AT-SPI bus: a bus of its own
# (at-spi-bus-launcher, which starts at-spi2-registryd) on the session bus of
# the test's own session, and the scripted game, which atspi_press_probe.py
# plays by the bus's Press alone, on buttons and menu items. A Press made
# while a hand spins, losing or winning, must change nothing; a Press after
# the hand works, and so does one on a menu item while the win sound plays.
# The win sound goes to a FIFO read at its byte rate, so it lasts as on a
# card. Everything it starts is ended however the test ends.
#
# Usage: press_during_hand.sh <ScriptedGame> <win.wav> <atspi_press_probe.py> <PacedFifoSink> <work folder>
# Run it in a session of its own, with an X server and a session bus:
#   tests/kit/rigs/virtual_display.sh press_during_hand.sh ...
set -euo pipefail
source "$(dirname "$0")/../../kit/rigs/script.sh"

exe=$1
wave=$2
probe=$3
sink=$4
work=$5
fresh_folder "$work"

launcher=/usr/libexec/at-spi-bus-launcher
python=/usr/bin/python3 # Debian's, which has pyatspi
for program in "$launcher" "$python" "$(command -v dbus-send || echo dbus-send)"; do
  [[ -x "$program" ]] || fail "$program is missing (tools/setup.sh test installs it)"
done
"$python" -c 'import pyatspi' 2>/dev/null || fail "python3-pyatspi is missing (tools/setup.sh test installs it)"
[[ -n "${DISPLAY:-}" ]] || fail "no X server: run under tests/kit/rigs/virtual_display.sh"
[[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ]] || fail "no session bus: run under tests/kit/rigs/virtual_display.sh"

# The win sound: the chime six times over, 3.6 s, time to act while it
# plays. The byte rate its FIFO is read at.
rate=$("$python" - "$wave" "$work/win.wav" <<'EOF'
import sys
import wave
with wave.open(sys.argv[1]) as chime:
    params = chime.getparams()
    samples = chime.readframes(params.nframes)
with wave.open(sys.argv[2], "wb") as long_win:
    long_win.setparams(params)
    long_win.writeframes(samples * 6)
print(params.framerate * params.nchannels * params.sampwidth)
EOF
)
card="$work/card.fifo"
alsa_default_to_file "$work" "$card"

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null || true
  done
  for pid in "${pids[@]}"; do
    for _ in $(seq 1 50); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

"$sink" "$card" "$rate" >"$work/sink.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 50); do
  [[ -p "$card" ]] && break
  sleep 0.1
done
[[ -p "$card" ]] || fail "the FIFO sound card did not start: $(cat "$work/sink.log")"

"$launcher" --launch-immediately >"$work/bus-launcher.log" 2>&1 &
pids+=($!)
bus=""
for _ in $(seq 1 100); do
  bus=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    2>/dev/null || true)
  [[ -n "$bus" ]] && break
  sleep 0.1
done
[[ -n "$bus" ]] || fail "the AT-SPI bus did not start: $(cat "$work/bus-launcher.log")"
dbus-send --session --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
  string:org.a11y.Status string:IsEnabled variant:boolean:true

# A grid that pays nothing, then two wins on the middle row of Bells, then
# nothing again.
env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  ALSA_CONFIG_PATH="$work/asound.conf" "$exe" "$work/win.wav" 124631246 666124243 666124243 124631246 \
  >"$work/game.log" 2>&1 &
pids+=($!)

status=0
env -u PYTHONPATH -u PYTHONHOME "$python" "$probe" "$(basename "$exe")" || status=$?
if ((status != 0)); then
  echo "--- game log:" >&2
  cat "$work/game.log" >&2
  exit "$status"
fi
echo "PASS"
