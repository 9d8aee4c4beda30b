#!/usr/bin/env bash
# Builds the fuzz preset and runs every target in fuzz/ for a bounded time;
# fails on a crash, a hang, a leak or a sanitizer report.
#
#   scripts/fuzz.sh                  CI: each target SECONDS (default 60) from
#                                    seeds of the project's files, in a temp folder
#   scripts/fuzz.sh --long DIR [SECONDS] [JOBS]
#                                    long sessions (default 4 h each, 1 job each):
#                                    corpus, crash files and logs kept under
#                                    DIR/<target>/, DIR outside the repository;
#                                    run again to go on from the kept corpus
#
# A crash leaves its input as crash-*/timeout-*/leak-* next to the corpus;
# replay it with build/fuzz/fuzz/<target> FILE, then add it to the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

mode=ci
seconds=${FUZZ_SECONDS:-60}
jobs=1
if [ "${1:-}" = "--long" ]; then
    mode=long
    out=$(realpath -m "${2:?usage: scripts/fuzz.sh --long DIR [SECONDS] [JOBS]}")
    seconds=${3:-14400}
    jobs=${4:-1}
    case "$out/" in "$root"/*) echo "fuzz: keep DIR outside the repository" >&2; exit 2 ;; esac
fi

targets=(fuzz_scene_file fuzz_script fuzz_pref_store)
# The scene target links the whole game, built once more with clang: some
# 11 minutes on two cores, where CI must stay within the hour. There the CI
# pass fuzzes the other readers; --long and larger machines fuzz all three.
if [ "$mode" = ci ] && [ "$(nproc)" -lt 4 ] && [ -z "${FUZZ_ALL:-}" ]; then
    echo "fuzz: $(nproc) cores: the scene target is left to larger machines and --long (FUZZ_ALL=1 forces it)"
    targets=(fuzz_script fuzz_pref_store)
fi

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" --target "${targets[@]}"

if [ "$mode" = ci ]; then
    out=$(mktemp -d)
    trap 'rm -rf "$out"' EXIT
fi
seeds="$out/seeds"
rm -rf "$seeds"
python3 scripts/fuzz-seeds.py "$seeds"

failed=()
for t in "${targets[@]}"; do
    dir="$out/$t"
    mkdir -p "$dir/corpus" "$dir/artifacts"
    echo "fuzz: $t for ${seconds}s"
    # -rss_limit_mb: the scene target holds a whole game; 2 GB is the default.
    args=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560
          -artifact_prefix="$dir/artifacts/" -print_final_stats=1)
    [ "$jobs" -gt 1 ] && args+=(-fork="$jobs" -ignore_crashes=1)
    if ! "build/fuzz/fuzz/$t" "${args[@]}" "$dir/corpus" "$seeds/$t" >"$dir/log" 2>&1; then
        failed+=("$t")
        tail -n 60 "$dir/log" >&2
    fi
    # The last progress line (a fork session prints no DONE line), then the totals.
    grep -aE "^#[0-9]+(:|[[:space:]]+DONE)" "$dir/log" | tail -n 1 || true
    grep -aE "^stat::(number_of_executed_units|peak_rss_mb)" "$dir/log" || true
    if compgen -G "$dir/artifacts/*" >/dev/null; then
        failed+=("$t")
        ls "$dir/artifacts" >&2
    fi
done
if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: FAILED: ${failed[*]}" >&2
    [ "$mode" = ci ] && for t in "${failed[@]}"; do
        for f in "$out/$t/artifacts/"*; do [ -e "$f" ] && { echo "== $f"; base64 "$f"; }; done
    done >&2
    exit 1
fi
echo "fuzz: no crash in ${targets[*]}"
