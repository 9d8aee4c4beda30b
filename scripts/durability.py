#!/usr/bin/env python3
"""Durability at scale: SIGKILL bot sessions and check every traced write.

Each worker owns one data folder that carries over from one session to the
next, so progress accumulates as a player's would. A session is
`shopfloor run --headless --bot --trace-prefs TRACE` killed with SIGKILL
after a seeded delay (from before the first frame to late in the session).
After each kill the store is read back with `shopfloor prefs list`:

  * the store must open without being moved aside as damaged;
  * the state before the session, with every complete trace line applied,
    must equal the store, except for at most one key: the one write the
    store may have committed before the kill reached the trace (see
    src/app/headless/PrefTrace.h). A session that ended on its own must
    match exactly.

The first mismatch stops every worker, prints which kill, key, expected and
found value, and keeps that worker's folder. The delays depend only on the
seed and the kill's number, so a run's schedule can be repeated.

Usage: scripts/durability.sh [--kills N] [--workers W] [--seed S]
       [--max-delay SECONDS] [--binary PATH] [--scene NAME] [--keep DIR]
"""
import argparse
import glob
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

SESSION_SECONDS = 100000  # simulated; the kill always comes first in practice


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == "\\" and i + 1 < len(text):
            i += 1
            c = {"t": "\t", "n": "\n", "r": "\r"}.get(text[i], text[i])
        out.append(c)
        i += 1
    return "".join(out)


def read_trace(path):
    """The complete lines of a trace as (key, type, value); a line cut off
    by the kill is not a traced write."""
    try:
        with open(path, "rb") as f:
            data = f.read().decode("utf-8", errors="surrogateescape")
    except FileNotFoundError:
        return []
    lines = data.split("\n")[:-1]  # the last piece has no line feed yet
    writes = []
    for line in lines:
        parts = line.split("\t")
        if len(parts) != 3:
            raise ValueError("malformed trace line: %r" % line)
        writes.append((unescape(parts[0]), parts[1], unescape(parts[2])))
    return writes


def damaged_files(folder):
    return sorted(glob.glob(os.path.join(folder, "*.damaged-*")))


class Failure(Exception):
    pass


class Worker:
    def __init__(self, index, args, folder, kills, stop, totals, lock):
        self.index, self.args, self.folder = index, args, folder
        self.data = os.path.join(folder, "data")
        self.trace = os.path.join(folder, "trace.txt")
        self.log = os.path.join(folder, "session.log")
        self.kills, self.stop, self.totals, self.lock = kills, stop, totals, lock
        self.state = {}  # key -> (type, value), as the store held it last
        self.failure = None
        os.makedirs(self.data, exist_ok=True)

    def store_state(self, kill):
        result = subprocess.run(
            [self.args.binary, "prefs", "list", "--data-dir", self.data],
            capture_output=True, text=True, errors="surrogateescape")
        if result.returncode != 0:
            raise Failure("kill %d: `prefs list` exited %d: %s" %
                          (kill, result.returncode, result.stderr.strip()))
        if damaged_files(self.data):
            raise Failure("kill %d: the store was moved aside as damaged: %s\n%s" %
                          (kill, ", ".join(damaged_files(self.data)), result.stderr.strip()))
        state = {}
        for line in result.stdout.split("\n"):
            if not line:
                continue
            key, kind, value = line.split("\t", 2)
            state[key] = (kind, value)
        return state

    def session(self, kill, delay):
        command = [self.args.binary, "run", "--headless", "--bot",
                   "--seconds", str(SESSION_SECONDS), "--seed", str(self.args.seed + kill),
                   "--data-dir", self.data, "--trace-prefs", self.trace]
        if self.args.scene:
            command += ["--scene", self.args.scene]
        with open(self.log, "wb") as log:
            child = subprocess.Popen(command, stdout=log, stderr=subprocess.STDOUT)
            try:
                child.wait(timeout=delay)
                killed = False
            except subprocess.TimeoutExpired:
                child.send_signal(signal.SIGKILL)
                child.wait()
                killed = True
        if not killed and child.returncode != 0:
            raise Failure("kill %d: the session exited %d before the kill (see %s)" %
                          (kill, child.returncode, self.log))
        return killed

    def check(self, kill, delay):
        killed = self.session(kill, delay)
        writes = read_trace(self.trace)
        expected = dict(self.state)
        for key, kind, value in writes:
            if kind == "deleted":
                expected.pop(key, None)
            else:
                expected[key] = (kind, value)
        found = self.store_state(kill)
        differing = sorted(k for k in set(expected) | set(found) if expected.get(k) != found.get(k))
        allowed = 1 if killed else 0
        if len(differing) > allowed:
            shown = "\n".join("  key %r: expected %s, found %s" % (
                k, expected.get(k, "(absent)"), found.get(k, "(absent)")) for k in differing)
            raise Failure("kill %d (worker %d, %.3f s after start): %d keys differ from the "
                          "trace (at most %d may):\n%s" %
                          (kill, self.index, delay, len(differing), allowed, shown))
        self.state = found
        with self.lock:
            self.totals["kills"] += 1 if killed else 0
            self.totals["sessions"] += 1
            self.totals["writes"] += len(writes)
            self.totals["untraced"] += len(differing)
            if self.totals["sessions"] % 100 == 0:
                print("durability: %d sessions checked, %d traced writes" %
                      (self.totals["sessions"], self.totals["writes"]), flush=True)

    def run(self):
        try:
            for kill, delay in self.kills:
                if self.stop.is_set():
                    return
                self.check(kill, delay)
        except (Failure, ValueError) as e:
            self.failure = str(e)
            self.stop.set()


