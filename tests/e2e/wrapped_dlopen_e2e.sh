#!/usr/bin/env bash
# Under a library preloaded in front of dlopen (as a GL call tracer or a
# remote-rendering wrapper is), the first right click still opens the GTK
# menu: in the build tree, installed into a staging prefix, and through a
# symlink to the installed program. No "cannot load" line.
#   wrapped_dlopen_e2e.sh build/bin/mekaview cmake build-folder wrap_dlopen.so
. "$(dirname "$0")/e2e_lib.sh"
cmake=${2:?usage: $0 mekaview cmake build-folder wrap_dlopen.so}
build=${3:?usage: $0 mekaview cmake build-folder wrap_dlopen.so}
wrapper=${4:?usage: $0 mekaview cmake build-folder wrap_dlopen.so}
[ -f "$wrapper" ] || fail "no $wrapper"

step "install into a staging prefix, with a symlink to the installed program"
"$cmake" --install "$build" --prefix "$work/usr" >"$work/install.log" 2>&1 ||
  { cat "$work/install.log" >&2; fail "cmake --install failed"; }
mkdir "$work/links"
ln -s "$work/usr/bin/mekaview" "$work/links/mekaview"

export LD_PRELOAD="$wrapper${LD_PRELOAD:+:$LD_PRELOAD}"
for program in "$APP" "$work/usr/bin/mekaview" "$work/links/mekaview"; do
  APP=$program app=$program
  step "$program, dlopen wrapped: the first right click opens the GTK menu"
  start_app
  # freeglut's fallback would take the right button only from the next click.
  open_menu 300 300
  grep 'cannot load' "$work/err" && fail "the GTK module was not loaded"
  xdotool key Escape
  wait_for 10 menu_closed || fail "the menu did not close on Escape"
  kill "$pid"
  wait "$pid" 2>/dev/null
  pid=""
done
echo "PASS"
