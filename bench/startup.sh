#!/usr/bin/env bash
# Start-up time and idle memory, side by side in one run: the 2D and the 3D game, the two bare Qt
# programs that are their floors, and every other desktop board game installed here.
#
#   bench/startup.sh [--runs N] [--build DIR] [--game PROGRAM] [--baseline PROGRAM] [--breakdown]
#
# Each program is started once to warm the caches, then N times (default 9), in turns, so that a
# busy moment of the machine falls on all of them alike. A start counts from the fork to the
# first frame of the main window that shows the board (tessaro_firstpaint watches the screen of
# a private Xvfb with no window manager); the memory is the resident size a second and a half
# later. Medians are printed, with the ratios the goals are set in. --baseline adds another build
# of the game (an older one, say) to the same run, for a fair before and after. --breakdown also
# splits each program's idle memory by kind (from /proc/PID/smaps; medians in MiB).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
runs=9
build="$here/../build"
game=""
baseline=""
breakdown=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --game) game="$2"; shift 2 ;;
    --baseline) baseline="$2"; shift 2 ;;
    --breakdown) breakdown=1; shift ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "startup.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "startup.sh: --runs wants a whole number above 0" >&2; exit 2; }
build="$(cd "$build" && pwd)"
game="${game:-$build/bin/tessaro}"
probe="$build/bench/tessaro_firstpaint"
for f in "$probe" "$build/bench/tessaro_floor_window" "$build/bench/tessaro_floor_gl" "$build/bench/tessaro_floor_text" "$game"; do
  [[ -x "$f" ]] || { echo "startup.sh: $f is missing; build first (./run.sh build)" >&2; exit 1; }
done
command -v Xvfb >/dev/null || { echo "startup.sh: needs Xvfb (scripts/install-deps.sh)" >&2; exit 1; }

