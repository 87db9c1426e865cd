#!/usr/bin/env python3
"""Proves that no shipped level (first lessons aside) is won by drawing every line straight.

For every level of the index, each character's line is drawn straight from the character to the
toilet its stored solution ends on, in the solution's order and with the timing `loolines check`
uses, and the run goes through `loolines sim --expect fail`. Because cars and bees keep moving
while the player draws, the straight attempt at a level that has them is also replayed with the
first drag delayed by each of --moments steps over one cycle of its cars and bees: a level that
a straight attempt wins at some moment is reported too. Nothing else moves before the walk, so a
level without cars and bees is tried once.

usage: straight_check.py [INDEX] [--loolines PATH] [--moments 12]
Exit status 1 when a level that is not a first lesson is won straight.
"""

import argparse
import sys

import levelkit
import timing_check

# Levels meant to be won with straight lines: the first lessons (docs/levels.md marks them).
FIRST_LESSONS = {"001.json", "002.json"}


def straight_lines(level):
    return [[level["units"][entry["unit"]]["at"], entry["line"][-1]] for entry in level["solution"]]


DEFAULT_MOMENTS = 12


def straight_verdict(loolines, path, level, moments=DEFAULT_MOMENTS):
    """(offending, verdict): whether a level that is not a first lesson is won straight, and how."""
    lines = straight_lines(level)
    cycle = timing_check.cycle_seconds(level)
    delays = [cycle * k / moments for k in range(moments)] if cycle else [0.0]
    actions, _ = levelkit.drag_actions(lines)
    outcome, events, _ = levelkit.run_sim(loolines, path, actions, expect="fail")
    won_later = []
    for delay in delays[1:]:
        later, _ = levelkit.drag_actions(lines, start=levelkit.FIRST_DRAG + delay)
        if levelkit.run_sim(loolines, path, later, expect="fail")[0] == "complete":
            won_later.append(delay)
    lesson = path.name in FIRST_LESSONS
    if outcome == "complete":
        verdict = "first lesson, won straight" if lesson else "WON STRAIGHT"
    elif won_later:
        verdict = ("first lesson, won straight later" if lesson else
                   f"WON STRAIGHT when started {', '.join(f'{d:.2f}' for d in won_later)} s later")
    else:
        how = "cannot be drawn" if outcome == "undecided" else (levelkit.first_trouble(events) or "lost")
        verdict = f"not won straight ({how})"
    return bool((outcome == "complete" or won_later) and not lesson), verdict


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("index", nargs="?", default=str(levelkit.DEFAULT_INDEX))
    parser.add_argument("--loolines")
    parser.add_argument("--moments", type=int, default=DEFAULT_MOMENTS,
                        help="release moments over a cycle of the cars and bees at which straight lines are tried")
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    offenders = 0
    for path in levelkit.level_paths(args.index):
        level = levelkit.load_level(path)
        offending, verdict = straight_verdict(loolines, path, level, args.moments)
        offenders += offending
        print(f"{'FAIL' if offending else 'ok  '} {path.name} ({level.get('name', '')}): {verdict}")
    print(f"{offenders} level(s) won straight that should not be")
    return 1 if offenders else 0


if __name__ == "__main__":
    sys.exit(main())
