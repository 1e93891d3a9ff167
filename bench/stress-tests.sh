#!/usr/bin/env bash
# Many copies of a test program at once, to bring out tests that pass alone but fail by timing.
#
#   bench/stress-tests.sh [-n COPIES] [-r ROUNDS] [-t MINUTES] [-R REGEX] [-b BUILD] [-l LOGS] [PROGRAM...]
#
# Each PROGRAM (the file name of a test executable in BUILD/tests, or the name of one ctest test)
# is run COPIES times at once (default 12; two per core on a machine with fewer than six), each
# copy going through all of that program's ctest tests ROUNDS times (default 15) or until
# MINUTES have passed (default 20), whichever comes first; then the next program. Every test is
# run exactly as ctest runs it: the same command (so the same private X server from
# with-display.sh), environment, working folder and time-out. Each run also gets folders of its
# own for XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_RUNTIME_DIR and TMPDIR, and no
# DISPLAY, so that copies share nothing. -R keeps only the tests whose name matches REGEX.
# Without PROGRAM the network and window test programs are run.
#
# Per program it prints the rounds every copy finished, the copies, the runs (one test once),
# the failures, the wall time and each failing test with its count. The output of every failing
# run is kept in LOGS (default BUILD/stress-logs/DATE-TIME), one file per run. Exit status: 0
# when nothing failed, 1 when a test failed, 2 for bad arguments. Build nothing in BUILD while it
# runs: a test started while its program is being linked fails.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$here/../build"
cores=$(nproc 2>/dev/null || echo 1)
copies=12
((cores < 6)) && copies=$((cores * 2))
rounds=15
minutes=20
filter=""
logs=""
usage() { sed -n '2,20p' "$0" | sed 's/^# \{0,1\}//'; }
while getopts "n:r:t:R:b:l:h" opt; do
  case "$opt" in
    n) copies="$OPTARG" ;;
    r) rounds="$OPTARG" ;;
    t) minutes="$OPTARG" ;;
    R) filter="$OPTARG" ;;
    b) build="$OPTARG" ;;
    l) logs="$OPTARG" ;;
    h) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
for n in "$copies" "$rounds" "$minutes"; do
  [[ "$n" =~ ^[1-9][0-9]*$ ]] || { echo "stress-tests.sh: -n, -r and -t take whole numbers above 0" >&2; exit 2; }
