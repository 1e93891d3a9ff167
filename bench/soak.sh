#!/usr/bin/env bash
# Long runs of the real main window, and what they leave behind.
#
#   bench/soak.sh [--cvc-games N] [--net-games N] [--views 2d,3d] [--build DIR] [--keep DIR]
#
# The computer plays itself N games (default 1000) at levels 0 to 2 with the fastest animation,
# in each view asked for (default both); then two processes, a server and a client on 127.0.0.1
# with a port the system picks, play N network games in a row (default 200), the computer on
# each side against its network player. Each process reports its resident memory (VmRSS), open
# descriptors (/proc/self/fd) and threads after game 10, 100 and at the end (more samples in
# between go to the log). A run passes when every game ended with a result, the descriptors and
# threads at the end are those after game 10, and the memory after game 100 has grown by no more
# than the noise (below) by the end. --keep DIR keeps every process's report there.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cvc_games=1000
net_games=200
views="2d,3d"
build="$here/../build"
keep=""
while [[ $# -gt 0 ]]; do
  case "$1" in
    --cvc-games) cvc_games="$2"; shift 2 ;;
    --net-games) net_games="$2"; shift 2 ;;
    --views) views="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --keep) keep="$2"; shift 2 ;;
    -h|--help) sed -n '2,14p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "soak.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done
for n in "$cvc_games" "$net_games"; do
  [[ "$n" =~ ^[0-9]+$ ]] || { echo "soak.sh: game counts are whole numbers" >&2; exit 2; }
done
[[ "$views" =~ ^(2d|3d)(,(2d|3d))?$ ]] || { echo "soak.sh: --views takes 2d, 3d or 2d,3d" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "soak.sh: needs Xvfb (scripts/install-deps.sh)" >&2; exit 1; }

# Noise: what the heap and the toolkit's caches may still settle by after game 100, in kB. A
# leak of a kilobyte a game shows well above it over a thousand games.
noise_kb=1024
noise_pct=2

# What it needs, and nothing more.
if [[ ! -f "$build/build.ninja" && ! -f "$build/Makefile" ]]; then
  (cd "$here/.." && cmake --preset default >/dev/null)
fi
cmake --build "$build" --target tessaro_soak -j "${SOAK_JOBS:-3}" >/dev/null
soak="$(cd "$build" && pwd)/bench/tessaro_soak"

