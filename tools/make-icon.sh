#!/usr/bin/env bash
# Makes the program's icons from a frame of the real mekaview: the robot of
# the front view in its rest pose, cut out of the light blue background,
# centred on a transparent square and scaled to each size.
#   tools/make-icon.sh BIN_DIR OUT_DIR
# BIN_DIR holds mekaview and its four texture files (a build folder's bin/);
# OUT_DIR gets mekaview-SIZE.png for each size, and mekaview-SIZE.rgba for
# those built into the programs' windows.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "${1:?usage: $0 BIN_DIR OUT_DIR}" && pwd)
out=${2:?usage: $0 BIN_DIR OUT_DIR}
mkdir -p "$out"
frame=$(mktemp "${TMPDIR:-/tmp}/mekaview-icon.XXXXXX.png")
trap 'rm -f "$frame"' EXIT

(cd "$bin" && "$here/screenshot.sh" "$frame" mekaview ./mekaview)

# The clear colour (0.58, 0.71, 0.91) as the window shows it.
background='rgb(148,181,232)'
for size in 16 32 48 64 128 256; do
  convert "$frame" -crop 600x600+0+0 +repage -fuzz 1% -transparent "$background" \
    -trim +repage -gravity center -background none -extent 600x600 \
    -filter Lanczos -resize "${size}x${size}" -strip "$out/mekaview-$size.png"
done
# The sizes the programs build into their windows (mekaview/platform/x11/x11_window_icon.cmake),
# also as raw 8-bit RGBA, so that the build needs no PNG decoder.
for size in 16 32 48 64; do
  convert "$out/mekaview-$size.png" -depth 8 "rgba:$out/mekaview-$size.rgba"
done
echo "make-icon: wrote $(ls "$out"/mekaview-*.png | wc -l) icons into $out"
