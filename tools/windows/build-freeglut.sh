#!/usr/bin/env bash
# Builds freeglut 3.4.0 for Windows as a static library, from Debian's own
# source package, into DIR/freeglut/install (default DIR: build-windows).
# The source is fetched by tools/apt-source.sh (private apt state, files
# checked against the signed Sources index). Nothing is fetched again once
# the library is there.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=$(mkdir -p "${1:-$top/build-windows}" && cd "${1:-$top/build-windows}" && pwd)/freeglut
version=3.4.0
debian_version=$version-1  # bookworm's
lib=$out/install/lib/libfreeglut_static.a
[ -f "$lib" ] && exit 0

echo "build-freeglut: fetching Debian's freeglut $version source"
rm -rf "$out/src" "$out/build"
"$top/tools/apt-source.sh" "$out" "freeglut=$debian_version"
src=$(find "$out/src" -maxdepth 1 -mindepth 1 -type d -name "freeglut-$version*" | head -n 1)
[ -n "$src" ] && [ -f "$src/CMakeLists.txt" ] || { echo "build-freeglut: no unpacked source in $out/src" >&2; exit 1; }

echo "build-freeglut: building the static library"
cmake -S "$src" -B "$out/build" -DCMAKE_TOOLCHAIN_FILE="$top/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out/install" \
  -DFREEGLUT_BUILD_DEMOS=OFF -DFREEGLUT_BUILD_SHARED_LIBS=OFF -DFREEGLUT_BUILD_STATIC_LIBS=ON \
  -DFREEGLUT_REPLACE_GLUT=OFF -DINSTALL_PDB=OFF >"$out/cmake.log" 2>&1 ||
  { cat "$out/cmake.log" >&2; exit 1; }
cmake --build "$out/build" -j"$(nproc)" >"$out/build.log" 2>&1 || { tail -50 "$out/build.log" >&2; exit 1; }
cmake --install "$out/build" >"$out/install.log" 2>&1 || { cat "$out/install.log" >&2; exit 1; }
[ -f "$lib" ] || { echo "build-freeglut: $lib was not made" >&2; exit 1; }
echo "build-freeglut: $lib"
