#!/usr/bin/env bash
# The include graph of mekaview/ and armview/: prints every edge between
# two folders (with how many includes make it) and fails when the folders,
# or the files themselves, include each other round in a circle.
#
#   tools/include-graph.sh [source tree]   (default: this checkout)
#
# Includes are resolved as the build resolves them: "folder/file.h" from
# mekaview/, a plain "file.h" from the including file's own folder.
# Headers that are not ours (<...>, or not found) are left out.
set -u
root=$(cd "${1:-$(dirname "$0")/..}" && pwd)
cd "$root" || exit 2

files=$(find mekaview armview -name '*.cpp' -o -name '*.h' | sort)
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
        fi
      done
  done
)

# Folders: mekaview/app -> app; armview stays armview.
folder() { local d=${1%/*}; echo "${d#mekaview/}"; }
folder_edges=$(
  while read -r from to; do
    [ -n "$from" ] || continue
    a=$(folder "$from") b=$(folder "$to")
    [ "$a" != "$b" ] && echo "$a $b"
  done <<<"$file_edges" | sort | uniq -c | awk '{print $2, $3, $1}'
)

echo "folder edges (includer -> included, includes):"
if [ -n "$folder_edges" ]; then
  awk '{printf "  %-9s -> %-9s %3d\n", $1, $2, $3}' <<<"$folder_edges"
else
  echo "  none"
fi

status=0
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
check files "$file_edges"
[ $status -eq 0 ] && echo "no cycle between folders or files"
exit $status
