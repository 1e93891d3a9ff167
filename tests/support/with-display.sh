#!/usr/bin/env bash
# Runs a test that needs a real X server; starts Xvfb when there is no display.
if [[ -n "${DISPLAY:-}" ]]; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" "$@"
