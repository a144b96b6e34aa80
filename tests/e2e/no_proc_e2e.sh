#!/usr/bin/env bash
# With no /proc (some containers and chroots) mekaview cannot tell its own
# folder. The GTK module is then opened by its absolute path in the
# configured install folder, with one line saying so, and never by the bare
# name, which dlopen would look up through the library search path (where
# an empty LD_LIBRARY_PATH element is the working directory). A preloaded
# dlopen records the names asked for. /proc is unmounted in a mount
# namespace of the program's own, which needs root: status 77 (skipped)
# where there is none to be had.
#   no_proc_e2e.sh path/to/mekaview wrap_dlopen.so MODULE_FOLDER  (run by tools/with-xvfb.sh)
. "$(dirname "$0")/e2e_lib.sh"
wrapper=${2:?usage: $0 mekaview wrap_dlopen.so MODULE_FOLDER}
folder=${3:?usage: $0 mekaview wrap_dlopen.so MODULE_FOLDER}
[ -f "$wrapper" ] || fail "no $wrapper"

# COMMAND... run with /proc unmounted, in a mount namespace of its own.
without_proc() { unshare --mount --propagation private -- sh -c 'umount -l /proc && exec "$@"' sh "$@"; }
if [ "$(id -u)" -ne 0 ] || ! without_proc sh -c '[ ! -e /proc/self ]' 2>/dev/null; then
  echo "SKIP: /proc cannot be unmounted here (unshare --mount needs root)"
  exit 77
fi

step "start mekaview with /proc unmounted, its dlopen calls recorded"
log=$work/dlopen.log
: >"$log"
(cd "$work" && LD_PRELOAD="$wrapper${LD_PRELOAD:+:$LD_PRELOAD}" MEKAVIEW_DLOPEN_LOG=$log \
  without_proc "$APP" </dev/null >"$work/out" 2>"$work/err") &
pid=$!
wait_for 20 main_window_up || fail "the mekaview window did not appear"
main=$(main_window)
wait_for 10 frame_drawn || fail "the window shows no robot"

step "the first right click opens the module"
xdotool mousemove 300 300 click 3
asked() { grep -q 'mekaview-gtk' "$log"; }
wait_for 10 asked || fail "no dlopen of the module after the right click: $(cat "$log")"
sleep 0.5

step "the module is asked for once, by its path in $folder"
[ "$(grep 'mekaview-gtk' "$log")" = "$folder/mekaview-gtk.so" ] ||
  fail "dlopen was asked for: $(grep 'mekaview-gtk' "$log" | tr '\n' ' ')"

step "one line says the module is taken from the installed folder"
[ "$(grep -c "folder is unknown.*$folder" "$work/err")" -eq 1 ] ||
  fail "want one line naming $folder as the module's folder"
echo "PASS"
