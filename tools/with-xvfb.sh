#!/usr/bin/env bash
# Runs a command on a private Xvfb server of its own, so that tests run in
# parallel never share a screen, a pointer or a keyboard focus.
set -u

if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb: Xvfb not found; run tools/install-deps.sh (package xvfb)" >&2
  exit 127
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/with-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -noreset \
  3>"$dir/display" 2>"$dir/xvfb.log" </dev/null &
xvfb=$!
. "$(dirname "$0")/end-process.sh"
cleanup() { end_process "$xvfb"; rm -rf "$dir"; }
trap cleanup EXIT
trap 'exit 130' INT TERM

# Up to 30 s for the display number, which Xvfb writes once it listens.
for _ in $(seq 600); do
  [ -s "$dir/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.05
done
num=$(head -n 1 "$dir/display" 2>/dev/null)
if [ -z "$num" ]; then
  echo "with-xvfb: Xvfb did not start within 30 s; its log:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

export DISPLAY=":$num"
# For a test that fails to show (tests/support/x11_helpers.sh).
export XVFB_LOG=$dir/xvfb.log
# Only the private server: GTK would take a Wayland compositor named here
# (the user's session) before DISPLAY.
unset WAYLAND_DISPLAY
export LIBGL_ALWAYS_SOFTWARE=1
export NO_AT_BRIDGE=1
# Sanitized builds: leaks inside the GL, X and GTK libraries are theirs.
# Mesa unloads its driver before LeakSanitizer looks, which leaves its
# leaks without names to suppress; preloading the driver keeps it mapped.
if [ "${MEKAVIEW_SANITIZED:-}" = 1 ]; then
  export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp:print_suppressions=0}"
  for driver in /usr/lib/*/dri/swrast_dri.so; do
    [ -e "$driver" ] && export LD_PRELOAD="$driver${LD_PRELOAD:+:$LD_PRELOAD}"
    break
  done
fi
"$@"
