#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Reelmark needs to build, run and test, when any
# is missing. Safe to run again: it does nothing when all are there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  clang libclang-rt-14-dev
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins libgl-dev
  libasound2-dev libasound2-data
  pipewire pipewire-bin wireplumber pipewire-pulse pipewire-alsa pulseaudio-utils dbus-daemon
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev python3
  xvfb xauth xdotool x11-utils imagemagick
  time bc
  fonts-liberation2 fonts-dejavu-core
  debhelper lintian desktop-file-utils appstream librsvg2-bin qt6-wayland weston
)

sudo_cmd=()
if [[ $(id -u) -ne 0 ]]; then
  sudo_cmd=(sudo)
fi

# pipewire-alsa (for the sound server tests) would link itself into
# /etc/alsa/conf.d as the machine's ALSA default, changing the device of every
# other program and test: dpkg leaves that folder out of every install. Tests
# route ALSA per process instead.
alsa_exclude=/etc/dpkg/dpkg.cfg.d/reelmark-no-alsa-default
if [[ ! -f $alsa_exclude ]]; then
  echo 'path-exclude=/etc/alsa/conf.d/*' | "${sudo_cmd[@]}" tee "$alsa_exclude" >/dev/null
fi

check_alsa_default() {
  if compgen -G '/etc/alsa/conf.d/*pipewire*' >/dev/null; then
    echo "setup: /etc/alsa/conf.d links PipeWire as the machine's ALSA default; remove those links" >&2
    exit 1
  fi
}

missing=()
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$package")
done

if ((${#missing[@]} == 0)); then
  check_alsa_default
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
check_alsa_default
