#!/usr/bin/env bash
# Builds the game and plays it: a window where there is a display, the
# headless autoplay demo where there is none. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target shopfloor
exec build/release/shopfloor "$@"
