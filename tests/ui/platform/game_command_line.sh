# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's command line as a player meets it: what each option prints and
# the exit status, with Qt's own options taken by Qt first.
set -u
source "$(dirname "$0")/../../kit/rigs/script.sh"
game=$1
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# Runs the game with the arguments given; its status in `status`.
run() {
  status=0
  LANG=C LANGUAGE= LC_ALL= QT_QPA_PLATFORM=offscreen timeout 20 "$game" "$@" >"$out" 2>"$err" || status=$?
}

run --help
[ "$status" = 0 ] || fail "--help exited $status: $(cat "$err")"
grep -q -- '--mute' "$out" && grep -q -- '--high-contrast' "$out" && grep -q -- '--version' "$out" ||
  fail "--help does not name every option: $(cat "$out")"

run -platform offscreen --version
[ "$status" = 0 ] || fail "-platform offscreen --version exited $status: $(cat "$err")"
grep -qx 'reelmark (Reelmark) [0-9][0-9.]*' "$out" || fail "--version printed: $(cat "$out")"

run --mute --loudly
[ "$status" = 2 ] || fail "an unknown option exited $status, not 2"
[ -s "$out" ] && fail "an unknown option printed on stdout: $(cat "$out")"
grep -q 'unknown option "--loudly"' "$err" || fail "the error does not name the option: $(cat "$err")"
grep -q '^Usage: reelmark ' "$err" || fail "no usage line on stderr: $(cat "$err")"

# No display at all, as on a build machine: the answers come all the same.
nodisplay() {
  status=0
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=C LANGUAGE= LC_ALL= timeout 20 "$game" "$@" \
    >"$out" 2>"$err" || status=$?
}
nodisplay --help
[ "$status" = 0 ] && grep -q -- '--mute' "$out" || fail "--help without a display exited $status: $(cat "$out" "$err")"
nodisplay -platform xcb --version
[ "$status" = 0 ] && grep -qx 'reelmark (Reelmark) [0-9][0-9.]*' "$out" ||
  fail "--version without a display exited $status: $(cat "$out" "$err")"
nodisplay --loudly
[ "$status" = 2 ] && grep -q '^Usage: reelmark ' "$err" ||
  fail "an unknown option without a display exited $status: $(cat "$err")"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= timeout 20 "$game" --help \
  >"$out" 2>"$err" || status=$?
[ "$status" = 0 ] && grep -q -- '--mute' "$out" && ! grep -q 'play without sound' "$out" ||
  fail "German --help without a display: $status $(cat "$out" "$err")"

status=0
LANG=de_DE.UTF-8 LANGUAGE= LC_ALL= QT_QPA_PLATFORM=offscreen timeout 20 "$game" --help >"$out" 2>"$err" || status=$?
[ "$status" = 0 ] || fail "German --help exited $status"
grep -q -- '--mute' "$out" && ! grep -q 'play without sound' "$out" || fail "--help in German is English: $(cat "$out")"
echo "PASS"
