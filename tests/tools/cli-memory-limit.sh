#!/usr/bin/env bash
# tessaro-cli bestmove on an endless input: refused after a few bytes, not read until memory runs
# out (the address-space limit turns reading on into a failure instead of a slow machine).
set -u
cli="$1"
out=$( (ulimit -v 400000; timeout 20 "$cli" bestmove /dev/zero) 2>&1); rc=$?
[[ $rc == 1 && "$out" == *"not a layout file"* ]] || { echo "/dev/zero: rc $rc, '$out'"; exit 1; }
