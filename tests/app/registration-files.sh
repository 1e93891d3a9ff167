#!/usr/bin/env bash
# What the start-up registration and --unregister meet in the user's data folder, and the file
# named on the command line, with the program run as a user runs it. Nothing found there may
# hang the program, end it or make it read without bound: a pipe, a link to a device or a huge
# file in place of one of its files skips the registration with one line, and the window comes
# up as usual.
#   registration-files.sh PROGRAM [MEMORY_LIMIT_KB]
# With a memory limit (ulimit -v; none under sanitizers, which reserve far more address space)
# a program that reads without bound fails here instead of taking the machine's memory.
set -u
game="$1" limit="${2:-unlimited}"
fail=0
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/data" XDG_RUNTIME_DIR="$tmp/run" QT_QPA_PLATFORM=offscreen
mkdir -p -m 700 "$XDG_RUNTIME_DIR"
say() { echo "$*"; fail=1; }

fresh() {
  rm -rf "$XDG_DATA_HOME" "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME/Kestrin Software"
  printf '[Appearance]\nGLMode=0\n' >"$XDG_CONFIG_HOME/Kestrin Software/Tessaro.conf"
}

# Starts the program with the file and waits (at most 20 s) until the window is up, which the
# refused or unplayable file shows on standard error: $err holds that, $up whether it came.
start_window() { # program file want
  local program="$1" file="$2" want="$3" pid i
  : >"$tmp/err" # emptied here: the child's own redirection may come after the first look
  ( ulimit -v "$limit"; exec "$program" "$file" ) </dev/null >/dev/null 2>>"$tmp/err" & pid=$!
  up=0
  for ((i = 0; i < 200; i++)); do
    grep -qF -- "$want" "$tmp/err" 2>/dev/null && { up=1; break; }
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  err=$(cat "$tmp/err")
}

# The same for a run that ends by itself (--unregister): $rc is 124 when it did not in 20 s.
run_bounded() { # args...
  ( ulimit -v "$limit"; exec timeout -k 5 20 "$game" "$@" ) </dev/null >/dev/null 2>"$tmp/err"; rc=$?
  err=$(cat "$tmp/err")
}

make_hostile() { # kind path
  mkdir -p "$(dirname "$2")"
  case "$1" in
    pipe) mkfifo "$2" ;;
    zero) ln -s /dev/zero "$2" ;;
    huge) truncate -s 2G "$2" ;;
  esac
}

still_hostile() { # kind path
  case "$1" in
    pipe) [[ -p "$2" ]] ;;
    zero) [[ -L "$2" && "$(readlink "$2")" == /dev/zero ]] ;;
    huge) [[ -f "$2" && $(stat -c %s "$2") == 2147483648 ]] ;;
  esac
}

missing="$tmp/missing.lts"
refused="$missing was not opened"
for file in applications/tessaro.desktop mime/packages/tessaro-layout.xml icons/hicolor/scalable/apps/tessaro.svg \
            tessaro/registered-files; do
  for kind in pipe zero huge; do
    fresh
    make_hostile "$kind" "$XDG_DATA_HOME/$file"
    start_window "$game" "$missing" "$refused"
    what="$kind in place of $file"
    [[ $up == 1 ]] || { say "$what: no window, stderr '$err'"; continue; }
    lines=$(grep -c "was not registered" <<<"$err")
    [[ $lines == 1 ]] || say "$what: $lines lines about the registration in '$err'"
    grep -qF "$XDG_DATA_HOME/$file" <<<"$err" || say "$what: the line does not name the file: '$err'"
    still_hostile "$kind" "$XDG_DATA_HOME/$file" || say "$what: it was replaced"
    written=$(find "$XDG_DATA_HOME" ! -type d | grep -vxF "$XDG_DATA_HOME/$file")
    [[ -z "$written" ]] || say "$what: the registration went on and wrote $(head -n 3 <<<"$written" | tr '\n' ' ')..."
  done
done

# --unregister reads the list of what was written: the same things in its place are left as
# they are, with one line, and the settings still go.
for kind in pipe zero huge; do
  fresh
  make_hostile "$kind" "$XDG_DATA_HOME/tessaro/registered-files"
  run_bounded --unregister
  what="--unregister with a $kind as the list"
  [[ $rc == 0 ]] || { say "$what: rc $rc, stderr '$err'"; continue; }
  # The start registers first, as every start does: that says its own line.
  [[ $(grep -c "was not removed" <<<"$err") == 1 && "$err" == *"removed: $XDG_DATA_HOME/tessaro/registered-files"* ]] ||
    say "$what: stderr '$err'"
  still_hostile "$kind" "$XDG_DATA_HOME/tessaro/registered-files" || say "$what: the list was replaced or removed"
  [[ ! -e "$XDG_CONFIG_HOME/Kestrin Software/Tessaro.conf" ]] || say "$what: the settings were left"
done

# A listed file found as a pipe is no longer as it was written: it stays, the others go.
fresh
start_window "$game" "$missing" "$refused" # registers
svg="$XDG_DATA_HOME/icons/hicolor/scalable/apps/tessaro.svg"
rm "$svg" && mkfifo "$svg"
run_bounded --unregister
[[ $rc == 0 ]] || say "--unregister with a listed icon as a pipe: rc $rc, stderr '$err'"
[[ -p "$svg" ]] || say "--unregister with a listed icon as a pipe: the pipe was removed"
[[ ! -e "$XDG_DATA_HOME/applications/tessaro.desktop" ]] || say "--unregister with a listed icon as a pipe: the entry was left"

# A program started from a folder whose name holds a newline (and a key after it) is not
# registered: the entry would gain that key.
fresh
odd="$tmp/odd"$'\n'"NoDisplay=true"
mkdir -p "$odd" && cp "$game" "$odd/tessaro"
start_window "$odd/tessaro" "$missing" "$refused"
[[ $up == 1 ]] || say "program in a folder with a newline: no window, stderr '$err'"
[[ $(grep -c "was not registered" <<<"$err") == 1 && "$err" == *"odd\\x0aNoDisplay=true/tessaro"* ]] ||
  say "program in a folder with a newline: stderr '$err'"
[[ ! -e "$XDG_DATA_HOME/applications/tessaro.desktop" ]] ||
  say "program in a folder with a newline: an entry was written: $(cat "$XDG_DATA_HOME/applications/tessaro.desktop")"

# A file whose name is not valid UTF-8 is opened by the name the system gave: here it holds no
# layout, which only reading it can tell.
fresh
name=$'\xff\xfe-odd.lts'
printf 'not a layout' >"$tmp/$name"
start_window "$game" "$tmp/$name" "is not a layout file and was not played"
[[ $up == 1 ]] || say "a name that is not UTF-8: stderr '$err'"
[[ "$err" != *"No such file"* ]] || say "a name that is not UTF-8 was not found: '$err'"
exit $fail
