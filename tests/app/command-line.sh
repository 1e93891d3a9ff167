#!/usr/bin/env bash
# The game's command line as a user meets it: help and version on standard output with 0,
# other switches ignored with one warning line, --unregister without a window.
#   command-line.sh PROGRAM VERSION
set -u
game="$1" version="$2"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"

run() { # args... -> $out $err $rc
  "${prefix[@]}" "$game" "$@" >"$tmp/out" 2>"$tmp/err" </dev/null; rc=$?
  out=$(cat "$tmp/out"); err=$(cat "$tmp/err")
}
# Help and version need no display and write nothing.
prefix=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
for help in --help -h; do
  run "$help"
  [[ $rc == 0 && -z "$err" ]] || { echo "$help: rc $rc, stderr '$err'"; fail=1; }
  [[ "$(head -n 1 <<<"$out")" == "Usage: $game [options] [file.lts]" ]] || { echo "$help: usage line '$(head -n 1 <<<"$out")'"; fail=1; }
  [[ "$out" == *"--unregister"* && "$out" == *"--version"* ]] || { echo "$help: options missing in '$out'"; fail=1; }
done
for v in --version -v; do
  run "$v"
  [[ $rc == 0 && "$out" == "tessaro $version" && -z "$err" ]] || { echo "$v: rc $rc, '$out', '$err'"; fail=1; }
done
[[ ! -e "$XDG_DATA_HOME" && ! -e "$XDG_CONFIG_HOME" ]] || { echo "help or version wrote files"; fail=1; }

prefix=()
# Unknown switches beside --unregister: one warning naming them, and the settings go, no window.
mkdir -p "$XDG_CONFIG_HOME/Kestrin Software"
printf '[Appearance]\nGLMode=0\n' >"$XDG_CONFIG_HOME/Kestrin Software/Tessaro.conf"
run --frobnicate -q --unregister
[[ $rc == 0 && -z "$out" && "$err" == "tessaro: ignoring --frobnicate, -q" ]] || { echo "ignored switches: rc $rc, '$out', '$err'"; fail=1; }
[[ ! -e "$XDG_CONFIG_HOME/Kestrin Software/Tessaro.conf" ]] || { echo "--unregister left the settings"; fail=1; }
[[ ! -e "$XDG_DATA_HOME/applications/tessaro.desktop" ]] || { echo "--unregister left the desktop entry"; fail=1; }
# Under a file size limit (ulimit -f) writes fail instead of ending the program: the start-up
# registration writes its files (none may be left cut short), and the program still comes up
# and refuses the pipe it was given, without opening it. Standard error is a pipe here: a file
# would fall under the limit too.
# A data folder of its own: the cache tools that --unregister started above may still be writing
# to the old one (an empty database has empty files).
export XDG_DATA_HOME="$tmp/data-limited"; mkdir -p "$XDG_CONFIG_HOME/Kestrin Software"
printf '[Appearance]\nGLMode=0\n' >"$XDG_CONFIG_HOME/Kestrin Software/Tessaro.conf"
mkfifo "$tmp/pipe.lts"
# The desktop's cache tools, which the program starts to run on their own, would fall under the
# limit too and leave empty caches of theirs, sooner or later: they are out of reach here.
mkdir "$tmp/no-tools"
( ulimit -f 0; PATH="$tmp/no-tools" exec "$game" "$tmp/pipe.lts" ) </dev/null >/dev/null 2> >(cat >"$tmp/err") & pid=$!
for ((i = 0; i < 300; i++)); do
  grep -q "pipe.lts was not opened: not a regular file" "$tmp/err" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then kill "$pid"; wait "$pid"; rc=$?; else wait "$pid"; rc=$?; fi
grep -q "pipe.lts was not opened: not a regular file" "$tmp/err" ||
  { echo "under ulimit -f: rc $rc, stderr '$(cat "$tmp/err")'"; fail=1; }
[[ $rc == 143 ]] || { echo "under ulimit -f the program ended by itself with $rc (153: SIGXFSZ)"; fail=1; }
empty=$(find "$XDG_DATA_HOME" -type f -size 0 2>/dev/null)
[[ -z "$empty" ]] || { echo "cut-short files left by the registration: $empty"; fail=1; }
exit $fail
