#!/usr/bin/env bash
# The include graph of mekaview/, armview/ and common/: prints every edge between
# two folders (with how many includes make it) and fails on an edge the
# layer table of CONTRIBUTING.md does not allow, or when the folders, or
# the files themselves (a .cpp with its header counted as one), include
# each other round in a circle.
#
#   tools/include-graph.sh [source tree]   (default: this checkout)
#
# Includes are resolved as the build resolves them: "folder/file.h" from
# mekaview/, "common/file.h" from the top, a plain "file.h" from the
# including file's own folder.
# Headers that are not ours (<...>, or not found) are left out.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2

files=$(find mekaview armview common -name '*.cpp' -o -name '*.h' | sort)
[ -n "$files" ] || { echo "include-graph: no sources under $root" >&2; exit 2; }

# One line per include: including-file included-file.
file_edges=$(
  for f in $files; do
    dir=$(dirname "$f")
    sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$f" |
      while read -r inc; do
        if [ -f "$dir/$inc" ]; then
          echo "$f $dir/$inc"
        elif [ -f "mekaview/$inc" ]; then
          echo "$f mekaview/$inc"
        elif [ "${inc#common/}" != "$inc" ] && [ -f "$inc" ]; then
          echo "$f $inc"
        fi
      done
  done
)

# Folders: mekaview/app -> app, mekaview/platform/x11 -> platform/x11;
# armview and common stay as they are.
folder() { local d=${1%/*}; echo "${d#mekaview/}"; }
# The table's row for a folder: a port's folder (platform/NAME) has the
# row of `platform/<port>/`.
row_of() { case $1 in platform/*) echo 'platform/<port>' ;; *) echo "$1" ;; esac; }
folder_edges=$(
  while read -r from to; do
    [ -n "$from" ] || continue
    a=$(folder "$from") b=$(folder "$to")
    [ "$a" != "$b" ] && echo "$a $b"
  done <<<"$file_edges" | sort | uniq -c | awk '{print $2, $3, $1}'
)

echo "folder edges (includer -> included, includes):"
if [ -n "$folder_edges" ]; then
  awk '{printf "  %-15s -> %-15s %3d\n", $1, $2, $3}' <<<"$folder_edges"
else
  echo "  none"
fi

status=0

# The layer table: "| `folder/` (...) | `a`, `b` |" rows under "## Layers",
# "nothing of ours" for none, "all of the above" for every folder on an
# earlier row. A folder that has no row may include no other.
allowed=$(
  earlier=
  awk '/^## /{inside = ($0 ~ /^## Layers/)} inside && /^\| `[a-z_<>\/]+\/`/' CONTRIBUTING.md |
    while IFS='|' read -r _ what from _; do
      dir=$(sed 's/^ *`\([a-z_<>/]*[a-z_>]\)\/`.*/\1/' <<<"$what")
      if grep -q 'all of the above' <<<"$from"; then
        deps=$earlier
      else
        deps=$(grep -o '`[a-z_]*`' <<<"$from" | tr -d '`' | tr '\n' ' ')
      fi
      echo "$dir $deps"
      earlier="$earlier $dir"
    done
)
[ -n "$allowed" ] || { echo "include-graph: no layer table in CONTRIBUTING.md" >&2; exit 2; }
# `base/warn.h` may be used everywhere in mekaview (CONTRIBUTING.md, under
# the table).
while read -r from to; do
  [ -n "$from" ] || continue
  a=$(folder "$from") b=$(folder "$to")
  [ "$a" = "$b" ] && continue
  [ "$to" = mekaview/base/warn.h ] && [ "${from#mekaview/}" != "$from" ] && continue
  row=$(awk -v d="$(row_of "$a")" '$1 == d' <<<"$allowed")
  if ! grep -qw -- "$b" <<<"${row#* }"; then
    echo "include-graph: $from includes $to, but $a/ may include only from: ${row#* }" >&2
    status=1
  fi
done <<<"$file_edges"

# tsort fails and names the nodes of a loop when its input has one.
check() {
  local what=$1 edges=$2 out
  if ! out=$(tsort <<<"$edges" 2>&1 >/dev/null); then
    echo "include-graph: the $what include each other in a circle:" >&2
    grep -v 'input contains a loop' <<<"$out" | sed 's/^tsort: /  /' >&2
    status=1
  fi
}
check folders "$(awk '{print $1, $2}' <<<"$folder_edges")"
# A file with its header: x.cpp including y.h and y.cpp including x.h is
# a circle of the two.
check files "$(sed 's/\.\(cpp\|h\)\b//g' <<<"$file_edges" | awk '$1 != $2')"
[ $status -eq 0 ] && echo "every include allowed by the layer table; no cycle between folders or files"
exit $status
