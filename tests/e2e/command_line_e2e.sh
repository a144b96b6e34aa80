#!/usr/bin/env bash
# The programs' own options, answered with no X server at all: --help and
# -h print the usage and --version the version on stdout, status 0; an
# unknown --option gives one line naming it and pointing to --help, status
# 2. Nothing else is printed, no display is asked for. Where standard output
# cannot be written (full, closed, or a pipe whose reader has gone, whether
# the parent left SIGPIPE to its default or ignored it), --help and
# --version give one line "NAME: write error: ..." and status 1, as GNU
# tools do.
#   command_line_e2e.sh path/to/mekaview path/to/armview VERSION
set -u
export LC_ALL=C.UTF-8
mekaview=${1:?usage: $0 mekaview armview version}
armview=${2:?usage: $0 mekaview armview version}
version=${3:?usage: $0 mekaview armview version}
work=$(mktemp -d "${TMPDIR:-/tmp}/mekaview-options.XXXXXX")
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
failed=0
fail() { echo "FAIL [$*]" >&2; sed 's/^/  out: /' "$work/out" >&2; sed 's/^/  err: /' "$work/err" >&2; failed=1; }

# Runs program $1 with the other arguments; sets $status.
run() { timeout 20 "$@" </dev/null >"$work/out" 2>"$work/err"; status=$?; }

# What --help must name, for each program.
mekaview_help=("Usage: mekaview" "Keys" "right button" "離開程式" "button.raw" "working directory"
               "share/mekaview" "MEKAVIEW_SQUAT_PASSWORD" "password" "PASSWORD:" "terminal"
               "dialog" "-display" "--version")
armview_help=("Usage: armview" "press of r" "-display" "--version")

for name in mekaview armview; do
  program=${!name}
  help_words="${name}_help[@]"
  for help in --help -h; do
    run "$program" "$help"
    [ "$status" -eq 0 ] || fail "$name $help: status $status, want 0"
    [ -s "$work/err" ] && fail "$name $help: something on stderr"
    for word in "${!help_words}"; do
      grep -qF -- "$word" "$work/out" || fail "$name $help: the usage does not say '$word'"
    done
    grep -qi 'pass word' "$work/out" && fail "$name $help: 'pass word' where it is one word, password"
  done

  run "$program" --version
  [ "$status" -eq 0 ] || fail "$name --version: status $status, want 0"
  [ "$(cat "$work/out")" = "$name $version" ] || fail "$name --version: want '$name $version'"
  [ -s "$work/err" ] && fail "$name --version: something on stderr"

  # The option is found after GLUT's own, and its value is not taken for one.
  for args in "--nonsense" "-iconic --nonsense" "-display :99 --nonsense"; do
    # shellcheck disable=SC2086
    run "$program" $args
    [ "$status" -eq 2 ] || fail "$name $args: status $status, want 2"
    [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name $args: want one line on stderr"
    grep -q -- "^$name: unknown option --nonsense; see $name --help\$" "$work/err" ||
      fail "$name $args: the line does not name --nonsense and --help"
    [ -s "$work/out" ] && fail "$name $args: something on stdout"
  done

  for option in --help --version; do
    for stdout in full closed "a dead pipe" "a dead pipe, SIGPIPE ignored"; do
      : >"$work/out"
      case $stdout in
        full) timeout 20 "$program" "$option" </dev/null >/dev/full 2>"$work/err" ;;
        closed) timeout 20 "$program" "$option" </dev/null >&- 2>"$work/err" ;;
        *)
          # The FIFO's only reader closed before the program writes.
          rm -f "$work/fifo" && mkfifo "$work/fifo"
          exec 5<>"$work/fifo" 6>"$work/fifo" 5<&-
          if [ "$stdout" = "a dead pipe" ]; then
            timeout 20 "$program" "$option" </dev/null >&6 2>"$work/err"
          else
            (trap '' PIPE && exec timeout 20 "$program" "$option" </dev/null >&6 2>"$work/err")
          fi ;;
      esac
      status=$?
      exec 6>&-
      [ "$status" -eq 1 ] || fail "$name $option, stdout $stdout: status $status, want 1"
      [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$name $option, stdout $stdout: want one line on stderr"
      if [ "$stdout" = full ]; then why="No space left on device"; else why="Broken pipe"; fi
      [ "$stdout" = closed ] && why="Bad file descriptor"
      [ "$(cat "$work/err")" = "$name: write error: $why" ] ||
        fail "$name $option, stdout $stdout: want the one line '$name: write error: $why'"
    done
  done
done
[ "$failed" -eq 0 ] && echo "PASS"
exit "$failed"
