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
session=""
# mutter, Xwayland and the session bus run in a session of their own, so
# that all of them can be ended at once if mutter does not end by itself.
cleanup() {
  if [ -n "$session" ] && kill -0 "$session" 2>/dev/null; then
    kill -- -"$session" 2>/dev/null
    for _ in $(seq 20); do kill -0 "$session" 2>/dev/null || break; sleep 0.1; done
    kill -9 -- -"$session" 2>/dev/null
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export OUTER_DISPLAY=$DISPLAY
export XDG_RUNTIME_DIR=$dir/runtime XDG_CONFIG_HOME=$dir/config
# The session's settings, in a key file of its own (GLib's keyfile backend
# reads $XDG_CONFIG_HOME/glib-2.0/settings/keyfile). Key repeat is off: a
# test types each key once, and on a loaded machine mutter now and then
# passes a key's press on and its release only after a stall longer than
# the repeat delay, so that Xwayland, which repeats keys on its own, would
# type it again.
export GSETTINGS_BACKEND=keyfile
mkdir -p "$dir/config/glib-2.0/settings"
printf '[org/gnome/desktop/peripherals/keyboard]\nrepeat=false\n' >"$dir/config/glib-2.0/settings/keyfile"
# The nested output fills the Xvfb screen.
export MUTTER_DEBUG_DUMMY_MODE_SPECS=${MUTTER_DEBUG_DUMMY_MODE_SPECS:-1600x1200}
unset WAYLAND_DISPLAY GDK_BACKEND
# For a test that fails to show (tests/support/x11_helpers.sh).
export WINDOW_MANAGER_LOG=$dir/mutter.log

# mutter runs the command once Xwayland is up and ends with it, but gives
# back only success or failure: the command's own status goes through a
# file, and a second file says it began. mutter's chatter goes to a log,
# the command's stderr stays ours: opened again to append, so a caller's
# stderr that is a file keeps what it had.
started_file=$dir/started status_file=$dir/status
export WITH_MUTTER_STARTED=$started_file WITH_MUTTER_STATUS=$status_file
export WITH_MUTTER_STDERR=/proc/$$/fd/2
setsid dbus-run-session -- mutter --nested --wayland --wayland-display=wayland-test \
  -- bash -c ': >"$WITH_MUTTER_STARTED"; exec 2>>"$WITH_MUTTER_STDERR"; "$@"; echo $? >"$WITH_MUTTER_STATUS"' \
  with-mutter-wayland "$@" 2>"$WINDOW_MANAGER_LOG" </dev/null &
session=$!

mutter_log() { echo "with-mutter-wayland: $1; mutter's log:" >&2; cat "$WINDOW_MANAGER_LOG" >&2; }

# Up to 60 s for mutter and Xwayland to come up and start the command; the
# command then runs as long as it takes (its test bounds it); mutter has
# 20 s to end after it.
start_end=$((SECONDS + 60))
quit_end=""
while kill -0 "$session" 2>/dev/null; do
  if [ ! -e "$started_file" ] && [ $SECONDS -ge $start_end ]; then
    mutter_log "mutter did not start the command within 60 s"
    exit 1
  fi
  if [ -s "$status_file" ]; then
    [ -n "$quit_end" ] || quit_end=$((SECONDS + 20))
    if [ $SECONDS -ge $quit_end ]; then
      echo "with-mutter-wayland: mutter did not end within 20 s of the command; ended it" >&2
      break
    fi
  fi
  sleep 0.1
done
if [ ! -s "$status_file" ]; then
  mutter_log "the command did not run to its end"
  exit 1
fi
exit "$(cat "$status_file")"
