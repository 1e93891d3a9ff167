#!/usr/bin/env bash
# tessaro-cli keeps the usual conventions: --help and --version on standard output with 0, the
# usage naming the program; an unknown command or option or a bad value refused on standard
# error with 2 and nothing on standard output.
#   cli-conventions.sh PROGRAM VERSION
set -u
cli="$1" version="$2"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
run() { "$cli" "$@" >"$tmp/out" 2>"$tmp/err"; rc=$?; out=$(cat "$tmp/out"); err=$(cat "$tmp/err"); }

# args | the usage line help starts with
while IFS='|' read -r args first; do
  # shellcheck disable=SC2086
  run $args
  [[ $rc == 0 && -z "$err" && "$(head -n 1 <<<"$out")" == "$first" ]] || { echo "$args: rc $rc, '$(head -n 1 <<<"$out")', '$err'"; fail=1; }
done <<'CASES'
--help|usage: tessaro-cli COMMAND [ARGUMENTS]
-h|usage: tessaro-cli COMMAND [ARGUMENTS]
perft --help|usage: tessaro-cli perft DEPTH [FILE.lts]
bestmove -h|usage: tessaro-cli bestmove [--level N] FILE.lts
bestmove --level 3 --help|usage: tessaro-cli bestmove [--level N] FILE.lts
bench --help|usage: tessaro-cli bench [--plain]
CASES
for v in --version -v; do
  run "$v"
  [[ $rc == 0 && "$out" == "tessaro-cli $version" && -z "$err" ]] || { echo "$v: rc $rc, '$out', '$err'"; fail=1; }
done

# args | what standard error must mention
while IFS='|' read -r args says; do
  # shellcheck disable=SC2086
  run $args
  [[ $rc == 2 && -z "$out" && "$err" == *"$says"* ]] || { echo "$args: rc $rc, stdout '$out', stderr '$err'"; fail=1; }
done <<'CASES'
|usage: tessaro-cli
frobnicate|unknown command 'frobnicate'
--frobnicate|unknown option '--frobnicate'
perft|DEPTH is missing
perft 61|not '61'
perft x|not 'x'
perft -1|DEPTH wants a whole number from 0 to 60, not '-1'
perft 3 a.lts b.lts|too many arguments
bestmove --level 10 a.lts|not '10'
bestmove --level=x a.lts|not 'x'
bestmove --level|--level wants a value
bestmove --depth 3 a.lts|unknown option '--depth'
bestmove|FILE.lts is missing
bench --fast|unknown option '--fast'
bench --plain=yes|--plain takes no value
bench extra|unexpected argument 'extra'
CASES
exit $fail
