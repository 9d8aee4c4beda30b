#!/usr/bin/env bash
# The tests that run more than one thread, under ThreadSanitizer: the store
# (its background checkpointer), the services and ads (their worker threads
# posting to the main thread) and the navigation mesh build (its worker
# pool). Builds only those test binaries. The first race reported fails the
# run.
# --with-games adds the headless games that watch rewarded videos (the ad
# threads driving the real game) and two games side by side in one process;
# they need the whole game built under ThreadSanitizer, several times the
# cost of the rest, so CI leaves them out.
# Usage: scripts/tsan.sh [--with-games] [ctest options...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset tsan >/dev/null
games=0
if [ "${1:-}" = --with-games ]; then
    games=1
    shift
fi
targets=(platform_store_tests platform_services_tests platform_nav_tests)
[ "$games" = 1 ] && targets+=(app_tests)
cmake --build --preset tsan -j "$(nproc)" --target "${targets[@]}"
# halt_on_error: a race ends the process with exitcode, so its test fails
# even when the race happens on a thread the test never asserts on.
export TSAN_OPTIONS="halt_on_error=1 exitcode=66 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
store='DataDir|PrefStore[A-Za-z]*'
services='AdsSimulator[A-Za-z]*|AnalyticsTest|BadSettings|Consent[A-Za-z]*|EachAdsMode|LocalServicesTest|MainThreadServicesTest|ServiceSettings|StartupHooksTest'
nav='Nav[A-Za-z]*Test'
suites="$store|$services|$nav"
[ "$games" = 1 ] && suites+='|TwoGamesInThreads|BotVideos|FreeCashVideo|AdPause|AdCounts'
log="build/tsan/ctest.log"
if ctest --preset tsan --quiet --output-log "$log" \
    -R "^([A-Za-z]+/)?($suites)\\." "$@"; then
    grep -E "tests passed|Total Test time" "$log"
    exit 0
fi
grep -E "tests passed|The following tests FAILED" -A 1000 "$log" | grep -vE "^\s*$" || true
echo "Their output (run again):"
ctest --preset tsan --rerun-failed --output-on-failure "$@" || true
exit 1
