#!/usr/bin/env bash
# Fetches the third-party code the browser build compiles, from Debian's
# own source packages (tools/apt-source.sh: private apt state, every file
# checked against the signed Sources index): GLU's quadrics and projection
# (libglu) and freeglut's shapes (freeglut), into DIR/src (default
# build-web/third-party). Nothing is fetched again once they are there.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=$(mkdir -p "${1:-$top/build-web/third-party}" && cd "${1:-$top/build-web/third-party}" && pwd)
freeglut=3.4.0 libglu=9.0.2
packages=("freeglut=$freeglut-1" "libglu=$libglu-1.1")  # bookworm's

if [ -f "$out/src/freeglut-$freeglut/src/fg_geometry.c" ] &&
   [ -f "$out/src/libglu-$libglu/src/libutil/quad.c" ]; then
  exit 0
fi
echo "fetch-sources: fetching Debian's ${packages[*]} sources"
rm -rf "$out/src"
"$top/tools/apt-source.sh" "$out" "${packages[@]}"
for f in "freeglut-$freeglut/src/fg_geometry.c" "libglu-$libglu/src/libutil/quad.c"; do
  [ -f "$out/src/$f" ] || { echo "fetch-sources: $out/src/$f was not unpacked" >&2; exit 1; }
done
