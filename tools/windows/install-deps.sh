#!/usr/bin/env bash
# Installs the Debian packages of the Windows build and its tests under
# Wine, only those that are missing (the rest comes with
# tools/install-deps.sh). Runs apt-get through sudo when not root.
set -eu

packages=(
  g++-mingw-w64-x86-64-posix  # the cross compiler, posix threads
  dpkg-dev                    # dpkg-source, for apt-get source of freeglut
  wine64 fonts-wine           # the tests run the programs under Wine
  fonts-noto-cjk              # the Chinese font Wine's UI font is linked to
  zip
  nsis icoutils               # the installer, and the icon made from the PNGs
  xvfb xauth xdotool imagemagick libgtest-dev
)

exec "$(dirname "$0")/.."/apt-install-missing.sh "install-deps (windows)" "${packages[@]}"
