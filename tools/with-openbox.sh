#!/usr/bin/env bash
# Runs a command on a private Xvfb server managed by the openbox window
# manager, as on an X11 desktop: windows get frames, focus and stacking
# from a window manager, and the command can ask it to maximise or close.
#   tools/with-openbox.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != "--inside" ]; then
  exec "$here/with-xvfb.sh" "$0" --inside "$@"
fi
shift

if ! command -v openbox >/dev/null || ! command -v xprop >/dev/null; then
  echo "with-openbox: openbox or xprop not found; run tools/install-deps.sh" >&2
  exit 127
fi

# openbox's own settings only, never the user's.
config=$(mktemp -d "${TMPDIR:-/tmp}/with-openbox.XXXXXX")
XDG_CONFIG_HOME=$config openbox --sm-disable >"$config/openbox.log" 2>&1 </dev/null &
wm=$!
. "$here/end-process.sh"
cleanup() { end_process "$wm"; rm -rf "$config"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

# The window manager is up once it has named its check window on the root:
# up to 30 s, each look bounded too.
wm_up() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
end=$((SECONDS + 30))
until wm_up; do
  why=""
  kill -0 "$wm" 2>/dev/null || why="ended before it came up"
  [ $SECONDS -lt $end ] || why="did not come up within 30 s"
  if [ -n "$why" ]; then
    echo "with-openbox: openbox $why; its log:" >&2
    cat "$config/openbox.log" >&2
    exit 1
  fi
  sleep 0.05
done
# For a test that fails to show (tests/support/x11_helpers.sh).
export WINDOW_MANAGER_LOG=$config/openbox.log
"$@"
