#!/usr/bin/env bash
# Runs a command the way a screen reader meets the program: on a private session bus
# (dbus-run-session), with a private X server (with-display.sh), the accessibility bus and its
# registry, and Qt's bridge switched on for the xcb platform (offscreen has no bridge).
#
#   with-a11y-bus.sh COMMAND [ARGS...]
#   with-a11y-bus.sh --python SCRIPT [ARGS...]   runs SCRIPT with a Python that has pyatspi
#
# Inside, TESSARO_A11Y_PYTHON names that Python and tests/support is on PYTHONPATH, so a test
# script can `import a11y`. Exits 77 (a skip for ctest) when a tool it needs is missing.
set -u
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
skip=77

find_launcher() {
  local c
  for c in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher \
    /usr/libexec/at-spi2-core/at-spi-bus-launcher "$(command -v at-spi-bus-launcher 2>/dev/null)"; do
    [[ -n "$c" && -x "$c" ]] && { echo "$c"; return 0; }
  done
  return 1
}

find_python() {
  local c
  for c in "${TESSARO_A11Y_PYTHON:-}" python3 /usr/bin/python3; do
    [[ -n "$c" ]] || continue
    command -v "$c" >/dev/null 2>&1 || continue
    if "$c" -c 'import pyatspi' >/dev/null 2>&1; then
      command -v "$c"
      return 0
    fi
  done
  return 1
}

if [[ "${1:-}" != "--inner" ]]; then
  for tool in dbus-run-session dbus-send Xvfb; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "with-a11y-bus.sh: skipped: $tool is not installed (scripts/install-deps.sh)"
      exit $skip
    fi
  done
  if ! find_launcher >/dev/null; then
    echo "with-a11y-bus.sh: skipped: at-spi-bus-launcher is not installed (at-spi2-core)"
    exit $skip
  fi
  if ! py="$(find_python)"; then
    echo "with-a11y-bus.sh: skipped: no python3 with pyatspi (python3-pyatspi)"
    exit $skip
  fi
  export TESSARO_A11Y_PYTHON="$py"
  # A display of our own even when one is set: the test must not read another session's
  # desktop, nor leave windows on it.
  unset DISPLAY WAYLAND_DISPLAY AT_SPI_BUS_ADDRESS
  exec dbus-run-session -- env -u DISPLAY "$here/with-display.sh" "$0" --inner "$@"
fi
shift

launcher="$(find_launcher)"
dir="$(mktemp -d)"
"$launcher" --launch-immediately >"$dir/launcher.log" 2>&1 &
launcher_pid=$!
cleanup() {
  kill "$launcher_pid" 2>/dev/null
  wait "$launcher_pid" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT

# The launcher answers on the session bus once the accessibility bus runs; wait for that (10 s
# at most, in 50 ms steps).
address=""
for _ in $(seq 1 200); do
  address="$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')"
  [[ -n "$address" ]] && break
  if ! kill -0 "$launcher_pid" 2>/dev/null; then
    echo "with-a11y-bus.sh: the accessibility bus did not start:" >&2
    cat "$dir/launcher.log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ -z "$address" ]]; then
  echo "with-a11y-bus.sh: the accessibility bus gave no address" >&2
  exit 1
fi

export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0
export PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}"

if [[ "${1:-}" == "--python" ]]; then
  shift
  "$TESSARO_A11Y_PYTHON" "$@"
else
  "$@"
fi
