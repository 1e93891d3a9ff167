#!/usr/bin/env bash
# Fails, naming the files, when a C++ source is not as clang-format (Debian 12's, 14) lays it out.
# ./scripts/check-format.sh --fix formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=$(command -v clang-format-14 || command -v clang-format || true)
[[ -n "$tool" ]] || { echo "check-format: clang-format-14 is not installed (./scripts/install-deps.sh)" >&2; exit 1; }

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.inl')
else
  mapfile -t files < <(find src tests tools bench -name '*.cpp' -o -name '*.h' -o -name '*.inl' | sort)
fi

if [[ "${1:-}" == "--fix" ]]; then
  "$tool" -i -- "${files[@]}"
  exit 0
fi

bad=()
for f in "${files[@]}"; do
  "$tool" --dry-run --Werror -- "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [[ ${#bad[@]} -gt 0 ]]; then
  echo "check-format: not formatted (run ./scripts/check-format.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files formatted"
