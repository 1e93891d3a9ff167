#!/usr/bin/env bash
# ./run.sh         install what is missing, build, and start the game
# ./run.sh test    install what is missing, build, and run every test
# ./run.sh build   build only
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
[[ $# -gt 0 ]] && shift

if [[ "$mode" != "build" ]]; then
  ./scripts/install-deps.sh
fi

cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)"

case "$mode" in
  build) ;;
  test)
    ctest --preset default -j "$(nproc)"
    ;;
  run)
    if [[ -x build/bin/tessaro ]]; then
      exec build/bin/tessaro "$@"
    fi
    echo "The game window is not built yet; showing the rules engine instead:"
    exec build/bin/tessaro-cli perft 6
    ;;
  *)
    echo "usage: ./run.sh [test|build]" >&2
    exit 2
    ;;
esac
