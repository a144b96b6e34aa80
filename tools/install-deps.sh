#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only those
# that are missing. Runs apt-get through sudo when not root.
set -eu

packages=(
  g++ make cmake pkg-config
  freeglut3-dev libglu1-mesa-dev libgl-dev libgl1-mesa-dri
  libgtk-3-dev fonts-noto-cjk
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool x11-utils imagemagick
  openbox wmctrl mutter xwayland dbus-daemon desktop-file-utils
  clang libclang-rt-14-dev clang-format valgrind
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and no sudo; install these by hand: ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q </dev/null
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}" </dev/null