work="$(mktemp -d)"
xvfb=""
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [[ -n "$xvfb" ]] && { kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; }
  if [[ -n "$keep" ]]; then mkdir -p "$keep" && cp "$work"/*.out "$work"/*.err "$keep"/ 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

# shellcheck source=bench/private-display.sh
. "$here/private-display.sh"
start_private_display "$work" soak.sh

# Each process has settings of its own.
run_env() { # name
  mkdir -p "$work/home-$1/config" "$work/home-$1/data"
  echo "XDG_CONFIG_HOME=$work/home-$1/config XDG_DATA_HOME=$work/home-$1/data"
}

# A process's figures after a game, Qt's pooled threads and their descriptors taken out:
# rss own-fds own-threads pooled (empty when not sampled).
sample() { # file game
  awk -v g="$2" '$1 == "SAMPLE" && $2 == g { print $3, $4 - $6, $5 - $6, $6 }' "$1"
}
games_of() { awk '$1 == "GAME"' "$1" | wc -l; }

rows=()
failed=0
judge() { # label file wanted-games
  local label="$1" f="$2" want="$3"
  local played last s10 s100 send verdict=""
  played="$(games_of "$f")"
  last="$(awk '$1 == "SAMPLE" { g = $2 } END { print g + 0 }' "$f")"
  s10="$(sample "$f" 10)"; s100="$(sample "$f" 100)"; send="$(sample "$f" "$last")"
  [[ -z "$s10" ]] && s10="$(sample "$f" 1)" # a short run
  [[ -z "$s100" ]] && s100="$s10"
  read -r r10 d10 t10 p10 <<<"${s10:-- - - -}"
  read -r r100 d100 t100 p100 <<<"${s100:-- - - -}"
  read -r rend dend tend pend <<<"${send:-- - - -}"
  [[ "$played" -eq "$want" ]] || verdict+="played $played of $want; "
  grep -q '^FAULT' "$f" && verdict+="$(grep -c '^FAULT' "$f") faults; "
  if [[ "$r10" != "-" && "$rend" != "-" ]]; then
    [[ "$dend" -eq "$d10" ]] || verdict+="descriptors $d10 -> $dend; "
    [[ "$tend" -eq "$t10" ]] || verdict+="threads $t10 -> $tend; "
    local allowed=$(( noise_kb > r100 * noise_pct / 100 ? noise_kb : r100 * noise_pct / 100 ))
    (( rend - r100 <= allowed )) || verdict+="memory +$(( rend - r100 )) kB after game 100; "
  else
    verdict+="no figures; "
  fi
  if [[ -z "$verdict" ]]; then verdict="no growth"; else failed=1; verdict="GROWTH/FAULT: ${verdict%; }"; fi
  rows+=("$(printf '%-11s %5s  %7s %7s %7s  %4s %4s %4s  %3s %3s %3s  %5s  %s' "$label" "$played" "$r10" "$r100" "$rend" \
    "$d10" "$d100" "$dend" "$t10" "$t100" "$tend" "$p10/$pend" "$verdict")")
}

# Computer against computer, in the views asked for.
IFS=',' read -r -a view_list <<<"$views"
if [[ "$cvc_games" -gt 0 ]]; then
  for v in "${view_list[@]}"; do
    flag=(); [[ "$v" == 3d ]] && flag=(--gl)
    echo "soak.sh: $cvc_games games, computer against computer, $v view ..." >&2
    start=$SECONDS
    env $(run_env "cvc-$v") "$soak" cvc --games "$cvc_games" "${flag[@]}" >"$work/cvc-$v.out" 2>"$work/cvc-$v.err" || true
    echo "soak.sh:   $((SECONDS - start)) s" >&2
    judge "cvc $v" "$work/cvc-$v.out" "$cvc_games"
  done
fi

# Two processes over 127.0.0.1: the server says the port it took, then the client starts.
if [[ "$net_games" -gt 0 ]]; then
  echo "soak.sh: $net_games network games, server and client ..." >&2
  start=$SECONDS
  ready="$work/ready"
  : >"$work/net-server.out"
  env $(run_env server) "$soak" net --role server --port 0 --games "$net_games" --ready-file "$ready" \
    >"$work/net-server.out" 2>"$work/net-server.err" &
  server=$!; pids+=("$server")
  port=""
  for _ in $(seq 1 400); do
    port="$(awk '$1 == "PORT" { print $2; exit }' "$work/net-server.out" || true)"
    [[ -n "$port" ]] && break
    sleep 0.05
  done
  if [[ -z "$port" ]]; then
    echo "soak.sh: the server did not start" >&2; cat "$work/net-server.err" >&2; exit 1
  fi
  env $(run_env client) "$soak" net --role client --port "$port" --games "$net_games" --ready-file "$ready" \
    >"$work/net-client.out" 2>"$work/net-client.err" &
  client=$!; pids+=("$client")
  wait "$client" || true
  wait "$server" || true
  pids=()
  echo "soak.sh:   $((SECONDS - start)) s" >&2
  judge "net server" "$work/net-server.out" "$net_games"
  judge "net client" "$work/net-client.out" "$net_games"
  # Both ends saw the same games.
  if ! diff <(awk '$1 == "GAME"' "$work/net-server.out") <(awk '$1 == "GAME"' "$work/net-client.out") >/dev/null; then
    echo "soak.sh: the server's and the client's results differ" >&2
    failed=1
  fi
fi

printf '%-11s %5s  %7s %7s %7s  %4s %4s %4s  %3s %3s %3s  %5s  %s\n' "run" "games" "RSS@10" "@100" "@end" \
  "fd10" "@100" "@end" "t10" "100" "end" "pool" "verdict"
printf '%s\n' "${rows[@]}"
cat <<EOF
RSS in kB (VmRSS); fd and t: open descriptors and threads of the process, less the threads of
Qt's global pool, to which the raster paint engine hands big fills (pool: how many after game 10 /
at the end; each has one eventfd, and they are let go after 30 s idle). Noise: RSS may grow by
max($noise_kb kB, $noise_pct %) from game 100 to the end; descriptors and threads not at all from game 10 on.
EOF
exit "$failed"
