#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Reelmark needs, when any is missing. Safe to run
# again: it does nothing when all are there.
# Usage: tools/setup.sh [play|package|test]   (default: test, which needs all)
#   play     build and run the game
#   package  also build the Debian package
#   test     also build and run every test
set -euo pipefail
role=${1:-test}

play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev
  libasound2-dev libasound2-data
  nlohmann-json3-dev librsvg2-bin
  fonts-liberation2 fonts-dejavu-core
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
)
# The package build runs the tests that need no display: their build
# dependencies too. devscripts and equivs give mk-build-deps.
package=(debhelper libgtest-dev python3 devscripts equivs)
test=(
  git clang clang-format libclang-rt-14-dev
  googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick time bc
  lintian desktop-file-utils appstream weston
  at-spi2-core python3-pyatspi dbus-daemon dbus-bin openbox orca
  autopkgtest faketime diffoscope-minimal
)
# The sound server the tests start privately, with the ALSA plugin that routes
# a program's ALSA "default" to it.
sound_server=(pipewire pipewire-bin wireplumber pipewire-pulse pipewire-alsa pulseaudio-utils dbus-daemon)

case $role in
  play) wanted=("${play[@]}") ;;
  package) wanted=("${play[@]}" "${package[@]}") ;;
  test) wanted=("${play[@]}" "${package[@]}" "${test[@]}") ;;
  *) echo "usage: tools/setup.sh [play|package|test]" >&2; exit 2 ;;
esac

missing_of() {
  local package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || echo "$package"
  done
}

mapfile -t missing < <(missing_of "${wanted[@]}")
missing_server=()
if [[ $role == test ]]; then
  mapfile -t missing_server < <(missing_of "${sound_server[@]}")
fi
if ((${#missing[@]} + ${#missing_server[@]} == 0)); then
  exit 0
fi

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
install=("${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends)
echo "Installing: ${missing[*]} ${missing_server[*]}"
"${sudo_cmd[@]}" apt-get update -qq
if ((${#missing[@]} > 0)); then
  "${install[@]}" "${missing[@]}" >/dev/null
fi
if ((${#missing_server[@]} > 0)); then
  # Installed for the tests alone, pipewire-alsa must not link itself into
  # /etc/alsa/conf.d as the machine's ALSA default: that would move the sound of
  # every program here. The tests route ALSA per process instead.
  "${install[@]}" -o 'DPkg::Options::=--path-exclude=/etc/alsa/conf.d/*' "${missing_server[@]}" >/dev/null
fi
