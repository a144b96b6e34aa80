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
  xvfb xauth xdotool imagemagick libgtest-dev
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "install-deps (windows): installing ${missing[*]}"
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
