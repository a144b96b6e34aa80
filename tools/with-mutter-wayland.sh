#!/usr/bin/env bash
# Runs a command in a Wayland session of its own: mutter as a nested
# Wayland compositor in a private Xvfb server, with Xwayland, on a private
# session bus and XDG_RUNTIME_DIR. The command sees what a terminal of a
# GNOME Wayland session sees: WAYLAND_DISPLAY, and DISPLAY naming Xwayland.
# OUTER_DISPLAY names the Xvfb server that mutter draws its output on and
# takes pointer and keyboard input from (xdotool there reaches the session
# the way a person's mouse and keyboard do).
#   tools/with-mutter-wayland.sh COMMAND [ARGS...]
set -u
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != "--inside" ]; then
  exec "$here/with-xvfb.sh" "$0" --inside "$@"
fi
shift

for tool in mutter Xwayland dbus-run-session; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-mutter-wayland: $tool not found; run tools/install-deps.sh" >&2
    exit 127
  fi
done

dir=$(mktemp -d "${TMPDIR:-/tmp}/with-mutter.XXXXXX")
mkdir -m 700 "$dir/runtime" "$dir/config"
cleanup() { rm -rf "$dir"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

export OUTER_DISPLAY=$DISPLAY
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config
export GSETTINGS_BACKEND=memory
# The nested output fills the Xvfb screen.
export MUTTER_DEBUG_DUMMY_MODE_SPECS=${MUTTER_DEBUG_DUMMY_MODE_SPECS:-1600x1200}
unset WAYLAND_DISPLAY GDK_BACKEND

# mutter runs the command once Xwayland is up and ends with it, but gives
# back only success or failure: the command's own status goes through a
# file. mutter's chatter goes to a log, the command's stderr stays ours.
status_file=$dir/status
export WITH_MUTTER_STATUS=$status_file WITH_MUTTER_STDERR=/proc/$$/fd/2
dbus-run-session -- mutter --nested --wayland --wayland-display=wayland-test \
  -- bash -c 'exec 2>"$WITH_MUTTER_STDERR"; "$@"; echo $? >"$WITH_MUTTER_STATUS"' \
  with-mutter-wayland "$@" 2>"$dir/mutter.log"
if [ ! -s "$status_file" ]; then
  echo "with-mutter-wayland: the command did not run to its end; mutter's log:" >&2
  cat "$dir/mutter.log" >&2
  exit 1
fi
exit "$(cat "$status_file")"
