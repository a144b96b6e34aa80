#!/usr/bin/env bash
# Starts a program on a private Xvfb server, waits for its window and saves
# a picture of it: tools/screenshot.sh OUT.png WINDOW_NAME PROGRAM [ARGS...]
# The program runs in the current folder (mekaview reads its textures there).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != "--inside" ]; then
  exec "$here/with-xvfb.sh" "$0" --inside "$@"
fi
shift
out=$1 name=$2
shift 2

"$@" </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill $pid 2>/dev/null; wait $pid 2>/dev/null || true' EXIT
win=$(timeout 10 xdotool search --sync --onlyvisible --name "$name" | head -n 1)
[ -n "$win" ] || { echo "screenshot: no window named $name" >&2; exit 1; }
sleep 1  # let the first frames be drawn
import -window "$win" "$out"
echo "screenshot: wrote $out"
