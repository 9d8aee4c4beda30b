#!/usr/bin/env bash
# A long bot game from a first launch: the bot plays the whole chain of
# shops (about 100 simulated minutes) and then keeps playing in the last one.
# Shows what only a long run shows: memory that keeps growing and objects,
# tweens or navigation agents that pile up. Not part of CI (it takes
# minutes in release, much longer under ASan).
#
# Usage: scripts/soak.sh [release|asan] [simulated hours, default 24] [out dir]
#   release: samples the process's resident memory (VmRSS) every second and
#            fails if it grew by more than 2 MB between the end of the
#            warm-up (2 simulated hours: the chain is done) and the end.
#   asan:    the ASan + UBSan build; LeakSanitizer fails the run on a leak.
# Both fail when the counts sampled every ten simulated minutes (the report's
# "countSamples") at the end exceed twice their highest value in the first
# two hours after warm-up, in the same scene.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-release}"
hours="${2:-24}"
out="${3:-$(mktemp -d /tmp/soak.XXXXXX)}"
case "$preset" in release | asan) ;; *) echo "soak: release or asan, not $preset" >&2; exit 2 ;; esac
mkdir -p "$out"
seconds=$(python3 -c "print(round(float('$hours') * 3600))")
warmup=7200
bin="build/$preset/shopfloor"
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)" --target shopfloor

export ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp ${LSAN_OPTIONS:-}"
echo "soak: $preset, $hours simulated hours, files in $out"
start=$(date +%s.%N)
"$bin" run --headless --bot --seconds "$seconds" --data-dir "$out/data" \
    --report "$out/report.json" 2>"$out/stderr.log" &
pid=$!
# One line a second: wall seconds, the simulated seconds of the last
# progress line, VmRSS in kB.
: >"$out/rss.tsv"
while kill -0 "$pid" 2>/dev/null; do
    rss=$(awk '/^VmRSS:/ {print $2}' "/proc/$pid/status" 2>/dev/null || true)
    sim=$(grep -oE ': [0-9.]+ of' "$out/stderr.log" | tail -1 | grep -oE '[0-9.]+' || echo 0)
    [ -n "$rss" ] && echo "$(date +%s.%N) ${sim:-0} $rss" >>"$out/rss.tsv"
    sleep 1
done
set +e
wait "$pid"
code=$?
set -e
end=$(date +%s.%N)
tail -3 "$out/stderr.log"
python3 - "$out" "$preset" "$warmup" "$start" "$end" "$code" <<'PY'
import json, sys
out, preset, warmup, start, end, code = sys.argv[1], sys.argv[2], float(sys.argv[3]), float(sys.argv[4]), float(sys.argv[5]), int(sys.argv[6])
ok = code == 0
print(f"soak: exit code {code}, {end - start:.0f} wall seconds")
try:
    report = json.load(open(f"{out}/report.json"))
except (OSError, ValueError) as e:
    print(f"soak: no report ({e})"); sys.exit(1)
sim = report["simulatedSeconds"]
print(f"soak: {sim / 3600:.2f} simulated hours at {report['speed']:.0f}x, chain complete: {report.get('chainComplete')}")
samples = report.get("countSamples", [])
if samples:
    def line(s): return f"  {s['time'] / 3600:6.2f} h {s['scene']:24} objects {s['objects']:5} tweens {s['tweens']:4} agents {s['agents']:3}"
    print("soak: counts at start, warm-up, middle, end:")
    after = [s for s in samples if s["time"] >= warmup] or samples
    for s in [samples[0], after[0], after[len(after) // 2], samples[-1]]: print(line(s))
    last = samples[-1]
    early = [s for s in after if s["scene"] == last["scene"] and s["time"] < warmup + 7200] or [last]
    for k in ("objects", "tweens", "agents"):
        top = max(s[k] for s in early)
        if last[k] > 2 * max(top, 5):
            print(f"soak: {k} grew: {last[k]} at the end, at most {top} after warm-up"); ok = False
if preset == "release":
    rows = [tuple(map(float, l.split())) for l in open(f"{out}/rss.tsv") if l.strip()]
    warm = next((r for r in rows if r[1] >= warmup), None)
    if warm and rows:
        growth = rows[-1][2] - warm[2]
        print(f"soak: VmRSS {warm[2]:.0f} kB after warm-up ({warm[1] / 3600:.2f} h), "
              f"{rows[-1][2]:.0f} kB at the end ({rows[-1][1] / 3600:.2f} h), growth {growth:+.0f} kB, "
              f"peak {max(r[2] for r in rows):.0f} kB")
        if growth > 2048: print("soak: VmRSS grew by more than 2 MB"); ok = False
    else:
        print("soak: too short for a VmRSS figure after warm-up")
print("soak: PASS" if ok else "soak: FAIL")
sys.exit(0 if ok else 1)
PY
