#!/usr/bin/env bash
# tessaro-cli bench: the fast search must give, position by position, what the plain search
# gave when these lines were recorded with `tessaro-cli bench --plain`; the total is the
# search's signature.
set -u
cli="$1"
want='start        Black level 8  D3  score 12  nodes 83606
opening      White level 8  E3  score 13  nodes 377858
early        White level 8  C5  score 29  nodes 967549
book-exit    Black level 8  F1  score 27  nodes 2204564
middle       White level 8  H3  score -24  nodes 582859
late-middle  Black level 9  D8  score 482  nodes 379952
late         White level 9  F7  score -1577  nodes 48107
ten-empty    Black level 9  H4  score 1118  nodes 4876
endgame      White level 9  H7  score -39  nodes 269'
out=$("$cli" bench) || { echo "bench failed"; exit 1; }
fail=0
got=$(printf '%s\n' "$out" | head -n 9)
[[ "$got" == "$want" ]] || { echo "positions differ:"; diff <(printf '%s\n' "$want") <(printf '%s\n' "$got"); fail=1; }
last=$(printf '%s\n' "$out" | tail -n 1)
[[ "$last" =~ ^total\ nodes\ 4649640\ \ nodes/s\ [0-9]+$ ]] || { echo "last line: $last"; fail=1; }
"$cli" bench --fast >/dev/null 2>&1 && { echo "unknown option accepted"; fail=1; }
exit $fail
