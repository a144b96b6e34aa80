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
cleanup() { kill "$wm" 2>/dev/null; wait "$wm" 2>/dev/null; rm -rf "$config"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

# The window manager is up once it has named its check window on the root.
for _ in $(seq 100); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if ! xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  echo "with-openbox: openbox did not start:" >&2
  cat "$config/openbox.log" >&2
  exit 1
fi
"$@"
