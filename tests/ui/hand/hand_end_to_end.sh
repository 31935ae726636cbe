#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in an X server of its own, played as a player would: "Bet Max"
# and "Spin" clicked through the X server until a hand wins. ALSA's default
# device is routed to its file plugin, so the win sound's samples land in a
# file. Checks the screen (symbols in the grid, the winnings display), the
# samples, and that Quit ends the program with status 0. Before that, one hand
# is played under a burst of clicks on "Spin" and key presses, which the
# window system queues while the hand holds the game: the spin display must
# then show that exactly one hand was played.
#
# Usage: hand_end_to_end.sh <reelmark executable> <win.wav> <work folder>
# Run it under an X server, e.g. tests/kit/rigs/virtual_display.sh.
set -euo pipefail
source "$(dirname "$0")/../../kit/rigs/script.sh"

exe=$1
wave=$2
work=$3
fresh_folder "$work"
played="$work/played.raw"

# What the game plays is written to a file.
alsa_default_to_file "$work" "$played"

ALSA_CONFIG_PATH="$work/asound.conf" "$exe" >"$work/reelmark.log" 2>&1 &
game=$!
cleanup() {
  if kill -0 "$game" 2>/dev/null; then
    kill "$game" 2>/dev/null || true
  fi
}
trap cleanup EXIT

window=$(await_window '^Reelhall$') || fail "the window \"Reelhall\" did not appear"
xdotool windowfocus --sync "$window"
sleep 0.5

shot() {
  import -window "$window" "$work/$1.png"
}

# Pixels of one colour in a rectangle (w h x y) of a screenshot.
count_colour() {
  local picture=$1 colour=$2 w=$3 h=$4 x=$5 y=$6
  convert "$work/$picture.png" -crop "${w}x${h}+$((ox + x))+$((oy + y))" +repage txt:- | grep -c -i "$colour" || true
}

# Distinct colours inside a grid cell (inside its 2-px edge).
cell_colours() {
  local picture=$1 x=$2 y=$3
  convert "$work/$picture.png" -crop "37x37+$((ox + x + 2))+$((oy + y + 2))" +repage -format '%k' info:
}

