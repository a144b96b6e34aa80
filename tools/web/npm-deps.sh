#!/usr/bin/env bash
# Installs the page tests' npm packages (tests/web/package-lock.json, with
# npm ci) into DIR/node_modules, once for each version of the lock file.
#   tools/web/npm-deps.sh DIR
set -eu
here=$(cd "$(dirname "$0")" && pwd)
lock=$here/../../tests/web/package-lock.json
out=$(mkdir -p "$1" && cd "$1" && pwd)
if [ -d "$out/node_modules" ] && cmp -s "$lock" "$out/package-lock.json"; then
  exit 0
fi
cp "$here/../../tests/web/package.json" "$lock" "$out/"
(cd "$out" && npm ci --no-audit --no-fund --loglevel=error)
