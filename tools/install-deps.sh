#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those
# that are missing. Runs apt-get through sudo when not root (tools/apt-install-missing.sh).
set -eu

packages=(
  g++ make cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri
  libgtk-3-dev fonts-noto-cjk
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick locales
  openbox wmctrl mutter xwayland dbus-daemon desktop-file-utils
  clang libclang-rt-14-dev clang-format valgrind
  debhelper dpkg-dev lintian debootstrap appstream man-db pkgconf libx11-dev
)

exec "$(dirname "$0")"/apt-install-missing.sh "install-deps" "${packages[@]}"