shot start
# The client area is the window's blue (#0000FF) background, below the menu
# bar; its top-left pixel is the first blue one.
convert "$work/start.png" txt:"$work/start.txt"
first_blue=$(grep -m 1 -i '#0000FF' "$work/start.txt" | cut -d: -f1)
[[ -n "$first_blue" ]] || fail "no blue client area in the window"
ox=${first_blue%,*}
oy=${first_blue#*,}
echo "client area at $ox,$oy in the window"

click() {
  xdotool mousemove --window "$window" "$((ox + $1))" "$((oy + $2))" click 1
}

cells=("240 64" "288 64" "336 64" "240 112" "288 112" "336 112" "240 160" "288 160" "336 160")
for cell in "${cells[@]}"; do
  # shellcheck disable=SC2086
  [[ $(cell_colours start $cell) == 1 ]] || fail "cell at $cell is not empty before the first hand"
done
[[ $(count_colour start '#FF00FF' 177 25 152 264) == 0 ]] || fail "winnings caption shown before the first hand"

# What "Bet 1" (or "Bet Max") looks like now, as a checksum of its pixels.
button_look() {
  import -window "$window" "$work/look.png"
  convert "$work/look.png" -crop "105x65+$((ox + $1))+$((oy + 304))" +repage rgb:- | md5sum
}
bet1_look() { button_look 16; }
bet_max_look() { button_look 128; }

# Waits until a button ("Bet 1" unless named) no longer looks as it did when
# disabled: the hand has ended, after its win sound if any.
await_hand_end() {
  local disabled=$1 what=$2 look=${3:-bet1_look}
  for _ in $(seq 1 100); do
    [[ $($look) != "$disabled" ]] && return 0
    sleep 0.2
  done
  fail "$what did not end within 20 s"
}

# What the spin display shows now, as a checksum of its pixels.
spins_look() {
  import -window "$window" "$work/spins.png"
  convert "$work/spins.png" -crop "41x17+$((ox + 64))+$((oy + 280))" +repage rgb:- | md5sum
}

# One hand after New Game: the spin display then shows "1".
xdotool key --clearmodifiers ctrl+n
sleep 0.3
click 180 336
sleep 0.3
disabled=$(bet1_look)
click 320 336
await_hand_end "$disabled" "the first hand"
sleep 0.3
one_hand=$(spins_look)

# The same again, now with clicks on "Spin" and presses of Space and Enter
# (which would press the focused button) while the grid spins. None of them
# may start a hand: once this hand has ended, and time enough for another to
# have started and ended, the spin display still shows "1". A winning hand
# lets the queued input in while its sound plays and every button is
# disabled; a losing one enables "Spin" at once, so hands are played until a
# losing one has been tried. They stake 1 credit, on payline 1 alone, so that
# most of them lose (at 32 credits more than two in three hands win). "Bet Max"
# is disabled from that first credit until the hand has ended.
lost=0
for attempt in $(seq 1 12); do
  xdotool key --clearmodifiers ctrl+n
  sleep 0.3
  [[ $(spins_look) != "$one_hand" ]] || fail "New Game left the spin display as it was"
  : >"$played"
  click 68 336 # "Bet 1"
  sleep 0.3
  disabled=$(bet_max_look)
  # The click on "Spin" and the burst after it, from one xdotool: on a loaded
  # machine, a program started for each event takes longer than a hand.
  burst=(mousemove --window "$window" "$((ox + 320))" "$((oy + 336))" click 1 sleep 0.1)
  for _ in $(seq 1 5); do
    burst+=(click 1 key --clearmodifiers space Return sleep 0.1)
  done
  sent_from=$(date +%s%N)
  xdotool "${burst[@]}"
  burst_ms=$((($(date +%s%N) - sent_from) / 1000000))
  await_hand_end "$disabled" "hand $attempt under a burst of input" bet_max_look
  sleep 3
  # A hand lasts at least its two seconds of pauses from the click on "Spin".
  # On a loaded machine the burst may take longer than that to send, and
  # what arrives after the hand has ended rightly plays hands of its own: such
  # an attempt shows nothing either way.
  if ((burst_ms > 1900)); then
    echo "attempt $attempt: the burst took $burst_ms ms to send, longer than a hand is sure to last; not counted"
    await_hand_end "$disabled" "the hands after attempt $attempt" bet_max_look
    continue
  fi
  [[ $(bet_max_look) != "$disabled" ]] || fail "a hand is running after the burst of input in hand $attempt"
  [[ $(spins_look) == "$one_hand" ]] || fail "the burst of input in hand $attempt played more than one hand"
  if [[ ! -s "$played" ]]; then
    lost=$attempt
    break
  fi
done
((lost > 0)) || fail "no losing hand under a burst of input sent within the hand (12 attempts)"
echo "one hand played under a burst of queued input, each of $lost hands"
xdotool key --clearmodifiers ctrl+n
sleep 0.3
: >"$played"

won=0
for hand in $(seq 1 12); do
  # Six lost hands at a stake of 32 leave too little for "Bet Max": start again.
  if ((hand == 7)); then
    xdotool key --clearmodifiers ctrl+n
    sleep 0.3
  fi
  click 180 336 # "Bet Max", which disables "Bet 1" until the hand has ended
  sleep 0.3
  disabled=$(bet1_look)
  click 320 336 # "Spin"
  # Frames in phases 1, 5 and 9 (phase k runs from (k - 1) x 0.225 s after
  # the click), kept for whoever looks at a run.
  shots=()
  for phase in 1 5 9; do
    (sleep "$(((phase - 1) * 225 + 60))e-3" && shot "hand$hand-phase$phase") &
    shots+=($!)
  done
  wait "${shots[@]}"
  # Every hand ends with "Bet 1" enabled: after the win sound, if any.
  await_hand_end "$disabled" "hand $hand"
  if [[ -s "$played" ]]; then
    won=$hand
    break
  fi
done
((won > 0)) || fail "no hand won in 12 hands (or no sound reached the device)"
echo "hand $won won"
shot won

for cell in "${cells[@]}"; do
  # shellcheck disable=SC2086
  colours=$(cell_colours won $cell)
  ((colours > 2)) || fail "cell at $cell shows no symbol ($colours colours)"
done
caption=$(count_colour won '#FF00FF' 177 25 152 264)
value=$(count_colour won '#FFFFFF' 49 25 336 264)
((caption > 50)) || fail "the caption \"Winnings This Hand:\" is not shown ($caption magenta pixels)"
((value > 10)) || fail "the winnings value is not shown ($value white pixels)"

# The samples of the sound file's "data" chunk reached the device, in order.
offset=$(grep -obUa 'data' "$wave" | head -n 1 | cut -d: -f1)
size=$(od -An -t u4 -j $((offset + 4)) -N 4 "$wave" | tr -d ' ')
tail -c +$((offset + 9)) "$wave" | head -c "$size" >"$work/expected.raw"
played_size=$(stat -c %s "$played")
((played_size >= size)) || fail "the device got $played_size bytes of the $size in the sound"
cmp -n "$size" "$work/expected.raw" "$played" || fail "the device got other bytes than the sound's samples"
echo "the device got the $size bytes of the win sound"

xdotool key --clearmodifiers ctrl+q
await_end "$game" "Quit did not end the program"
((ended_status == 0)) || fail "the program ended with status $ended_status"
echo "PASS"
