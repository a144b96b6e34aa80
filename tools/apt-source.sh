#!/usr/bin/env bash
# Fetches and unpacks Debian source packages into DIR/src, through a
# private sources list (the system's, with deb-src added) and private list
# and cache folders under DIR/apt, so the system's apt state is left as it
# was. apt checks every file, the .dsc first, against the signed Sources
# index, and dpkg-source checks the tarballs against the .dsc. Used for the
# third-party code the Windows and browser builds compile (freeglut, GLU).
#
#   tools/apt-source.sh DIR PACKAGE=VERSION...
set -eu

out=$(mkdir -p "$1" && cd "$1" && pwd)
shift
apt=$out/apt
rm -rf "$apt"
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
apt-get "${aptopts[@]}" -q update >"$out/apt-update.log" 2>&1 ||
  { cat "$out/apt-update.log" >&2; exit 1; }
(cd "$out/src" && apt-get "${aptopts[@]}" -q source "$@" >"$out/apt-source.log" 2>&1) ||
  { cat "$out/apt-source.log" >&2; exit 1; }
