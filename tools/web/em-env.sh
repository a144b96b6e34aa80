#!/usr/bin/env bash
# Runs a command with Debian's emscripten set up for this project's browser
# build: acorn found through NODE_PATH, and a cache of emscripten's system
# libraries of our own (CACHE_DIR, default build-web/em-cache), seeded from
# Debian's prebuilt one and left unfrozen, so a library Debian did not
# prebuild is built there, offline. (EM_FROZEN_CACHE must be empty: any
# other value, "0" too, counts as true.)
#
#   tools/web/em-env.sh CACHE_DIR COMMAND...
set -eu

cache=$1
shift
if [ ! -d "$cache/sysroot" ]; then
  mkdir -p "$cache"
  cp -r /usr/share/emscripten/cache/. "$cache/"
  rm -f "$cache/cache.lock"
fi
export EM_CACHE=$(cd "$cache" && pwd)
export EM_FROZEN_CACHE=
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
exec "$@"
