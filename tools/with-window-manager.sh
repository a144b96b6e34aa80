#!/usr/bin/env bash
# Runs a command on a private Xvfb server managed by one of the X11 window
# managers people use, with its own settings only, never the user's:
#   tools/with-window-manager.sh WM COMMAND [ARGS...]
# WM is openbox, mutter (GNOME's, as an X11 window manager and compositor),
# kwin (KDE's kwin_x11), xfwm4 (Xfce's) or none (the bare server). Each but
# openbox runs on a session bus of its own, as in its desktop. The window
# manager is up once it has named its check window on the root.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${2:-}" != "--inside" ]; then
  wm=${1:?usage: $0 openbox|mutter|kwin|xfwm4|none COMMAND [ARGS...]}
  shift
  exec "$here/with-xvfb.sh" "$0" "$wm" --inside "$@"
fi
wm=$1
shift 2

case $wm in
  none) exec "$@" ;;
  openbox) tool=openbox start=(openbox --sm-disable) ;;
  mutter) tool=mutter start=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
  kwin) tool=kwin_x11 start=(dbus-run-session -- kwin_x11 --replace) ;;
  xfwm4) tool=xfwm4 start=(dbus-run-session -- xfwm4 --replace) ;;
  *) echo "with-window-manager: no window manager named $wm" >&2; exit 2 ;;
esac
for t in "$tool" xprop; do
  if ! command -v "$t" >/dev/null; then
    echo "with-window-manager: $t not found; run tools/install-deps.sh" >&2
    exit 127
  fi
done

config=$(mktemp -d "${TMPDIR:-/tmp}/with-$wm.XXXXXX")
mkdir -m 700 "$config/runtime"
# The window manager and its session bus in a session of their own, so
# that all of them end at once.
XDG_CONFIG_HOME=$config XDG_RUNTIME_DIR=$config/runtime QT_QPA_PLATFORM=xcb \
  setsid "${start[@]}" >"$config/$wm.log" 2>&1 </dev/null &
session=$!
cleanup() {
  if kill -0 "$session" 2>/dev/null; then
    kill -- -"$session" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$session" 2>/dev/null || break; sleep 0.05; done
    kill -9 -- -"$session" 2>/dev/null
  fi
  wait "$session" 2>/dev/null
  rm -rf "$config"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Up to 60 s (kwin and mutter start slowly on a loaded machine), each look
# bounded too.
wm_up() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
end=$((SECONDS + 60))
until wm_up; do
  why=""
  kill -0 "$session" 2>/dev/null || why="ended before it came up"
  [ $SECONDS -lt $end ] || why="did not come up within 60 s"
  if [ -n "$why" ]; then
    echo "with-window-manager: $wm $why; its log:" >&2
    cat "$config/$wm.log" >&2
    exit 1
  fi
  sleep 0.05
done
# For a test that fails to show (tests/support/x11_helpers.sh).
export WINDOW_MANAGER_LOG=$config/$wm.log
"$@"