def schedule(seed, kills, max_delay):
    """(kill number, delay) for every kill: a quarter fall in the first
    tenth (start-up, first frames), the rest spread over the whole range."""
    out = []
    for kill in range(kills):
        r = random.Random(seed * 1000003 + kill)
        span = max_delay * (0.1 if r.random() < 0.25 else 1.0)
        out.append((kill, r.uniform(0.0, span)))
    return out


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(here)
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--kills", type=int, default=1000)
    p.add_argument("--workers", type=int, default=3)
    p.add_argument("--seed", type=int, default=int(time.time()))
    p.add_argument("--max-delay", type=float, default=4.0,
                   help="latest kill, in wall seconds after the start (default 4)")
    p.add_argument("--binary", default="")
    p.add_argument("--scene", default="")
    p.add_argument("--keep", default="", help="where a failing folder is kept")
    args = p.parse_args()
    if not args.binary:
        for build in ("release", "debug"):
            candidate = os.path.join(root, "build", build, "shopfloor")
            if os.access(candidate, os.X_OK):
                args.binary = candidate
                break
    if not args.binary or not os.access(args.binary, os.X_OK):
        sys.exit("durability: no shopfloor in build/release or build/debug; build it or give --binary")
    if args.kills < 1 or args.workers < 1 or args.max_delay <= 0:
        sys.exit("durability: --kills, --workers and --max-delay must be positive")

    print("durability: %s, %d kills, %d workers, seed %d, kills within %.1f s" %
          (args.binary, args.kills, args.workers, args.seed, args.max_delay), flush=True)
    base = tempfile.mkdtemp(prefix="durability-")
    stop, lock = threading.Event(), threading.Lock()
    totals = {"kills": 0, "sessions": 0, "writes": 0, "untraced": 0}
    plan = schedule(args.seed, args.kills, args.max_delay)
    workers = [Worker(w, args, os.path.join(base, "worker%d" % w), plan[w::args.workers],
                      stop, totals, lock) for w in range(args.workers)]
    threads = [threading.Thread(target=w.run) for w in workers]
    started = time.monotonic()
    for t in threads:
        t.start()
    for t in threads:
        t.join()
    wall = time.monotonic() - started

    failed = [w for w in workers if w.failure]
    for w in workers:  # how far play got on each carried-over folder
        scene = w.state.get("CurrentScene", ("", "(none)"))[1]
        print("durability: worker %d: %d keys in the store, scene %s" % (w.index, len(w.state), scene))
    print("durability: %d sessions (%d killed, the rest ended first), %d traced writes checked, "
          "%d keys committed but not yet traced, %.0f s" %
          (totals["sessions"], totals["kills"], totals["writes"], totals["untraced"], wall))
    if failed:
        for w in failed:
            kept = w.folder
            if args.keep:
                kept = os.path.join(args.keep, "worker%d" % w.index)
                shutil.copytree(w.folder, kept)
            print("durability: MISMATCH %s\n  folder kept: %s" % (w.failure, kept))
        sys.exit(1)
    shutil.rmtree(base)
    print("durability: passed, 0 mismatches, 0 damaged stores (seed %d)" % args.seed)


if __name__ == "__main__":
    main()
