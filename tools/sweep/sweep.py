#!/usr/bin/env python3
"""Plays levels headless with the autoplayer, several at once, and writes a table of their results.

Each level starts from a fresh profile set as a player who reached it (--hospital H --level L) and is
played until it is won, or until the frame budget runs out (a loss is retried by the loop, as a player
would). A level that neither ends nor is won says what it was waiting on.

    tools/sweep/sweep.py                      # every level of every hospital
    tools/sweep/sweep.py --hospital 2         # one hospital
    tools/sweep/sweep.py --levels 1,5,10-15   # chosen levels of each chosen hospital
    tools/sweep/sweep.py --sample --check     # the first level and every fifth; exit 1 unless all won
"""
import argparse
import concurrent.futures
import json
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
RESULT = re.compile(r"result level=(\d+) hospital=(\d+) result=(\w+) score=(-?\d+) goal=(-?\d+) mode=(\d+) "
                    r"time=(-?[\d.]+) taps=(\d+)(?: stars=(\d+))?(?: waiting: (.*))?")
# The start check's refusal of a level some patient could never be served.
REFUSED = re.compile(r"no device gives order (\d+)")


# The machine is shared: more games at once than this slow everyone down.
MAX_JOBS = 5


def level_counts():
    """Levels per hospital of the first world map, from the hospitals table."""
    with open(os.path.join(ROOT, "assets/Resources/Data/Hospital.json"), encoding="utf-8") as f:
        rows = json.load(f)["1"]
    return {int(r["ID"]): int(r["TotalLevel"]) for r in rows}


def parse_ranges(text, most):
    out = set()
    for part in text.split(","):
        a, _, b = part.partition("-")
        out.update(range(int(a), int(b or a) + 1))
    return sorted(n for n in out if 1 <= n <= most)


def play(binary, hospital, level, frames, seed):
    with tempfile.TemporaryDirectory(prefix="sweep-") as home:
        env = dict(os.environ, XDG_DATA_HOME=home, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        cmd = [binary, "--headless", "--autoplay", "--frames", str(frames), "--hospital", str(hospital),
               "--level", str(level), "--seed", str(seed)]
        proc = subprocess.Popen(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                errors="replace")
        tries, row = 0, None
        for line in proc.stdout:
            refused = REFUSED.search(line)
            if refused:
                row = {"result": "refused", "score": 0, "goal": 0, "mode": 0, "time": 0.0, "taps": 0, "stars": 0,
                       "waiting": "order %s" % refused.group(1)}
                proc.kill()
                break
            m = RESULT.search(line)
            if not m:
                continue
            result = m.group(3)
            if result in ("won", "lost"):
                tries += 1
            elif row and result == "none":
                continue  # the level this run played says more than the screen after it
            row = {"result": result, "score": int(m.group(4)), "goal": int(m.group(5)), "mode": int(m.group(6)),
                   "time": float(m.group(7)), "taps": int(m.group(8)), "stars": int(m.group(9) or 0),
                   "waiting": m.group(10) or ""}
            if result == "won":
                proc.kill()
                break
        proc.wait()
    row = row or {"result": "none", "score": 0, "goal": 0, "mode": 0, "time": 0.0, "taps": 0, "stars": 0,
                  "waiting": "no level started"}
    row.update(hospital=hospital, level=level, tries=tries)
    return row


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--binary", default=os.path.join(ROOT, "build/default/app/corvenna"))
    ap.add_argument("--hospital", default="1-7", help="hospitals, e.g. 1,3-5 (default all)")
    ap.add_argument("--levels", default="", help="levels of each hospital, e.g. 1,5,10-15 (default all)")
    ap.add_argument("--sample", action="store_true", help="the first level and every fifth")
    ap.add_argument("--frames", type=int, default=60000, help="frame budget of each level (60 a second)")
    ap.add_argument("--jobs", type=int, default=MAX_JOBS, help="levels played at once (at most %d)" % MAX_JOBS)
    ap.add_argument("--seed", type=int, default=1,
                    help="the random source's seed of every game: the same seed plays the same (default 1)")
    ap.add_argument("--out", help="also write the table to this file")
    ap.add_argument("--check", action="store_true", help="exit 1 unless every level was won")
    args = ap.parse_args()

    args.jobs = max(1, min(args.jobs, MAX_JOBS))
    counts = level_counts()
    work = []
    for h in parse_ranges(args.hospital, max(counts)):
        n = counts.get(h, 0)
        levels = parse_ranges(args.levels, n) if args.levels else list(range(1, n + 1))
        if args.sample:
            levels = [l for l in levels if l == 1 or l % 5 == 0]
        work += [(h, l) for l in levels]

    rows = []
    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        futures = [pool.submit(play, args.binary, h, l, args.frames, args.seed) for h, l in work]
        for f in concurrent.futures.as_completed(futures):
            r = f.result()
            rows.append(r)
            print(f"  {r['hospital']}-{r['level']}: {r['result']}", file=sys.stderr, flush=True)
    rows.sort(key=lambda r: (r["hospital"], r["level"]))

    lines = ["hospital\tlevel\tresult\ttries\tstars\tscore\tgoal\tmode\ttime\ttaps\twaiting"]
    for r in rows:
        lines.append(f"{r['hospital']}\t{r['level']}\t{r['result']}\t{r['tries']}\t{r['stars']}\t{r['score']}\t"
                     f"{r['goal']}\t{r['mode']}\t{r['time']:.1f}\t{r['taps']}\t{r['waiting']}")
    won_rows = [r for r in rows if r["result"] == "won"]
    won = len(won_rows)
    first = sum(r["tries"] == 1 for r in won_rows)
    tries = sum(r["tries"] for r in won_rows)
    stars = sum(r["stars"] for r in won_rows)
    refused = sum(r["result"] == "refused" for r in rows)
    lines.append(f"# {won} of {len(rows)} won, {first} on the first try, {tries} tries and {stars} stars over the "
                 f"won levels; {refused} refused at the start")
    text = "\n".join(lines) + "\n"
    sys.stdout.write(text)
    if args.out:
        with open(args.out, "w", encoding="utf-8") as f:
            f.write(text)
    return 0 if not args.check or won == len(rows) else 1


if __name__ == "__main__":
    sys.exit(main())
