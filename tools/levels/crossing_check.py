#!/usr/bin/env python3
"""Shows that the levels whose ways must cross cannot be won without two lines crossing.

A level's ways must cross when its characters and toilets stand in booths round the room's edge
in an order that makes two ways' ends alternate, whichever toilets they take (rooms.must_cross).
For each such level of the index, `loolines solve` is held to lines that do not cross and must
find no win; its own stored solution must hold a crossing; and the count of such levels is
printed.

usage: crossing_check.py [INDEX] [--seconds 2] [--loolines PATH] [--jobs N]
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

NO_CROSSING = "--no-crossing"


def verdict(loolines, path, level, seconds):
    """None when the level holds, else what is wrong."""
    if not design.crossing_pairs(level.get("solution", [])):
        return "its stored solution has no two lines that cross"
    done = subprocess.run([loolines, "solve", str(path), NO_CROSSING, "--seconds", f"{seconds:g}", "--threads", "1"],
                          capture_output=True, text=True)
    if done.returncode == 0:
        return "won without a crossing: " + done.stdout.strip().replace("\n", " ")
    if done.returncode != 1:
        return f"loolines solve failed (exit status {done.returncode}): {done.stderr.strip()[-300:]}"
    return None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("index", nargs="?", default=str(levelkit.DEFAULT_INDEX))
    parser.add_argument("--seconds", type=float, default=2.0, help="the solver's budget per level")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    parser.add_argument("--loolines")
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    levels = [(path, levelkit.load_level(path)) for path in levelkit.level_paths(args.index)]
    crossing = [(path, level) for path, level in levels if rooms.must_cross(level)]
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        found = list(pool.map(lambda item: verdict(loolines, *item, args.seconds), crossing))
    bad = 0
    for (path, level), fault in zip(crossing, found):
        print(f"{'FAIL' if fault else 'ok  '} {path.name} ({level.get('name', '')})" + (f": {fault}" if fault else ""))
        bad += bool(fault)
    print(f"{len(crossing)} of {len(levels)} levels must cross; {bad} of them fail")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
