#!/usr/bin/env bash
# The catalogues: the template holds exactly the msgids the program uses
# (what make_pot prints from its texts), and every po/LANG.po, one row each,
# passes msgfmt --check with every msgid of the template translated, none
# fuzzy, none left out.
#   catalogue_test.sh MAKE_POT PO_FOLDER
set -eu
make_pot=$1 po=$2
fails=0
fail() { echo "FAIL: $*" >&2; fails=$((fails + 1)); }

"$make_pot" | diff -u "$po/mekaview.pot" - >&2 ||
  fail "po/mekaview.pot is not what the program's texts make: run make pot"
wanted=$(grep -c '^msgid ' "$po/mekaview.pot")
wanted=$((wanted - 1))  # the header

shopt -s nullglob
files=("$po"/*.po)
[ ${#files[@]} -gt 0 ] || fail "no catalogue in $po"
for file in "${files[@]}"; do
  name=$(basename "$file")
  stats=$(LC_ALL=C msgfmt --check --statistics -o /dev/null "$file" 2>&1) ||
    { fail "$name: msgfmt --check: $stats"; continue; }
  [ "$stats" = "$wanted translated messages." ] ||
    fail "$name: msgfmt says '$stats', want '$wanted translated messages.'"
  cmp=$(LC_ALL=C msgcmp "$file" "$po/mekaview.pot" 2>&1) || fail "$name: msgcmp: $cmp"
  language=$(sed -n 's/^"Language: \(.*\)\\n"$/\1/p' "$file")
  [ "$language" = "${name%.po}" ] || fail "$name: its Language field is '$language'"
done
[ $fails -eq 0 ] && echo "PASS: ${#files[@]} catalogue(s), $wanted texts"
exit $((fails > 0))
