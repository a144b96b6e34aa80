#!/usr/bin/env bash
# make-deb.sh DIST BUILD_DIR: builds the Debian package from the debian/
# folder with dpkg-buildpackage, in a copy of the source under
# BUILD_DIR/src (dpkg-buildpackage writes its results beside the source
# folder, and the build leaves its own folders inside it), then moves the
# .deb, its -dbgsym, the .buildinfo and the .changes into DIST.
# What the build needs and the machine lacks is installed first: the
# Build-Depends of debian/control and build-essential, through
# `apt-get build-dep` (with sudo when not root), nothing of the tests.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
dist=${1:?usage: make-deb.sh DIST BUILD_DIR}
build=${2:?usage: make-deb.sh DIST BUILD_DIR}

# dpkg-checkbuilddeps is dpkg-dev's, which build-essential brings in.
if ! command -v dpkg-checkbuilddeps >/dev/null || ! (cd "$top" && dpkg-checkbuilddeps) 2>/dev/null; then
  echo "make-deb: installing the Build-Depends of debian/control"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null ||
      { echo "make-deb: not root and no sudo; run apt-get build-dep $top as root" >&2; exit 1; }
    sudo="sudo"
  fi
  # Another apt may hold the lock for a while.
  apt=(apt-get -q -o DPkg::Lock::Timeout=300)
  $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" update </dev/null
  $sudo env DEBIAN_FRONTEND=noninteractive "${apt[@]}" -y --no-install-recommends build-dep "$top" </dev/null
fi
mkdir -p "$dist" "$build"
dist=$(cd "$dist" && pwd) build=$(cd "$build" && pwd)

version=$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)
src=$build/src/mekaview-${version%-*}
rm -rf "$build/src"
mkdir -p "$src"
# The files of the source tree, without build folders or results.
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # (A file deleted but not yet committed is left out.)
  while IFS= read -r -d '' f; do
    [ -e "$top/$f" ] && printf '%s\0' "$f"
  done < <(git -C "$top" ls-files -z --cached --others --exclude-standard) |
    tar -C "$top" --null -T - -cf - | tar -xf - -C "$src"
else
  tar -C "$top" --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$src"
fi

log=$build/dpkg-buildpackage.log
echo "make-deb: dpkg-buildpackage -us -uc -b (log: $log)"
(cd "$src" && dpkg-buildpackage -us -uc -b) >"$log" 2>&1 ||
  { tail -40 "$log" >&2; echo "make-deb: dpkg-buildpackage failed (log: $log)" >&2; exit 1; }

changes=$build/src/mekaview_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).changes
[ -f "$changes" ] || { echo "make-deb: $changes was not made" >&2; exit 1; }
# The .changes and every file it lists.
for f in "$changes" $(sed -n '/^Files:/,/^[^ ]/s/^ [0-9a-f]\{32\} [0-9]* [^ ]* [^ ]* //p' "$changes"); do
  mv -f "$build/src/$(basename "$f")" "$dist/"
done
echo "make-deb: $dist/$(basename "$changes")"
ls "$dist" | grep "^mekaview.*_${version}_" | sed 's/^/  /'
