#!/usr/bin/env bash
# Everything from a fresh machine to a test report: dependencies, configure,
# build, ctest. Usage: scripts/test.sh [debug|release|asan] (default: debug)
# ctest's line per test goes to build/<preset>/ctest.log; the screen gets the
# summary, and on failure the failed tests' names and output.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
log="build/$preset/ctest.log"
if ctest --preset "$preset" --quiet --output-log "$log"; then
    grep -E "tests passed|Total Test time" "$log"
    exit 0
fi
grep -E "tests passed|The following tests FAILED" -A 1000 "$log" | grep -vE "^\s*$" || true
echo "Their output (run again):"
ctest --preset "$preset" --rerun-failed --output-on-failure || true
exit 1
