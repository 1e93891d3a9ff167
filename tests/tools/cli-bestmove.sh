#!/usr/bin/env bash
# tessaro-cli bestmove: the computer's choice for a layout file, and its reaction to bad input.
set -u
cli="$1"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT

# layout FILE SIDE ROW1..ROW8: rows top to bottom, X Black, O White, . empty, digits as raw bytes,
# Z the byte 255.
layout() {
  local file=$1 side=$2; shift 2
  local rows=("$@")
  { printf 'Tes'; printf "\\$(printf %03o "$side")\\000"
    for x in 0 1 2 3 4 5 6 7; do for y in 0 1 2 3 4 5 6 7; do
      c=${rows[$y]:$x:1}
      case $c in X) v=1 ;; O) v=2 ;; .) v=0 ;; Z) v=255 ;; *) v=$c ;; esac
      printf "\\$(printf %03o "$v")"
    done; done; } > "$file"
}
check() { # expected, command...
  local want=$1; shift
  local got; got=$("$@" 2>&1)
  [[ "$got" == "$want" ]] || { echo "$*: got '$got', want '$want'"; fail=1; }
}

start=("........" "........" "........" "...OX..." "...XO..." "........" "........" "........")
layout "$tmp/black.lts" 0 "${start[@]}"
layout "$tmp/white.lts" 1 "${start[@]}"
# Level 0: the four equal replies go to the one first in the move order.
check "bestmove D3 score 0 nodes 4" "$cli" bestmove --level 0 "$tmp/black.lts"
check "bestmove E3 score 0 nodes 4" "$cli" bestmove "$tmp/white.lts" --level 0
# The default level is 4; this line is the search's fingerprint from the start.
check "bestmove D3 score 8 nodes 638" "$cli" bestmove "$tmp/black.lts"
check "bestmove D3 score 8 nodes 638" "$cli" bestmove --level=4 -- "$tmp/black.lts"

# Black's only move is D4, a centre square the computer never plays.
layout "$tmp/centre.lts" 0 "........" "........" "........" "........" "...O...." "...X...." "........" "........"
check "bestmove pass score 0 nodes 0" "$cli" bestmove --level 3 "$tmp/centre.lts"

# Only discs count, as in a game played from the file: any other stored value is an empty
# square, so D3 stays the computer's move wherever such a value lies.
for v in 3 4 5 6 7 9 Z; do
  layout "$tmp/odd.lts" 0 "........" "........" "...$v...." "...OX..." "...XO..." "........" "........" "$v......$v"
  check "bestmove D3 score 0 nodes 4" "$cli" bestmove --level 0 "$tmp/odd.lts"
done

# Bad arguments and files: a message and a non-zero status, never a result line.
printf 'XYZ' > "$tmp/bad.lts"
head -c 40 "$tmp/black.lts" > "$tmp/short.lts"
for args in "--level 10 $tmp/black.lts" "--level -1 $tmp/black.lts" "--level x $tmp/black.lts" \
            "--level" "" "$tmp/bad.lts" "$tmp/short.lts" "$tmp/missing.lts" "$tmp/black.lts $tmp/white.lts"; do
  # shellcheck disable=SC2086
  out=$("$cli" bestmove $args 2>&1) && { echo "accepted: bestmove $args"; fail=1; }
  [[ "$out" == *bestmove\ [A-H]* || -z "$out" ]] && { echo "bestmove $args: '$out'"; fail=1; }
done
# What is wrong with a file is said in the system's words; nothing that is no regular file is
# read (a pipe nobody writes to would hang the tool).
unprivileged() { # root reads any file: drop that for the command
  if [[ $(id -u) == 0 ]]; then setpriv --bounding-set=-dac_override,-dac_read_search "$@"; else "$@"; fi
}
mkdir "$tmp/folder.lts"
mkfifo "$tmp/pipe.lts"
cp "$tmp/black.lts" "$tmp/locked.lts"; chmod 000 "$tmp/locked.lts"
for c in "folder.lts|$tmp/folder.lts: not a layout file (Is a directory)" \
         "pipe.lts|$tmp/pipe.lts: not a layout file (not a regular file)" \
         "missing.lts|cannot open $tmp/missing.lts: No such file or directory" \
         "locked.lts|cannot open $tmp/locked.lts: Permission denied"; do
  out=$(unprivileged timeout 20 "$cli" bestmove "$tmp/${c%%|*}" 2>&1); rc=$?
  [[ $rc == 1 && "$out" == "${c#*|}" ]] || { echo "${c%%|*}: rc $rc, '$out', want '${c#*|}'"; fail=1; }
done
layout "$tmp/side.lts" 2 "${start[@]}"
"$cli" bestmove "$tmp/side.lts" >/dev/null 2>&1 && { echo "side to move 2 accepted"; fail=1; }
exit $fail
