#!/usr/bin/env bash
# Runs a test that needs a real X server. Without a display it starts a private Xvfb that
# picks a free display number itself (-displayfd), so tests started side by side, here or by
# other users of the machine, never race for the same number.
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
dir="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" >"$dir/log" 2>&1 &
server=$!
cleanup() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap cleanup EXIT
for _ in $(seq 1 200); do
  [[ -s "$dir/display" ]] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "with-display.sh: Xvfb did not start:" >&2
    cat "$dir/log" >&2
    exit 1
  fi
  sleep 0.05
done
if [[ ! -s "$dir/display" ]]; then
  echo "with-display.sh: Xvfb gave no display number" >&2
  exit 1
fi
export DISPLAY=":$(head -n 1 "$dir/display")"
"$@"
