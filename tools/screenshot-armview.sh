#!/usr/bin/env bash
# Remakes docs/armview.png: runs the real armview on a private Xvfb server,
# optionally presses r a number of times, and saves its window.
#   tools/screenshot-armview.sh [BUILD_DIR [OUT.png [R_PRESSES]]]
# Defaults: build, docs/armview.png, 0 (the gun folded up, as armview starts).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ "${1:-}" != "--inside" ]; then
  build=${1:-build}
  out=${2:-$here/../docs/armview.png}
  presses=${3:-0}
  program=$(cd "$build" && pwd)/bin/armview
  [ -x "$program" ] || { echo "screenshot-armview: no $program; build first" >&2; exit 1; }
  mkdir -p "$(dirname "$out")"
  out=$(cd "$(dirname "$out")" && pwd)/$(basename "$out")
  exec "$here/with-xvfb.sh" "$0" --inside "$program" "$out" "$presses"
fi
program=$2 out=$3 presses=$4

"$program" </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
win=$(timeout 10 xdotool search --sync --onlyvisible --name armview | head -n 1)
[ -n "$win" ] || { echo "screenshot-armview: no armview window" >&2; exit 1; }
if [ "$presses" -gt 0 ]; then
  timeout 5 xdotool windowfocus --sync "$win"
  xdotool key --repeat "$presses" --delay 2 r
fi
sleep 1  # let the last key's frame be drawn
import -window "$win" "$out"
echo "screenshot-armview: wrote $out"
