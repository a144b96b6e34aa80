#!/usr/bin/env bash
# armview's window as the X server shows it, after some presses of r, as a
# binary PPM; run on a private X server (tools/with-xvfb.sh):
#   armview_frame.sh ARMVIEW PRESSES OUT.ppm
# The window is read once it shows the same picture in several shots in a
# row, so the frame after the last press is the one read.
set -eu
[ $# -eq 3 ] || { echo "usage: armview_frame.sh ARMVIEW PRESSES OUT.ppm" >&2; exit 2; }
app=$1 presses=$2 out=$3
. "$(dirname "$0")/../support/x11_helpers.sh"

"$app" </dev/null >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null || true' EXIT
wait_for 30 main_window_up || { echo "armview_frame: no armview window" >&2; exit 1; }
win=$(main_window)
if [ "$presses" -gt 0 ]; then
  bounded xdotool windowfocus --sync "$win"
  bounded xdotool key --window "$win" --repeat "$presses" --delay 2 r
fi
# The window's pixels without grabbing the server (import would).
window_ppm() { bounded xwd -silent -id "$win" | bounded convert xwd:- -strip ppm:-; }
shot() { window_ppm | md5sum | cut -d' ' -f1; }  # what frames_still compares
wait_for 20 frames_still 5 || { echo "armview_frame: armview's picture never settled" >&2; exit 1; }
window_ppm >"$out"
