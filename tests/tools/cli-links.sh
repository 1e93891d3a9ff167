#!/usr/bin/env bash
# tessaro-cli is built on the standard C++ core alone: it must load no Qt library.
set -euo pipefail
cli="$1"
libs=$(ldd "$cli")
echo "$libs"
if grep -qi 'libQt' <<<"$libs"; then
  echo "tessaro-cli loads Qt" >&2
  exit 1
fi
echo "no Qt library"