work="$(mktemp -d)"
xvfb=""
cleanup() {
  [[ -n "$xvfb" ]] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/private-display.sh
. "$here/private-display.sh"
start_private_display "$work" startup.sh

# Each program gets settings of its own; the game's say which view to start, so no question.
home_for() { # name [GLMode]
  local h="$work/home-$1"
  mkdir -p "$h/config" "$h/data" "$h/cache"
  if [[ $# -gt 1 ]]; then
    mkdir -p "$h/config/Kestrin Software"
    printf '[Appearance]\nGLMode=%s\n' "$2" >"$h/config/Kestrin Software/Tessaro.conf"
  fi
  echo "$h"
}

names=() cmds=() homes=()
add() { # name home criterion... -- command...
  names+=("$1"); homes+=("$2"); shift 2
  cmds+=("$(printf '%q ' "$@")")
}
# The colours each first frame must show: the 2D board's green; the 3D view's background and its
# black grid lines, in the main window alone (the wait box gone).
add "bare Qt window" "$(home_for floor)" --colour 1f8533:1000 -- "$build/bench/tessaro_floor_window"
add "bare QOpenGLWidget" "$(home_for floorgl)" --colour 0c0c32:1000 -- "$build/bench/tessaro_floor_gl"
add "tessaro 2D" "$(home_for 2d 0)" --colour 1f8533:1000 -- "$game"
add "tessaro 3D" "$(home_for 3d 1)" --alone --colour 0c0c32:1000 --colour 000000:200 -- "$game"
# What a line of text adds to the bare window (the font system's start); not a goal's floor.
add "bare Qt window + text" "$(home_for floortext)" --colour 1f8533:1000 -- "$build/bench/tessaro_floor_text"
if [[ -n "$baseline" ]]; then
  [[ -x "$baseline" ]] || { echo "startup.sh: $baseline is missing" >&2; exit 1; }
  add "baseline 2D" "$(home_for base2d 0)" --colour 1f8533:1000 -- "$baseline"
  add "baseline 3D" "$(home_for base3d 1)" --alone --colour 0c0c32:1000 --colour 000000:200 -- "$baseline"
fi
first_other=${#names[@]}

# Other board games with a desktop entry, started as their entry says; their first frame is the
# first one of their window that shows anything at all.
others=0
IFS=: read -r -a datadirs <<<"${XDG_DATA_DIRS:-/usr/local/share:/usr/share}"
for dir in "${datadirs[@]}"; do
  for entry in "$dir"/applications/*.desktop; do
    [[ -f "$entry" ]] || continue
    grep -qE '^Categories=.*BoardGame' "$entry" || continue
    [[ "$(basename "$entry")" == tessaro.desktop ]] && continue
    name=$(sed -n 's/^Name=//p' "$entry" | head -n 1)
    exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1 | sed -E 's/ ?%[fFuUdDnNickvm]//g')
    [[ -n "$exec_line" ]] || continue
    read -r -a argv <<<"$exec_line"
    command -v "${argv[0]}" >/dev/null || continue
    add "$name" "$(home_for "other$others")" -- "${argv[@]}"
    others=$((others + 1))
  done
done

run_one() { # index -> "ms kib" (and the breakdown's line, with --breakdown)
  local h="${homes[$1]}" out
  out=$(eval "env $(printf '%q ' HOME="$h" XDG_CONFIG_HOME="$h/config" XDG_DATA_HOME="$h/data" \
        XDG_CACHE_HOME="$h/cache" "$probe" ${breakdown:+--smaps}) ${cmds[$1]}" 2>/dev/null) || { echo "failed"; return; }
  sed -E 's/first_paint_ms=([0-9.]+) rss_kib=([0-9-]+)/\1 \2/' <<<"$out"
}

median() { sort -n | awk '{a[NR]=$1} END {if (NR == 0) print "nan"; else if (NR % 2) print a[(NR+1)/2]; else print (a[NR/2]+a[NR/2+1])/2}'; }

n=${#names[@]}
for ((i = 0; i < n; ++i)); do run_one "$i" >/dev/null; done # warm-up, not counted
declare -A times mems parts
for ((r = 0; r < runs; ++r)); do
  for ((i = 0; i < n; ++i)); do
    out=$(run_one "$i")
    read -r ms kib <<<"$out"
    [[ "$ms" == failed ]] && continue
    [[ -n "$breakdown" ]] && parts[$i]+="$(sed -n 's/^smaps_kib //p' <<<"$out")"$'\n'
    times[$i]+="$ms "
    mems[$i]+="$kib "
  done
done

echo "start to first painted frame, and resident memory when idle: medians of $runs warm starts"
echo "($(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg); Xvfb $(dpkg-query -W -f='${Version}' xvfb 2>/dev/null || echo '?'))"
printf '%-24s %14s %14s %16s\n' program "first paint ms" "(min..max)" "idle memory MiB"
declare -A med_t med_m
for ((i = 0; i < n; ++i)); do
  if [[ -z "${times[$i]:-}" ]]; then
    printf '%-24s %14s\n' "${names[$i]}" "did not start"
    continue
  fi
  med_t[$i]=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | median)
  med_m[$i]=$(tr ' ' '\n' <<<"${mems[$i]}" | grep . | median)
  range=$(tr ' ' '\n' <<<"${times[$i]}" | grep . | sort -n | sed -n '1p;$p' | paste -sd' ' | awk '{printf "%.0f..%.0f", $1, $2}')
  printf '%-24s %14.1f %14s %16.1f\n' "${names[$i]}" "${med_t[$i]}" "$range" "$(awk -v k="${med_m[$i]}" 'BEGIN{print k/1024}')"
done
[[ $others -eq 0 ]] && echo "(no other desktop board game is installed on this machine)"

ratio() { # label a b
  if [[ -n "${med_t[$2]:-}" && -n "${med_t[$3]:-}" ]]; then
    awk -v l="$1" -v a="${med_t[$2]}" -v b="${med_t[$3]}" -v ma="${med_m[$2]}" -v mb="${med_m[$3]}" \
      'BEGIN { printf "%-40s first paint %.2fx   memory %.2fx\n", l, a / b, ma / mb }'
  fi
}
echo
ratio "tessaro 2D / bare Qt window" 2 0
ratio "tessaro 3D / bare QOpenGLWidget" 3 1
ratio "tessaro 3D / tessaro 2D" 3 2
ratio "tessaro 2D / bare Qt window + text" 2 4
if [[ -n "$baseline" ]]; then
  ratio "baseline 2D / bare Qt window" 5 0
  ratio "baseline 3D / bare QOpenGLWidget" 6 1
  ratio "tessaro 2D / baseline 2D" 2 5
  ratio "tessaro 3D / baseline 3D" 3 6
fi
for ((i = first_other; i < n; ++i)); do ratio "tessaro 2D / ${names[$i]}" 2 "$i"; done

if [[ -n "$breakdown" ]]; then
  echo
  echo "idle memory by kind, MiB (medians): lib_code is the libraries' code and read-only data, shared"
  echo "with every program that maps them; lib_data their relocated and written data; x_shm the"
  echo "window's image shared with the X server"
  kinds=$(head -n 1 <<<"${parts[0]:-}" | tr ' ' '\n' | sed 's/=.*//' | grep .)
  printf '%-24s' program
  for k in $kinds; do printf ' %8s' "$k"; done
  echo
  for ((i = 0; i < n; ++i)); do
    [[ -n "${parts[$i]:-}" ]] || continue
    printf '%-24s' "${names[$i]}"
    for k in $kinds; do
      v=$(grep -o "\b$k=[0-9-]*" <<<"${parts[$i]}" | cut -d= -f2 | median)
      printf ' %8.2f' "$(awk -v k="$v" 'BEGIN{print k/1024}')"
    done
    echo
  done
fi
