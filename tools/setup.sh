#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Reelmark contributors
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages Reelmark needs, when any is missing. Safe to run
# again: it does nothing when all are there.
# Usage: tools/setup.sh [play|package|test|chroot]   (default: test)
#   play     build and run the game
#   package  also build the Debian package
#   test     also build and run every test, on this release and in a chroot
#            of another (tools/release-check.sh)
#   chroot   only what makes that chroot
set -euo pipefail
role=${1:-test}

play=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 qt6-qpa-plugins qt6-wayland libgl-dev
  libasound2-dev libasound2-data
  nlohmann-json3-dev librsvg2-bin libunistring-dev
  fonts-liberation2 fonts-dejavu-core
  fonts-wqy-microhei
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n gettext
  libglib2.0-dev yelp-tools itstool appstream
)
# The package build runs the tests that need no display: their build
# dependencies too. devscripts and equivs give mk-build-deps.
package=(debhelper libgtest-dev python3 devscripts equivs)
# clang's sanitizer and fuzzer runtime is versioned like the clang that the
# release's "clang" stands for: it is found from that (clang_runtime below).
# llvm gives llvm-symbolizer, without which the sanitizers name no function
# and the leak suppressions, written by function, match nothing.
test=(
  git clang clang-format llvm
  googletest libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick time bc procps
  lintian desktop-file-utils weston yelp
  at-spi2-core python3-pyatspi python3-gi dbus-daemon dbus-bin openbox orca
  autopkgtest faketime diffoscope-minimal
  libfuse3-dev fuse3
)
# Another Debian release's chroot, for tools/release-check.sh.
chroot=(mmdebstrap)
# The sound server the tests start privately, with the ALSA plugin that routes
# a program's ALSA "default" to it.
sound_server=(pipewire pipewire-bin wireplumber pipewire-pulse pipewire-alsa pulseaudio-utils dbus-daemon)

case $role in
  play) wanted=("${play[@]}") ;;
  package) wanted=("${play[@]}" "${package[@]}") ;;
  test) wanted=("${play[@]}" "${package[@]}" "${test[@]}" "${chroot[@]}") ;;
  chroot) wanted=("${chroot[@]}") ;;
  *) echo "usage: tools/setup.sh [play|package|test|chroot]" >&2; exit 2 ;;
esac

missing_of() {
  local package status
  for package in "$@"; do
    status=$(dpkg-query -W -f='${Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || echo "$package"
  done
}

# The runtime package of the clang that "clang" installs here (clang-14 on
# Debian 12, clang-19 on 13); empty while the package lists know no clang.
clang_runtime() {
  local depends
  depends=$(dpkg-query -W -f='${Depends}' clang 2>/dev/null || apt-cache depends clang 2>/dev/null || true)
  if [[ $depends =~ clang-([0-9]+) ]]; then
    echo "libclang-rt-${BASH_REMATCH[1]}-dev"
  fi
}

mapfile -t missing < <(missing_of "${wanted[@]}")
missing_server=()
runtime=""
if [[ $role == test ]]; then
  mapfile -t missing_server < <(missing_of "${sound_server[@]}")
  runtime=$(clang_runtime)
  # Unknown until the package lists are read: asked for after the update.
  [[ -n $runtime ]] && mapfile -t -O "${#missing[@]}" missing < <(missing_of "$runtime")
fi
if ((${#missing[@]} + ${#missing_server[@]} == 0)) && [[ $role != test || -n $runtime ]]; then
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
if [[ $role == test && -z $runtime ]]; then
  runtime=$(clang_runtime)
  [[ -n $runtime ]] || { echo "setup: the package lists name no clang" >&2; exit 1; }
  mapfile -t -O "${#missing[@]}" missing < <(missing_of "$runtime")
fi
if ((${#missing[@]} > 0)); then
  "${install[@]}" "${missing[@]}" >/dev/null
fi
if ((${#missing_server[@]} > 0)); then
  # Installed for the tests alone, pipewire-alsa must not link itself into
  # /etc/alsa/conf.d as the machine's ALSA default: that would move the sound of
  # every program here. The tests route ALSA per process instead.
  "${install[@]}" -o 'DPkg::Options::=--path-exclude=/etc/alsa/conf.d/*' "${missing_server[@]}" >/dev/null
fi
