#!/usr/bin/env python3
"""Shows that the levels whose ways must cross cannot be won without two lines crossing.

A level's ways must cross when its characters and toilets stand in booths round the room's edge
in an order that makes two ways' ends alternate, whichever toilets they take (rooms.must_cross).
For such levels of the index with up to --most-characters characters (3: the solver's search over
more characters' line sets takes seconds a level), `loolines solve --no-crossing` (one run) is held
to lines that neither cross nor touch and must find no win; each level's stored solution must hold
a crossing. The report tells, level by level, whether the solver's search was complete (every line
set that keeps apart tried) or cut short by the budget, and counts the levels.

usage: crossing_check.py [INDEX] [--seconds 10] [--most-characters 3] [--jobs N] [--threads N] [--loolines PATH]
  --jobs N  solver runs side by side, each over its share of the levels (default: one per core)
Exit status 1 when the solver wins such a level without a crossing, or its solution has none.
"""

import argparse
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

import design
import levelkit
import rooms

COMPLETE = "(the search is complete)"


def solver_verdicts(loolines, paths, seconds, threads):
    """{file name: "complete" | "cut short" | "won: ..." | "no answer: ..."} from one solver run."""
    command = [loolines, "solve", *map(str, paths), "--no-crossing", "--seconds", f"{seconds:g}"]
    if threads:
        command += ["--threads", str(threads)]
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode == 2:
        raise SystemExit(f"loolines solve refused the levels: {done.stderr.strip()[-500:]}")
    verdicts = {}
    for line in done.stderr.splitlines():
        name, _, told = line.partition(": ")
        if "no solution found" in told:
            verdicts[name] = "complete" if COMPLETE in told else "cut short"
    for line in done.stdout.splitlines():
        name, _, told = line.partition(": ")
        if told.startswith('"solution"'):
            verdicts[name] = "won without a crossing"
    if len(paths) == 1 and not verdicts:  # one level is reported without its name
        verdicts[paths[0].name] = ("won without a crossing" if '"solution"' in done.stdout else
                                   "complete" if COMPLETE in done.stderr else "cut short")
    return verdicts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("index", nargs="?", default=str(levelkit.DEFAULT_INDEX))
    parser.add_argument("--seconds", type=float, default=10.0, help="the solver's budget per level (a complete search ends sooner)")
    parser.add_argument("--most-characters", type=int, default=3, help="check the levels with up to this many characters")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1, help="solver runs side by side")
    parser.add_argument("--threads", type=int, default=1, help="games played at once by each solver run")
    parser.add_argument("--loolines")
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    levels = [(path, levelkit.load_level(path)) for path in levelkit.level_paths(args.index)]
    must = [(path, level) for path, level in levels if rooms.must_cross(level)]
    crossing = [(path, level) for path, level in must if len(level["units"]) <= args.most_characters]
    # The search is mostly route planning, one level after another: runs side by side share the cores.
    paths = [path for path, _ in crossing]
    shares = [paths[k::args.jobs] for k in range(args.jobs) if paths[k::args.jobs]]
    verdicts = {}
    with ThreadPoolExecutor(max_workers=max(1, len(shares))) as pool:
        for found in pool.map(lambda share: solver_verdicts(loolines, share, args.seconds, args.threads), shares):
            verdicts.update(found)
    bad = complete = 0
    for path, level in crossing:
        verdict = verdicts.get(path.name, "no answer from the solver")
        faults = [] if verdict in ("complete", "cut short") else [verdict]
        if not design.crossing_pairs(level.get("solution", [])):
            faults.append("its stored solution has no two lines that cross")
        complete += verdict == "complete"
        print(f"{'FAIL' if faults else 'ok  '} {path.name} ({level.get('name', '')}): " +
              ("; ".join(faults) if faults else f"no win without a crossing, search {verdict}"))
        bad += bool(faults)
    print(f"{len(must)} of {len(levels)} levels must cross; {len(crossing)} of them, with up to {args.most_characters} "
          f"characters, checked ({complete} by a complete search); {bad} fail")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
