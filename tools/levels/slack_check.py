#!/usr/bin/env python3
"""Checks that each level's stored solution has slack: it must still win when any one of its
inner points moves by --shift units (default 0.3) in any of eight directions, and when the
whole attempt starts --delay seconds (default 0.1) earlier or later, so a small change to the
game or a less exact player does not turn it into a loss.

usage: slack_check.py [LEVEL_OR_INDEX ...] [--loolines PATH] [--shift S] [--delay D]
Exit status 1 when some variant of some level is not won.
"""

import argparse
import math
import sys

import levelkit


def variants(lines, shift):
    """(description, lines) for every one-point move."""
    for n, line in enumerate(lines):
        for i in range(1, len(line) - 1):
            for k in range(8):
                a = math.pi * k / 4
                moved = [list(p) for p in line]
                moved[i] = [line[i][0] + shift * math.cos(a), line[i][1] + shift * math.sin(a)]
                changed = [list(l) for l in lines]
                changed[n] = moved
                yield f"line {n} point {i} moved {shift:g} towards {k * 45} deg", changed


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--loolines")
    parser.add_argument("--shift", type=float, default=0.3)
    parser.add_argument("--delay", type=float, default=0.1)
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    files = levelkit.level_files(args.levels)
    fragile = 0
    for path in files:
        level = levelkit.load_level(path)
        lines = levelkit.solution_lines(level)
        tries = list(variants(lines, args.shift))
        tries += [(f"started {d:+g} s", lines, levelkit.FIRST_DRAG + d) for d in (-args.delay, args.delay)]
        lost = []
        for attempt in tries:
            what, changed = attempt[0], attempt[1]
            start = attempt[2] if len(attempt) > 2 else levelkit.FIRST_DRAG
            actions, _ = levelkit.drag_actions(changed, start=start)
            outcome, events, _ = levelkit.run_sim(loolines, path, actions)
            if outcome != "complete":
                lost.append(f"{what}: {outcome} {levelkit.first_trouble(events)}")
        name = getattr(path, "name", path)
        print(f"{'FRAGILE' if lost else 'ok     '} {name}: {len(tries) - len(lost)}/{len(tries)} variants won")
        for note in lost[:6]:
            print(f"        {note}")
        if len(lost) > 6:
            print(f"        ... and {len(lost) - 6} more")
        fragile += bool(lost)
    print(f"{fragile} fragile level(s)")
    return 1 if fragile else 0


if __name__ == "__main__":
    sys.exit(main())
