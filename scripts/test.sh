#!/usr/bin/env bash
# Everything from a fresh machine to a test report: dependencies, configure,
# build, ctest. Usage: scripts/test.sh [debug|release|asan] (default: debug)
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-debug}"
scripts/install-deps.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"
ctest --preset "$preset"
