#!/usr/bin/env bash
# tessaro-cli perft: the standard counts from the start, a layout file, and bad arguments.
set -u
cli="$1"
fail=0
expect=(4 12 56 244 1396 8200 55092 390216 3005288 24571056)
for d in 1 2 3 4 5 6 7 8 9 10; do
  got=$("$cli" perft "$d" | tail -n 1)
  [[ "$got" == "${expect[$((d-1))]}" ]] || { echo "perft $d: got $got, want ${expect[$((d-1))]}"; fail=1; }
done
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
# The start position stored with White to move: White's four replies mirror Black's.
{ printf 'Tes\001\000'; for x in 1 2 3 4 5 6 7 8; do for y in 1 2 3 4 5 6 7 8; do
    v=0; [[ $x$y == 44 || $x$y == 55 ]] && v=2; [[ $x$y == 45 || $x$y == 54 ]] && v=1; printf "\\$(printf %03o $v)"; done; done; } > "$tmp/white.lts"
got=$("$cli" perft 3 "$tmp/white.lts" | tail -n 1)
[[ "$got" == 56 ]] || { echo "perft 3 from layout: got $got"; fail=1; }
printf 'XYZ' > "$tmp/bad.lts"
"$cli" perft 2 "$tmp/bad.lts" >/dev/null 2>&1 && { echo "foreign file accepted"; fail=1; }
"$cli" perft -1 >/dev/null 2>&1 && { echo "negative depth accepted"; fail=1; }
"$cli" perft abc >/dev/null 2>&1 && { echo "non-number accepted"; fail=1; }
exit $fail
