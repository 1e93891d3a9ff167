#!/usr/bin/env bash
# Runs every fuzz target under AddressSanitizer and UndefinedBehaviorSanitizer for at least
# RUNS executions (default 10 million), shared out over JOBS fuzzing processes (default 4),
# each starting from a copy of the target's seed corpus. Prints per target the executions and
# the crashes (crash, leak, time-out and out-of-memory reports); the inputs that caused them
# are kept in the work folder it names.
#
#   bench/fuzz.sh [--runs N] [--jobs N] [--targets "wire layout settings transcript"]
#                 [--build DIR] [--work DIR] [--no-build]
#
# It builds the asan preset first (clang; build-asan) unless told --no-build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runs=10000000
jobs=4
targets="wire layout settings transcript"
build="$root/build-asan"
work=""
do_build=1
while [[ $# -gt 0 ]]; do
  case "$1" in
    --runs) runs="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --targets) targets="$2"; shift 2 ;;
    --build) build="$2"; shift 2 ;;
    --work) work="$2"; shift 2 ;;
    --no-build) do_build=0; shift ;;
    -h|--help) sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) echo "fuzz.sh: unknown argument $1 (try --help)" >&2; exit 2 ;;
  esac
done
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: --runs wants a whole number above 0" >&2; exit 2; }
[[ "$jobs" =~ ^[1-9][0-9]*$ ]] || { echo "fuzz.sh: --jobs wants a whole number above 0" >&2; exit 2; }

if [[ $do_build -eq 1 ]]; then
  (cd "$root" && cmake --preset asan >/dev/null && cmake --build --preset asan -j "$jobs" --target $(printf 'fuzz_%s ' $targets))
fi
[[ -n "$work" ]] || work="$(mktemp -d "${TMPDIR:-/tmp}/tessaro-fuzz.XXXXXX")"
mkdir -p "$work"
work="$(cd "$work" && pwd)"
per_job=$(( (runs + jobs - 1) / jobs ))

# A settings input longer than this only stores more values for the same 17 keys; uncapped, the
# fuzzer grows its inputs to 4 KB and runs at a fifth of the speed. Other targets: libFuzzer's
# own limit (4096 bytes).
max_len_of() {
  case "$1" in
    settings) echo 512 ;;
    *) echo 4096 ;;
  esac
}

printf '%-12s %14s %8s %8s\n' target executions crashes seconds
status=0
for t in $targets; do
  exe="$build/tests/fuzz/fuzz_$t"
  [[ -x "$exe" ]] || { echo "fuzz.sh: $exe is missing (build the asan preset)" >&2; exit 1; }
  dir="$work/$t"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/found"
  cp "$root/tests/fuzz/corpus/$t/"* "$dir/corpus/"
  start=$(date +%s)
  # Each job writes fuzz-N.log in the folder it runs in; a job that finds a crash ends there.
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}" \
      "$exe" -runs="$per_job" -jobs="$jobs" -workers="$jobs" -max_len="$(max_len_of "$t")" -timeout=60 \
      -print_final_stats=1 \
      -artifact_prefix="$dir/found/" corpus >"$dir/driver.log" 2>&1) || true
  seconds=$(( $(date +%s) - start ))
  executions=$(cat "$dir"/fuzz-*.log 2>/dev/null | awk '/^stat::number_of_executed_units:/ { n += $2 } END { print n + 0 }')
  crashes=$(find "$dir/found" -type f \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) | wc -l)
  printf '%-12s %14s %8s %8s\n' "$t" "$executions" "$crashes" "$seconds"
  if [[ $crashes -gt 0 || $executions -lt $runs ]]; then
    status=1
  fi
done
echo "Logs, corpora and any crashing inputs: $work"
exit $status
