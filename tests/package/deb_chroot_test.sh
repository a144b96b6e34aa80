#!/usr/bin/env bash
# The .deb on a fresh system: in a new debootstrap --variant=minbase root of
# the running Debian release, `apt-get install ./mekaview_….deb` brings in
# every dependency; the installed mekaview, started from / (not beside its
# textures), draws the textured robot on this test's X server (its socket
# bound into the root) and its right click opens the GTK menu from the
# module in /usr/lib/<triplet>/mekaview/; `dpkg -r` leaves no file of the
# package behind. Needs root (debootstrap, chroot, mounts); skipped
# otherwise. The minbase root is made once and kept as a tarball in CACHE,
# and so are the packages apt downloads (tests/support/chroot_lib.sh). On
# a private X server:
#   deb_chroot_test.sh DIST CACHE
# DIST holds the package (mekaview_VERSION_ARCH.deb).
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
dist=${1:?usage: deb_chroot_test.sh DIST CACHE}
cache=${2:?usage: deb_chroot_test.sh DIST CACHE}
deb=$(ls "$dist"/mekaview_*_"$(dpkg --print-architecture)".deb 2>/dev/null | head -n 1)
. "$here/../support/steps.sh"
. "$here/../support/chroot_lib.sh"
chroot_need_root "$@"
[ -f "$deb" ] || { echo "FAIL: no package in $dist (deb_package_test makes it)" >&2; exit 1; }
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")

. "$here/../support/x11_helpers.sh"
step_clock=1
pid=""
chroot_root "$cache" /tmp/.X11-unix
fail_log=$work/err

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get -q update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get update failed"; }
in_root env DEBIAN_FRONTEND=noninteractive apt-get -q -y --no-install-recommends \
  install "./tmp/$(basename "$deb")" >>"$work/apt.log" 2>&1 </dev/null ||
  { tail -40 "$work/apt.log" >&2; fail "apt-get install failed"; }
grep -E '^[0-9]+ upgraded, [0-9]+ newly installed' "$work/apt.log"
[ "$(in_root dpkg-query -W -f='${Status}' mekaview)" = "install ok installed" ] ||
  fail "mekaview is not installed"
in_root dpkg-query -L mekaview >"$work/files" || fail "dpkg-query -L failed"

step "the installed mekaview, started from /, draws the textured robot"
triplet=$(in_root dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null || gcc -print-multiarch)
app=/usr/bin/mekaview
(exec chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin LC_ALL=C.UTF-8 DISPLAY="$DISPLAY" \
   LIBGL_ALWAYS_SOFTWARE=1 NO_AT_BRIDGE=1 HOME=/root sh -c 'cd / && exec /usr/bin/mekaview' \
   </dev/null >"$work/out" 2>"$work/err") &
pid=$!
wait_for 30 main_window_up || fail "no window titled $app"
main=$(main_window)
# The pelvis ball (button.raw) and the shin of the right leg (foot.raw) of
# the front view are black when their texture is missing (mean grey 1 %
# then, 49 % and 14 % with it).
lit() { [ "$(import -window "$main" -crop "$1" +repage -colorspace gray -format '%[fx:int(mean*100)]' info: 2>/dev/null)" -ge 5 ] 2>/dev/null; }
wait_for 10 lit 24x24+288+245 || fail "the pelvis ball is dark: its texture was not found"
lit 50x100+235+400 || fail "the shin is dark: its texture was not found"
grep '\.raw' "$work/err" && fail "the program did not find its textures from /"

step "a right click opens the GTK menu from /usr/lib/$triplet/mekaview/"
before=$(visible_windows)
xdotool mousemove 300 300 click 3
# GTK's menu, not freeglut's: the window GTK maps for it says it is one.
gtk_menu_up() {
  local w
  for w in $(comm -13 <(echo "$before") <(visible_windows)); do
    xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_POPUP_MENU && return
  done
  return 1
}
wait_for 20 gtk_menu_up || fail "no GTK menu window after the right click"
# The program's maps name the module's path outside the root.
module=/usr/lib/$triplet/mekaview/mekaview-gtk.so
grep -q " $root$module\$" "/proc/$pid/maps" || fail "the menu is not from $module"
kill "$pid"; wait "$pid" 2>/dev/null; pid=""

step "dpkg -r mekaview leaves nothing of the package"
in_root dpkg -r mekaview >"$work/remove.log" 2>&1 || { cat "$work/remove.log" >&2; fail "dpkg -r failed"; }
while IFS= read -r f; do
  [ -f "$root$f" ] || [ -L "$root$f" ] && fail "$f is still there"
done <"$work/files"
left=$(cd "$root" && find . -xdev -path ./proc -prune -o -path ./sys -prune -o -path ./dev -prune \
         -o -path ./tmp -prune -o -iname '*mekaview*' -print)
[ -z "$left" ] || fail "left behind: $left"
[ -z "$(in_root dpkg-query -W -f='${Status}' mekaview 2>/dev/null | grep -v '^unknown ok not-installed$')" ] ||
  fail "dpkg still knows mekaview: $(in_root dpkg-query -W -f='${Status}' mekaview)"
grep -rl mekaview "$root/usr/share/icons/hicolor/icon-theme.cache" "$root/usr/share/applications" 2>/dev/null &&
  fail "a cache still names mekaview"
echo "PASS"
