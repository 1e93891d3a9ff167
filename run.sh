#!/usr/bin/env bash
# ./run.sh         install what is missing, build, and start the game
# ./run.sh test    install what is missing, build, and run every test
# ./run.sh build   build only
# ./run.sh package install what is missing, build, and make the Debian package in build/package
# ./run.sh check   install what is missing, check the sources' formatting, run every test under
#                  ASan+UBSan (build-asan), then the engine, players and network tests under TSan
#                  (build-tsan)
# TESSARO_WERROR=ON (as CI sets it) makes every compiler warning an error.
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-run}"
[[ $# -gt 0 ]] && shift
case "$mode" in
  run | test | build | package | check) ;;
  *)
    echo "usage: ./run.sh [run [FILE.lts] | test | build | package | check]" >&2
    exit 2
    ;;
esac

if [[ "$mode" != "build" ]]; then
  ./scripts/install-deps.sh
fi

# The sanitizer builds are their own: the normal build is not needed for them.
werror=(-DTESSARO_WERROR="${TESSARO_WERROR:-OFF}")

if [[ "$mode" == "check" ]]; then
  failed=0
  ./scripts/check-format.sh || failed=1
  cmake --preset asan "${werror[@]}" >/dev/null
  cmake --build --preset asan -j "$(nproc)"
  ctest --preset asan -j "$(nproc)" || failed=1
  cmake --preset tsan "${werror[@]}" >/dev/null
  cmake --build --preset tsan -j "$(nproc)"
  ctest --preset tsan -j "$(nproc)" || failed=1
  exit $failed
fi

cmake --preset default "${werror[@]}" >/dev/null
cmake --build --preset default -j "$(nproc)"

case "$mode" in
  build) ;;
  test)
    ctest --preset default -j "$(nproc)"
    ;;
  package)
    rm -f build/package/tessaro_*.deb
    cpack --config build/CPackConfig.cmake
    ls build/package/tessaro_*.deb
    ;;
  run)
    exec build/bin/tessaro "$@"
    ;;
esac
