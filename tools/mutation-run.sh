#!/usr/bin/env bash
# Mutation run, by hand (not part of make test): plants each small fault of
# a list, one at a time, in a scratch copy of the tree under /tmp, builds it
# and runs the fast tests. A fault is caught when a test fails.
#
#   tools/mutation-run.sh [--rev REV | --worktree] [--list FILE] [--keep] [NAME...]
#
#   --rev REV    copy the tree as committed at REV (default HEAD)
#   --worktree   copy the working tree instead, uncommitted changes included
#   --list FILE  the faults (default tools/mutants.txt; its head says the format)
#   --keep       leave the scratch copy behind (its path is printed)
#   NAME...      only the faults of these names
#
# Prints one line per fault and ends with "caught N of M", M counting the
# faults that could be planted and built. A fault whose text is no longer
# found (the code moved) is listed as "stale" and counted apart: mend its
# line in the list. Exit status 0, or 2 when the unchanged copy fails to
# build or to pass its own tests.
set -u

repo=$(cd "$(dirname "$0")/.." && pwd)
rev=HEAD
worktree=0
list=$repo/tools/mutants.txt
keep=0
only=()
jobs=$(nproc)
# The long and the slow kinds stay out: a fault must be caught by the
# tests a developer runs all the time.
fast_tests=(-LE 'valgrind|soak|storm|fuzz')

while [ $# -gt 0 ]; do
    case $1 in
    --rev) rev=$2; shift 2 ;;
    --worktree) worktree=1; shift ;;
    --list) list=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --keep) keep=1; shift ;;
    -h | --help) sed -n '2,19p' "$0"; exit 0 ;;
    -*) echo "mutation-run: unknown option $1" >&2; exit 2 ;;
    *) only+=("$1"); shift ;;
    esac
done

scratch=$(mktemp -d /tmp/mekaview-mutation.XXXXXX)
src=$scratch/src
build=$scratch/build
mkdir -p "$src" "$scratch/logs"
cp "$list" "$scratch/mutants.txt" || exit 2  # the list may be edited meanwhile
cleanup() { [ $keep = 1 ] && echo "scratch copy kept in $scratch" || rm -rf "$scratch"; }
trap cleanup EXIT

# The copy: never the checkout itself, whose build folders and files
# others may be using.
if [ $worktree = 1 ]; then
    (cd "$repo" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$src"
    echo "tree: working tree of $repo at $(git -C "$repo" rev-parse --short HEAD) with its changes"
else
    git -C "$repo" archive "$rev" | tar -xf - -C "$src" || exit 2
    echo "tree: $(git -C "$repo" rev-parse --short "$rev") ($(git -C "$repo" log -1 --format=%s "$rev" | cut -c1-60))"
fi

build_tree() {
    cmake --build "$build" -j"$jobs" >"$1" 2>&1 </dev/null
}

# Runs the fast tests; prints the names of those that failed.
run_tests() {
    ctest --test-dir "$build" "${fast_tests[@]}" -j"$jobs" --timeout 180 --output-on-failure \
        >"$1" 2>&1 </dev/null
    local rc=$?
    failed_names "$1"
    return $rc
}

failed_names() {
    sed -n '/tests FAILED:/,$ s/^[[:space:]]*[0-9]* - \(.*\) (.*)$/\1/p' "$1" | tr '\n' ' '
}

# Runs the tests that failed once more, alone: a fault is caught only when
# they fail again, so that a test that fails now and then under load does
# not count as a catch.
rerun_failed() {
    ctest --test-dir "$build" --rerun-failed --timeout 180 --output-on-failure >"$1" 2>&1 </dev/null
}

cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMEKAVIEW_BENCH=OFF \
    >"$scratch/logs/configure.log" 2>&1 || { echo "the copy does not configure"; cat "$scratch/logs/configure.log"; exit 2; }
if ! build_tree "$scratch/logs/build.log"; then
    echo "the unchanged copy does not build:"; tail -20 "$scratch/logs/build.log"; exit 2
fi
failed=$(run_tests "$scratch/logs/tests.log")
if [ $? -ne 0 ]; then
    echo "the unchanged copy fails its own tests: $failed"; exit 2
fi
echo "unchanged copy: builds and passes $(grep -c 'Test *#' "$scratch/logs/tests.log") fast tests"

# The one file under path (a file or a folder) that the sed expression
# changes and that this build compiles (a source of another platform, such
# as a Windows twin of a file, does not count); nothing when none or more
# than one does.
target_of() {
    local path=$1 expr=$2 hits=() f candidates=()
    if [ -f "$src/$path" ]; then
        candidates=("$src/$path")
    elif [ -d "$src/$path" ]; then
        mapfile -t candidates < <(find "$src/$path" -type f \( -name '*.cpp' -o -name '*.h' \) | sort)
    fi
    for f in "${candidates[@]}"; do
        case $f in
        *.cpp) [ -n "$(find "$build" -name "$(basename "$f").o" -print -quit)" ] || continue ;;
        esac
        if ! sed -e "$expr" "$f" | cmp -s - "$f"; then
            hits+=("$f")
        fi
    done
    if [ ${#hits[@]} = 1 ]; then
        echo "${hits[0]}"
    elif [ ${#hits[@]} -gt 1 ]; then
        echo "ambiguous: ${hits[*]#$src/}" >&2
    fi
}

caught=0 planted=0 stale=0 unbuilt=0 survivors=() flaky=()
while IFS= read -r line || [ -n "$line" ]; do
    case $line in '' | '#'*) continue ;; esac
    name=${line%%: *}
    rest=${line#*: }
    path=${rest%%: *}
    expr=${rest#*: }
    if [ ${#only[@]} -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then
        continue
    fi

    file=$(target_of "$path" "$expr" 2>"$scratch/why")
    if [ -z "$file" ]; then
        printf '%-10s %-28s %s\n' stale "$name" "(no single built file under $path matches $(cat "$scratch/why"))"
        stale=$((stale + 1))
        continue
    fi
    cp -p "$file" "$scratch/original"
    sed -i -e "$expr" "$file"
    log=$scratch/logs/$name
    if ! build_tree "$log.build.log"; then
        printf '%-10s %-28s %s\n' no-build "$name" "${file#$src/}"
        unbuilt=$((unbuilt + 1))
    else
        planted=$((planted + 1))
        failed=$(run_tests "$log.tests.log")
        if [ $? -eq 0 ]; then
            survivors+=("$name")
            printf '%-10s %-28s %s\n' SURVIVED "$name" "${file#$src/}"
        elif rerun_failed "$log.rerun.log"; then
            flaky+=("$name: $failed")
            survivors+=("$name")
            printf '%-10s %-28s %s\n' SURVIVED "$name" "(its only failures passed when run again: $failed)"
        else
            caught=$((caught + 1))
            printf '%-10s %-28s %s\n' caught "$name" "by: $(failed_names "$log.rerun.log")"
        fi
    fi
    # Back to the original text, with a new time stamp so it is rebuilt.
    cp "$scratch/original" "$file"
    touch "$file"
done <"$scratch/mutants.txt"

# Leave the build as the unchanged tree would have it, for --keep.
build_tree "$scratch/logs/rebuild.log"

[ $stale -gt 0 ] && echo "$stale stale (mend their lines in $list)"
[ $unbuilt -gt 0 ] && echo "$unbuilt did not build (not counted)"
for f in "${flaky[@]}"; do echo "failed once, passed again: $f"; done
[ ${#survivors[@]} -gt 0 ] && echo "survived: ${survivors[*]}"
echo "caught $caught of $planted"
exit 0
