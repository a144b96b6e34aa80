#!/usr/bin/env bash
# make deb on a machine that has nothing but a minbase system and make: in
# a new debootstrap --variant=minbase root of the running Debian release,
# with a copy of the source tree and make installed, `make deb` installs
# the Build-Depends of debian/control itself and builds the package, and
# none of the tests' tools (X servers, desktops, clang, valgrind, lintian,
# emscripten, chromium, GoogleTest) is installed on the way. Needs root
# (debootstrap, chroot, mounts); skipped otherwise. The minbase root and
# the packages apt downloads are kept in CACHE (tests/support/chroot_lib.sh).
#   deb_build_chroot_test.sh SOURCE CACHE
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source=${1:?usage: deb_build_chroot_test.sh SOURCE CACHE}
cache=${2:?usage: deb_build_chroot_test.sh SOURCE CACHE}
. "$here/../support/steps.sh"
. "$here/../support/chroot_lib.sh"
chroot_need_root "$@"
source=$(cd "$source" && pwd)
step_clock=1
chroot_root "$cache"

step "the source tree, without build folders, in /src/mekaview"
src=$root/src/mekaview
mkdir -p "$src"
if git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$source/$f" ] && printf '%s\0' "$f"; done |
    tar -C "$source" --null -T - -cf - | tar -xf - -C "$src" || fail "cannot copy the source"
else
  tar -C "$source" --exclude='./build*' --exclude=./dist -cf - . | tar -xf - -C "$src" ||
    fail "cannot copy the source"
fi

step "apt-get install make"
in_root apt-get -q update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update failed"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends install make \
  >>"$work/apt.log" 2>&1 </dev/null || { tail -40 "$work/apt.log" >&2; fail "apt-get install make failed"; }
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/before"

step "make deb"
jobs=$(nproc)
[ "$jobs" -le 4 ] || jobs=4
in_root env HOME=/root DEB_BUILD_OPTIONS=parallel=$jobs make -C /src/mekaview deb \
  >"$work/make.log" 2>&1 </dev/null || { tail -60 "$work/make.log" >&2; fail "make deb failed"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/make.log"
arch=$(dpkg --print-architecture)
deb=$(ls "$src"/dist/mekaview_*_"$arch".deb 2>/dev/null)
[ -f "$deb" ] || fail "no mekaview_*_$arch.deb in dist/: $(ls "$src/dist" 2>&1)"
dpkg-deb -c "$deb" | grep ' \./usr/bin/mekaview$' >/dev/null || fail "$(basename "$deb") holds no usr/bin/mekaview"

step "make deb installed none of the tests' tools"
in_root dpkg-query -W -f='${Package}\n' | sort >"$work/after"
added=$(comm -13 "$work/before" "$work/after")
echo "$(echo "$added" | wc -l) packages added"
for p in xvfb xdotool openbox mutter xwayland imagemagick clang valgrind lintian debootstrap \
         emscripten chromium libgtest-dev libbenchmark-dev; do
  echo "$added" | grep -qx "$p" && fail "make deb installed $p, which only the tests need"
done
echo "PASS"
