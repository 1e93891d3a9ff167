#!/usr/bin/env bash
# Pictures of the Settings dialog's pages in a language, taken from the real program on a
# private X server (tests/support/with-display.sh), as a user of that desktop sees them.
#   scripts/settings-screenshots.sh build/bin/tessaro de_DE docs/settings-de
# writes docs/settings-de-players.png, -network, -appearance and -colors. Needs xdotool and
# ImageMagick's import.
set -euo pipefail
if [[ -z "${DISPLAY:-}" ]]; then
  exec "$(dirname "$0")/../tests/support/with-display.sh" "$0" "$@"
fi
program=$(realpath "$1")
locale=$2 # de_DE, ru_RU
out=$3
config=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$config"' EXIT
mkdir -p "$config/Kestrin Software"
# The 2D board, and a network player so that the Network page can be chosen.
printf '[Appearance]\nGLMode=0\n[Players]\nBlack=1\nBlackLevel=4\nWhite=2\n' \
  >"$config/Kestrin Software/Tessaro.conf"

windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort || true; }

XDG_CONFIG_HOME=$config LANGUAGE=${locale%%_*} LANG=$locale.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
pid=$!
main=""
for _ in $(seq 1 100); do
  main=$(windows | head -n 1)
  [[ -n "$main" ]] && break
  sleep 0.1
done
[[ -n "$main" ]] || { echo "the main window did not show" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$main"
xdotool key --window "$main" ctrl+comma
dialog=""
for _ in $(seq 1 100); do
  dialog=$(comm -13 <(echo "$main") <(windows) | head -n 1)
  [[ -n "$dialog" ]] && break
  sleep 0.1
done
[[ -n "$dialog" ]] || { echo "the Settings dialog did not show" >&2; exit 1; }
xdotool windowfocus --sync "$dialog"
for page in players network appearance colors; do
  sleep 0.5
  import -window "$dialog" "$out-$page.png"
  xdotool key --window "$dialog" ctrl+Tab
done
# The program ends with the script (the trap above).
