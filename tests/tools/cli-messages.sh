#!/usr/bin/env bash
# What tessaro-cli says about bad arguments and files: a negative depth is a depth out of range,
# and a name from the command line is shown with its control characters (and bytes that are no
# UTF-8) escaped, so that it can never drive the terminal.
#   cli-messages.sh PROGRAM
set -u
cli="$1"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
cd "$tmp" || exit 1
printf 'XYZ' > $'\e[2J\e[31mred.lts'
printf 'XYZ' > $'two\nlines.lts'

# expect STATUS STDERR-FIRST-LINE ARGS...: the status, nothing on standard output, and that line.
expect() {
  local want_rc=$1 want=$2; shift 2
  "$cli" "$@" >"$tmp/out" 2>"$tmp/err"
  local rc=$?
  local got; got=$(head -n 1 "$tmp/err")
  [[ $rc == "$want_rc" && ! -s "$tmp/out" && "$got" == "$want" ]] ||
    { printf '%q ' "$@"; printf ': rc %s, stdout %q, stderr %q, want rc %s %q\n' "$rc" "$(cat "$tmp/out")" "$got" "$want_rc" "$want"; fail=1; }
}
range="tessaro-cli perft: DEPTH wants a whole number from 0 to 60, not"
expect 2 "$range '-1'" perft -1
expect 2 "$range '-60'" perft -60
expect 2 "$range '-1'" perft -1 start.lts
expect 2 "$range '-9223372036854775809'" perft -9223372036854775809
expect 2 "$range '99999999999999999999'" perft 99999999999999999999
expect 2 "$range '1\\x1b[2J'" perft $'1\e[2J'
expect 1 '\x1b[2J\x1b[31mred.lts: not a layout file (3 bytes, expected 69)' perft 1 $'\e[2J\e[31mred.lts'
expect 1 'two\nlines.lts: not a layout file (3 bytes, expected 69)' bestmove $'two\nlines.lts'
expect 1 'cannot open tab\there\r.lts: No such file or directory' perft 1 $'tab\there\r.lts'
expect 1 'cannot open bell\x07del\x7f.lts: No such file or directory' bestmove $'bell\adel\x7f.lts'
# C1 controls (the 8-bit CSI) and bytes that are no UTF-8; other UTF-8 letters stay as they are.
expect 1 'cannot open csi\xc2\x9b2J\x9b.lts: No such file or directory' perft 1 $'csi\xc2\x9b2J\x9b.lts'
expect 1 'cannot open bad\xff\xc3.lts: No such file or directory' perft 1 $'bad\xff\xc3.lts'
expect 1 'cannot open overlong\xc0\xaf.lts: No such file or directory' perft 1 $'overlong\xc0\xaf.lts'
expect 1 'cannot open Élan ♞.lts: No such file or directory' perft 1 'Élan ♞.lts'
expect 2 "tessaro-cli bestmove: unknown option '--\\x1b]0;title\\x07'" bestmove $'--\e]0;title\a' a.lts
expect 2 "tessaro-cli: unknown command 'x\\x1b[2J'" $'x\e[2J'
expect 2 "tessaro-cli bestmove: --level wants a whole number from 0 to 9, not '\\x1b[1m'" bestmove --level $'\e[1m' a.lts
exit $fail
