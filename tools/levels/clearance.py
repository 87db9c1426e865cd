#!/usr/bin/env python3
"""Measures how much room each level's stored solution leaves: for every character, the least
distance beyond contact to every other character and hazard over the whole level, from a small
geometric model of the walk (the game's own `loolines check` decides winning). Flags anything
under --room (default 0.3 units).

usage: clearance.py [LEVEL_OR_INDEX ...] [--room R] [--all]
"""

import argparse
import sys

import levelkit


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="*")
    parser.add_argument("--room", type=float, default=0.3)
    parser.add_argument("--all", action="store_true", help="print every pair, not only the tight ones")
    args = parser.parse_args()
    tight_levels = 0
    for path in levelkit.level_files(args.levels):
        level = levelkit.load_level(path)
        lines = {entry["unit"]: entry["line"] for entry in level.get("solution", [])}
        room = levelkit.clearances(level, lines)
        # Being seen by an enemy is often the plan (a chase the character outruns), and a lever is
        # meant to be touched, so sight and press are shown with --all but never counted as tight.
        tight = {name: value for name, value in room.items() if value[0] < args.room and not name.endswith(("sight", "press"))}
        least = min((v[0] for n, v in room.items() if not n.endswith(("sight", "press"))), default=float("inf"))
        print(f"{'tight' if tight else 'ok   '} {path.name if hasattr(path, 'name') else path}: least room {least:.2f}")
        for name, (value, t) in sorted(room.items() if args.all else tight.items(), key=lambda item: item[1][0]):
            print(f"      {name}: {value:.2f} at t={t:.2f}")
        tight_levels += bool(tight)
    print(f"{tight_levels} level(s) with less than {args.room} units of room")
    return 1 if tight_levels else 0


if __name__ == "__main__":
    sys.exit(main())
