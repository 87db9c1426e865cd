#!/usr/bin/env python3
"""Measures how fair the timing of each level's stored solution is: the solution is replayed as
`loolines check` draws it, with the whole attempt started later by each of --moments evenly
spaced delays over one cycle of the level's cars and bees, and the share of those release
moments that still win is printed. Levels without cars or bees have one cycle of one moment. A level that
some moments lose needs the player to pick one, so its name must say so with "(timed)"; a level
that every moment wins must not.

usage: timing_check.py [LEVEL_OR_INDEX ...] [--moments 40] [--least 0.25]
Exit status 1 when some level wins at fewer than --least of its moments or is named amiss.
"""

import argparse
import math
import sys
from concurrent.futures import ThreadPoolExecutor
from fractions import Fraction

import levelkit

TIMED_MARK = "(timed)"


def cycle_seconds(level, longest=12.0):
    """The time after which every car and bee is back where it was (capped at `longest`)."""
    periods = [Fraction(car["duration"]) for car in level.get("cars", [])]
    periods += [Fraction(2 * bee["duration"]).limit_denominator(100) for bee in level.get("bees", [])]
    if not periods:
        return 0.0
    cycle = periods[0]
    for period in periods[1:]:
        cycle = Fraction(math.lcm(cycle.numerator * period.denominator, period.numerator * cycle.denominator),
                         cycle.denominator * period.denominator)
    return float(min(cycle, Fraction(longest)))


def winning_share(loolines, path, level, moments):
    """(share of moments won, the delays that lost)."""
    cycle = cycle_seconds(level)
    lines = levelkit.solution_lines(level)
    delays = [cycle * k / moments for k in range(moments)] if cycle else [0.0]

    def won(delay):
        actions, _ = levelkit.drag_actions(lines, start=levelkit.FIRST_DRAG + delay)
        return levelkit.run_sim(loolines, path, actions)[0] == "complete"

    with ThreadPoolExecutor() as pool:
        results = list(pool.map(won, delays))
    lost = [d for d, ok in zip(delays, results) if not ok]
    return sum(results) / len(results), lost, cycle


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--loolines")
    parser.add_argument("--moments", type=int, default=40)
    parser.add_argument("--least", type=float, default=0.25)
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    files = levelkit.level_files(args.levels)
    unfair = 0
    for path in files:
        level = levelkit.load_level(path)
        share, lost, cycle = winning_share(loolines, path, level, args.moments if cycle_seconds(level) else 1)
        named_timed = TIMED_MARK in level.get("name", "")
        bad = share < args.least or named_timed != (share < 1.0)
        unfair += bad
        name = getattr(path, "name", path)
        what = f"cycle {cycle:g} s" if cycle else "no moving hazards"
        misnamed = "" if named_timed == (share < 1.0) else f"; the name {'should not' if named_timed else 'must'} say {TIMED_MARK}"
        print(f"{'UNFAIR' if bad else 'ok    '} {name} ({level.get('name', '')}): {share:.0%} of moments win ({what}){misnamed}")
    print(f"{unfair} level(s) won at fewer than {args.least:.0%} of release moments or named amiss")
    return 1 if unfair else 0


if __name__ == "__main__":
    sys.exit(main())
