#!/usr/bin/env bash
# The Debian package as make deb builds it: tools/make-deb.sh builds it
# into OUT/dist; lintian --pedantic on its .changes prints no tag; the
# changelog's version is what the program's --version prints; and what it
# installs is in order:
# the programs stripped, with their debug information in the -dbgsym
# package; the manual pages without a warning from man; the AppStream
# metadata and the desktop entry valid.
#   deb_package_test.sh OUT path/to/mekaview
set -u
export LC_ALL=C.UTF-8
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
out=${1:?usage: deb_package_test.sh OUT path/to/mekaview}
mekaview=${2:?usage: deb_package_test.sh OUT path/to/mekaview}
. "$here/../support/steps.sh"

step "make-deb.sh builds the package"
rm -rf "$out/dist"
"$here/../../tools/make-deb.sh" "$out/dist" "$out/build" || fail "make-deb.sh failed"
arch=$(dpkg --print-architecture)
changes=$(ls "$out"/dist/mekaview_*_"$arch".changes 2>/dev/null)
deb=$(ls "$out"/dist/mekaview_*_"$arch".deb 2>/dev/null)
dbgsym=$(ls "$out"/dist/mekaview-dbgsym_*_"$arch".deb 2>/dev/null)
[ -f "$changes" ] && [ -f "$deb" ] && [ -f "$dbgsym" ] ||
  fail "not one .changes, .deb and -dbgsym .deb each in $out/dist: $(ls "$out/dist")"

step "the changelog's version is what mekaview --version prints"
debian_version=$(dpkg-deb -f "$deb" Version)
program_version=$("$mekaview" --version </dev/null 2>&1)
[ "mekaview ${debian_version%-*}" = "$program_version" ] ||
  fail "the package is version $debian_version, mekaview --version says '$program_version'"

step "lintian --pedantic prints no tag"
tags=$(lintian --pedantic "$changes" 2>&1 | grep -v '^running with root privileges is not recommended!$')
[ -z "$tags" ] || fail "lintian says:
$tags"

tree=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-deb.XXXXXX")
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree/deb" && dpkg-deb -x "$dbgsym" "$tree/dbgsym" || fail "cannot unpack the packages"

step "the programs are stripped; their debug information is in the -dbgsym package"
for program in usr/bin/mekaview usr/bin/armview; do
  [ -x "$tree/deb/$program" ] || fail "no $program"
  readelf -S "$tree/deb/$program" | grep -q '\.debug_info' && fail "$program carries debug information"
  id=$(readelf -n "$tree/deb/$program" | sed -n 's/^ *Build ID: //p')
  [ -n "$id" ] || fail "$program has no build id"
  debug=$tree/dbgsym/usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug
  readelf -S "$debug" 2>/dev/null | grep -q '\.debug_info' || fail "no debug information for $program at ${debug#$tree/dbgsym}"
done

step "man --warnings prints nothing for either manual page"
for page in mekaview armview; do
  file=$tree/deb/usr/share/man/man1/$page.1.gz
  [ -f "$file" ] || fail "no manual page $page.1.gz"
  warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$file" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man on $page.1: $warnings"
  MANWIDTH=80 man -E UTF-8 -l "$file" 2>/dev/null | grep -q 'MIT licence' || fail "$page.1 does not name the licence"
done

step "the catalogues are in the package, where the program looks for them"
[ -f "$tree/deb/usr/share/locale/en/LC_MESSAGES/mekaview.mo" ] ||
  fail "no usr/share/locale/en/LC_MESSAGES/mekaview.mo"

step "the AppStream metadata and the desktop entry are valid"
metainfo=$(ls "$tree"/deb/usr/share/metainfo/*.metainfo.xml 2>/dev/null)
[ -f "$metainfo" ] || fail "no AppStream metadata in usr/share/metainfo"
appstreamcli validate --pedantic --no-net "$metainfo" >"$tree/appstream.log" 2>&1 ||
  { cat "$tree/appstream.log" >&2; fail "appstreamcli validate rejects $(basename "$metainfo")"; }
# The tree as a whole: the file named after its id, the desktop entry it names.
appstreamcli validate-tree --pedantic --no-net "$tree/deb/usr" >"$tree/appstream.log" 2>&1 ||
  { cat "$tree/appstream.log" >&2; fail "appstreamcli validate-tree rejects the tree"; }
desktop-file-validate "$tree/deb/usr/share/applications/mekaview.desktop" ||
  fail "desktop-file-validate rejects the entry"
echo "PASS"
