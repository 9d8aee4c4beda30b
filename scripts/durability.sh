#!/usr/bin/env bash
# SIGKILLs bot sessions 1000 times (by default) on data folders that carry
# over between sessions and checks every write the trace acknowledged is in
# the store. Options: see scripts/durability.py (--kills, --workers, --seed).
set -euo pipefail
exec python3 "$(dirname "$0")/durability.py" "$@"