done
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "stress-tests.sh: no built tests in $build (cmake --build first)" >&2; exit 2; }
command -v python3 >/dev/null || { echo "stress-tests.sh: needs python3 to read ctest's test list" >&2; exit 2; }
build="$(cd "$build" && pwd)"
programs=("$@")
if [[ ${#programs[@]} -eq 0 ]]; then
  programs=(test_net_message test_net_player test_net_programs test_net_window test_net_faults test_platform
    test_players test_players_computer test_players_games test_boardwnd test_render_loglist test_render_gdi
    test_render_gl test_app test_app_play test_app_style test_app_gl test_app_x11 test_settings_window
    app_command_line app_registration_files)
fi
[[ -n "$logs" ]] || logs="$build/stress-logs/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$logs" || exit 2
logs="$(cd "$logs" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# ctest's own list of the tests, with their commands and properties, as shell words per test.
ctest --test-dir "$build" --show-only=json-v1 >"$work/tests.json" 2>"$work/ctest.err" ||
  { echo "stress-tests.sh: ctest could not list the tests:" >&2; cat "$work/ctest.err" >&2; exit 2; }

# plan PROGRAM REGEX: one line per test of PROGRAM: name, timeout, skip exit code, folder, environment,
# command and skip patterns, split by the unit separator (a tab would let empty fields vanish in
# read); environment and command as shell-quoted words. Nothing when the program has no test.
plan() {
  python3 - "$work/tests.json" "$build" "$1" "$2" <<'EOF'
import json, os, re, shlex, sys
tests, build, program, regex = json.load(open(sys.argv[1]))["tests"], sys.argv[2], sys.argv[3], sys.argv[4]
for t in tests:
    cmd = t.get("command") or []
    ours = any(os.path.basename(w) == program and w.startswith(build + "/") for w in cmd)
    if not (ours or t["name"] == program) or (regex and not re.search(regex, t["name"])):
        continue
    p = {x["name"]: x["value"] for x in t.get("properties", [])}
    if p.get("DISABLED"):
        continue
    for unsupported in ("PASS_REGULAR_EXPRESSION", "FAIL_REGULAR_EXPRESSION", "WILL_FAIL"):
        if unsupported in p:
            sys.exit(f"stress-tests.sh: {t['name']} uses {unsupported}, which this script does not judge")
    skip = p.get("SKIP_REGULAR_EXPRESSION", [])
    row = [t["name"], str(int(p.get("TIMEOUT", 1500))), str(p.get("SKIP_RETURN_CODE", "")),
           p.get("WORKING_DIRECTORY", build), shlex.join(p.get("ENVIRONMENT", [])), shlex.join(cmd),
           "|".join(skip)]
    if any("\x1f" in f or "\n" in f for f in row):
        sys.exit(f"stress-tests.sh: {t['name']} has a control character in its command")
    print("\x1f".join(row))
EOF
}

# run_copy PROGRAM COPY DEADLINE: this copy's rounds; each finished round is one line in
# $work/PROGRAM/rounds.COPY, each run one line "name<TAB>round<TAB>verdict" in runs.COPY.
run_copy() {
  local program="$1" copy="$2" deadline="$3" round name timeout skiprc dir envw cmdw skipre
  local out="$work/$program"
  for ((round = 1; round <= rounds; round++)); do
    while IFS=$'\x1f' read -r name timeout skiprc dir envw cmdw skipre; do
      ((SECONDS < deadline)) || return 0
      local home
      home="$(mktemp -d "$out/home.$copy.XXXXXX")"
      mkdir -p "$home/config" "$home/data" "$home/cache" "$home/tmp" && mkdir -m 700 "$home/run"
      local -a env cmd
      eval "env=($envw)"
      eval "cmd=($cmdw)"
      (cd "$dir" && exec env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$home/config" \
        XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run" \
        TMPDIR="$home/tmp" "${env[@]}" timeout -k 10 "$timeout" "${cmd[@]}") \
        </dev/null >"$home/output" 2>&1
      local rc=$? verdict=pass
      if [[ -n "$skipre" ]] && grep -Eq -- "$skipre" "$home/output"; then
        verdict=skip
      elif [[ -n "$skiprc" && "$rc" == "$skiprc" ]]; then
        verdict=skip
      elif [[ $rc == 124 || $rc == 137 ]]; then
        verdict="timeout after ${timeout}s"
      elif [[ $rc != 0 ]]; then
        verdict="exit $rc"
      fi
      if [[ $verdict != pass && $verdict != skip ]]; then
        # A program run as one ctest test names its failing cases itself.
        local cases
        cases=$(sed -n 's/^\[  FAILED  \] \([^ ,]*\).*/\1/p' "$home/output" | grep -v '^[0-9]' | sort -u | tr '\n' ' ')
        local log="$logs/$program/${name//[^A-Za-z0-9_.-]/_}.copy$copy.round$round.log"
        mkdir -p "$logs/$program"
        { echo "# $cmdw"; echo "# in $dir with $envw: $verdict"; cat "$home/output"; } >"$log"
        cases="${cases% }"
        [[ -n "$cases" && "$cases" != "$name" ]] && verdict="$verdict in $cases"
      fi
      printf '%s\t%s\t%s\n' "$name" "$round" "$verdict" >>"$out/runs.$copy"
      rm -rf "$home"
    done <"$out/plan"
    echo "$round" >>"$out/rounds.$copy"
  done
}

failed=0
printf '%-22s %7s %6s %6s %8s %9s\n' program rounds copies runs failures "wall s" | tee "$logs/summary"
for program in "${programs[@]}"; do
  mkdir -p "$work/$program"
  plan "$program" "$filter" >"$work/$program/plan" || exit 2
  if [[ ! -s "$work/$program/plan" ]]; then
    echo "stress-tests.sh: ctest has no test of $program${filter:+ matching $filter}" >&2
    failed=1
    continue
  fi
  start=$SECONDS
  deadline=$((SECONDS + minutes * 60))
  pids=()
  for ((copy = 1; copy <= copies; copy++)); do
    run_copy "$program" "$copy" "$deadline" &
    pids+=($!)
  done
  wait "${pids[@]}"
  done_rounds=$rounds
  for ((copy = 1; copy <= copies; copy++)); do
    r=$(wc -l <"$work/$program/rounds.$copy" 2>/dev/null || echo 0)
    ((r < done_rounds)) && done_rounds=$r
  done
  cat "$work/$program"/runs.* >"$work/$program/runs" 2>/dev/null
  runs=$(grep -c . "$work/$program/runs")
  failures=$(awk -F'\t' '$3 != "pass" && $3 != "skip"' "$work/$program/runs" | grep -c .)
  printf '%-22s %7s %6s %6s %8s %9s\n' "$program" "$done_rounds" "$copies" "$runs" "$failures" \
    $((SECONDS - start)) | tee -a "$logs/summary"
  if ((failures > 0)); then
    failed=1
    awk -F'\t' '$3 != "pass" && $3 != "skip" { print "    " $1 ": " $3 }' "$work/$program/runs" |
      sort | uniq -c | tee -a "$logs/summary"
  fi
done
echo "output of failing runs, if any: $logs" | tee -a "$logs/summary"
exit $failed
