#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 The Hanoi Tower authors
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
pkgs=(cmake g++ make pkg-config qt6-base-dev qt6-base-private-dev qt6-translations-l10n libgl-dev libxcb1-dev libx11-dev
      libgtest-dev libbenchmark-dev xvfb xauth x11-utils locales fonts-dejavu-core openbox
      desktop-file-utils appstream dpkg-dev file lintian man-db clang-format python3-xlib
      orca speech-dispatcher dbus-daemon at-spi2-core)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
if [ "$(id -u)" -ne 0 ]; then
  echo "Missing packages. Install them with:" >&2
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
