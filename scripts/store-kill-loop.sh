#!/usr/bin/env bash
# Long SIGKILL durability loop for the preference store: runs the kill test
# N times (each repetition kills several children at new seeded moments).
# Usage: scripts/store-kill-loop.sh [N] [first-seed]
#   N defaults to 100; the first seed defaults to the current time and is
#   printed, so a failing run can be repeated exactly.
# The test binary is taken from build/release, else build/debug; set
# STORE_TESTS=/path/to/platform_store_tests to use another build.
set -euo pipefail
cd "$(dirname "$0")/.."

runs="${1:-100}"
seed="${2:-$(date +%s)}"

binary="${STORE_TESTS:-}"
if [[ -z "$binary" ]]; then
  for dir in build/release build/debug; do
    if [[ -x "$dir/platform_store_tests" ]]; then
      binary="$dir/platform_store_tests"
      break
    fi
  done
fi
if [[ -z "$binary" || ! -x "$binary" ]]; then
  echo "store-kill-loop: no platform_store_tests in build/release or build/debug;" \
       "build it (cmake --build --preset release --target platform_store_tests)" \
       "or set STORE_TESTS" >&2
  exit 2
fi

echo "store-kill-loop: $binary, $runs runs, first seed $seed"
SHOPFLOOR_KILL_SEED="$seed" "$binary" \
  --gtest_filter='PrefStoreKill.*' --gtest_repeat="$runs" \
  --gtest_brief=1
echo "store-kill-loop: passed ($runs runs from seed $seed)"
