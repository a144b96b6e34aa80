#!/usr/bin/env bash
# Builds freeglut 3.4.0 for Windows as a static library, from Debian's own
# source package, into DIR/freeglut/install (default DIR: build-windows).
# The source is fetched with apt-get source through a private sources list
# (the system's, with deb-src added) and private list and cache folders, so
# the system's apt state is left as it was; apt checks the files against
# the signed Sources index. Nothing is fetched again once the library is
# there.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
out=$(mkdir -p "${1:-$top/build-windows}" && cd "${1:-$top/build-windows}" && pwd)/freeglut
version=3.4.0
debian_version=$version-1  # bookworm's
lib=$out/install/lib/libfreeglut_static.a
[ -f "$lib" ] && exit 0

apt=$out/apt
rm -rf "$apt" "$out/src" "$out/build"
mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$out/src"
: >"$apt/sources.list"

# The system's sources with deb-src beside every deb.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$apt/sources.list"
done
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt/sources.list.d/$(basename "$f")"
done

aptopts=(
  -o Dir::Etc::SourceList="$apt/sources.list"
  -o Dir::Etc::SourceParts="$apt/sources.list.d"
  -o Dir::State="$apt"
  -o Dir::State::Lists="$apt/lists"
  -o Dir::Cache="$apt/cache"
  -o Dir::State::status=/var/lib/dpkg/status
  -o Debug::NoLocking=1
  -o APT::Sandbox::User="$(id -un)"
)
echo "build-freeglut: fetching Debian's freeglut $version source"
apt-get "${aptopts[@]}" -q update >"$out/apt-update.log" 2>&1 ||
  { cat "$out/apt-update.log" >&2; exit 1; }
(cd "$out/src" && apt-get "${aptopts[@]}" -q source "freeglut=$debian_version" >"$out/apt-source.log" 2>&1) ||
  { cat "$out/apt-source.log" >&2; exit 1; }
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
