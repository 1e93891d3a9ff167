#!/usr/bin/env bash
# Runs a fuzz target once on every file of its seed corpus (no fuzzing); fails on the first
# input that crashes it or breaks one of its checks.
#   replay.sh TARGET CORPUS-DIR
set -euo pipefail
target=$1
corpus=$2
shopt -s nullglob
seeds=("$corpus"/*)
if [[ ${#seeds[@]} -eq 0 ]]; then
  echo "No seeds in $corpus" >&2
  exit 1
fi
exec "$target" "${seeds[@]}"
