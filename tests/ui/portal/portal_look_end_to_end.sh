#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game in a session of its own, whose D-Bus session bus has a fake
# settings portal (tests/kit/fakes/fake_settings_portal.py): the window takes the
# high-contrast look when the portal says so (Debian 13's portal and Debian
# 12's), keeps the design's when it says not, is missing,
# slow or answers with another type, follows a change between hands, and
# keeps its look through a hand when the change comes during one. Each case
# reads the window's pixels: the client area's background (the design's blue,
# or black) and the indicators' fill and pips.
#
# Usage: portal_look_end_to_end.sh <reelmark executable> <fake portal> <work folder>
# Run it in a session of its own, e.g. tests/kit/rigs/virtual_display.sh.
set -euo pipefail
source "$(dirname "$0")/../../kit/rigs/script.sh"

exe=$1
portal=$2
work=$3
fresh_folder "$work"

Blue='#0000FF'
Black='#000000'
White='#FFFFFF'
Grey='#C0C0C0'

# The session's own bus (tests/kit/rigs/private_session.sh), which starts nothing
# on demand: no portal answers on it but the fake.
address=${DBUS_SESSION_BUS_ADDRESS:-}
[[ -n "$address" ]] || fail "no session bus: run under tests/kit/rigs/virtual_display.sh"
portal_pid=
game=
cleanup() {
  for pid in $game $portal_pid; do
    kill "$pid" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Win sounds go to ALSA's null device through the file plugin, as no sound card is there.
alsa_default_to_file "$work" /dev/null

start_portal() {
  rm -f "$work/ready"
  DBUS_SESSION_BUS_ADDRESS=$address /usr/bin/python3 "$portal" --ready "$work/ready" "$@" >>"$work/portal.log" 2>&1 &
  portal_pid=$!
  for _ in $(seq 1 50); do
    [[ -e "$work/ready" ]] && return 0
    sleep 0.1
  done
  fail "the fake portal did not start"
}

stop_portal() {
  kill "$portal_pid" 2>/dev/null || true
  wait "$portal_pid" 2>/dev/null || true
  portal_pid=
}

set_setting() {
  DBUS_SESSION_BUS_ADDRESS=$address dbus-send --session --print-reply --dest=org.freedesktop.portal.Desktop \
    --type=method_call /org/freedesktop/portal/desktop io.github.reelmark.FakePortal.Set \
    "string:$1" "string:$2" "variant:$3" >/dev/null
}

# Starts the game (arguments are the game's) with the log of reelmark.desktop
# switched on, and waits for its window.
start_game() {
  log="$work/$case.log"
  QT_LOGGING_RULES="reelmark.desktop.debug=true" DBUS_SESSION_BUS_ADDRESS=${bus_address-$address} \
    ALSA_CONFIG_PATH="$work/asound.conf" "$exe" "$@" >"$log" 2>&1 &
  game=$!
  window=$(await_window '^Reelhall$') || fail "$case: the window \"Reelhall\" did not appear"
  xdotool windowfocus --sync "$window" || true
  sleep 0.5
}

quit_game() {
  xdotool windowfocus --sync "$window" 2>/dev/null || true
  xdotool key --clearmodifiers ctrl+q
  await_end "$game" "$case: the game did not end after Quit"
  game=
  [[ $ended_status == 0 ]] || fail "$case: the game ended with status $ended_status"
}

# The client area lies below the menu bar, at the bottom of the window (no frame under Xvfb).
shot() {
  import -window "$window" "$work/$case-$1.png"
  local height
  height=$(identify -format '%h' "$work/$case-$1.png")
  oy=$((height - 382))
  picture="$work/$case-$1.png"
}

# The colour of client pixel (x, y) of the last shot, as #RRGGBB.
colour_at() {
  convert "$picture" -crop "1x1+$1+$((oy + $2))" +repage -depth 8 txt:- | tail -n 1 | grep -o '#[0-9A-F]\{6\}'
}

expect_colour() {
  local what=$1 x=$2 y=$3 want=$4 got
  got=$(colour_at "$x" "$y")
  [[ $got == "$want" ]] || fail "$case: $what at $x,$y is $got, not $want"
}

# The design's look, or the high-contrast one, in the last shot: the client's
# background beside the credits' caption, and payline 5's indicator, which
# starts in the window's white in the design and as "no stake" in high contrast.
expect_look() {
  if [[ $1 == design ]]; then
    expect_colour "the background" 8 250 "$Blue"
    expect_colour "payline 5's indicator" 178 236 "$White"
  else
    expect_colour "the background" 8 250 "$Black"
    expect_colour "payline 5's indicator" 178 236 "$Grey"
  fi
}

desktop_lines() {
  grep -c '^reelmark.desktop: ' "$log" || true
}

expect_one_line() {
  local want=$1 lines
  lines=$(desktop_lines)
  [[ $lines == 1 ]] || fail "$case: $lines lines of reelmark.desktop, not one: $(cat "$log")"
  grep -q "$want" "$log" || fail "$case: the log does not say \"$want\": $(cat "$log")"
}

expect_no_box() {
  if xdotool search --onlyvisible --name '^Reelmark$' >/dev/null 2>&1; then
    fail "$case: a message box is shown"
  fi
}

click() {
  xdotool mousemove --window "$window" "$1" "$((oy + $2))" click 1
}

echo "case: Debian 13's portal asks for high contrast"
case=contrast-on
start_portal --portal 13 --set org.freedesktop.appearance contrast u 1
start_game
shot start
expect_look high-contrast
# "Bet 1": one credit on payline 1, shown by one pip in its indicator's top-left corner.
click 60 336
sleep 0.5
shot bet
expect_colour "payline 1's pip" 190 126 "$Black"
expect_colour "payline 1's fill beside its pip" 186 132 "$White"
[[ $(desktop_lines) == 0 ]] || fail "$case: the log has lines: $(cat "$log")"
quit_game
stop_portal

echo "case: Debian 13's portal asks for no high contrast"
case=contrast-off
start_portal --portal 13 --set org.freedesktop.appearance contrast u 0 \
  --set org.gnome.desktop.a11y.interface high-contrast b true
start_game
shot start
expect_look design
quit_game
stop_portal

echo "case: Debian 12's portal: GNOME's key through Read, two variants around the value"
case=debian12
start_portal --portal 12 --set org.gnome.desktop.a11y.interface high-contrast b true
start_game
shot start
expect_look high-contrast
[[ $(desktop_lines) == 0 ]] || fail "$case: the double variant was taken as an error: $(cat "$log")"
quit_game
stop_portal

echo "case: the setting changes between hands, and during one"
case=changed
start_portal --portal 13 --set org.freedesktop.appearance contrast u 0
start_game
shot start
expect_look design
click 180 336 # Bet Max
sleep 0.3
click 320 336 # Spin
sleep 4
set_setting org.freedesktop.appearance contrast uint32:1
sleep 0.5
shot between-hands
expect_colour "the background half a second after the change" 8 250 "$Black"
click 320 336 # Spin: the last stake again
sleep 0.3
set_setting org.freedesktop.appearance contrast uint32:0
sleep 0.5
shot during-hand
expect_colour "the background during the hand" 8 250 "$Black"
sleep 4
shot after-hand
expect_colour "the background after the hand" 8 250 "$Blue"
quit_game
stop_portal

echo "case: no portal on the bus"
case=missing
start_game
shot start
expect_look design
expect_one_line "ServiceUnknown"
expect_no_box
quit_game

echo "case: no session bus at all"
case=no-bus
bus_address="unix:path=$work/no-bus-here"
start_game
unset bus_address
shot start
expect_look design
expect_one_line "no session bus"
expect_no_box
quit_game

echo "case: a slow portal, which answers after three seconds"
case=slow
start_portal --portal 13 --delay 3 --set org.freedesktop.appearance contrast u 1
start_game
shot start
expect_look design
expect_one_line "has not answered within 200 ms"
expect_no_box
sleep 3.5
shot answered
expect_look high-contrast
quit_game
stop_portal

echo "case: an answer of another type"
case=malformed
start_portal --portal 13 --set org.freedesktop.appearance contrast s high
start_game
shot start
expect_look design
expect_one_line "expected an unsigned integer, got QString"
expect_no_box
quit_game
stop_portal

echo "case: --high-contrast on a desktop that says nothing"
case=option
start_portal --portal 12
start_game --high-contrast
shot start
expect_look high-contrast
quit_game
stop_portal

echo "all cases passed"
