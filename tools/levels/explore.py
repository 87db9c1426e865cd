#!/usr/bin/env python3
"""Tries random levels of one family (families.py) and prints, for each one that the solver wins
and no shortcut does, its catalogue entry and what it measured: the solver's effort, the timing
share and room of the found lines, and whether the ways must cross. The designer picks from
the list and names them in the catalogue.

usage: explore.py FAMILY [--count 10] [--tries 60] [--seed 1] [--seconds 6] [--loolines PATH] [--sheet PNG]
       explore.py --entries MODULE [--only N ...] (the levels of a chapter of the catalogue, measured alike)
"""

import argparse
import importlib
import random
import sys

import design
import families
import rooms


def evaluate(bench, data, seconds, solution=None):
    """(verdict, figures, the level with its solution): verdict None when the level is fit to
    keep. Without a `solution` the solver finds one."""
    report = ""
    if not solution:
        solution, report = bench.solve(bench.write(data), seconds)
    if not solution:
        return "not solved", {}, None
    data = dict(data, solution=solution)
    path = bench.write(data)
    won, share, room, line = bench.check(path)
    if not won:
        return f"check fails: {line}", {}, None
    if share is not None and share < 0.25:
        return f"unfair timing {share:.0%}", {}, None
    if not design.inside_field(data):
        return "solution leaves the field", {}, None
    offending, verdict = bench.won_straight(path, data)
    if offending:
        return verdict, {}, None
    sides = bench.won_round_the_side(path, data)
    if sides:
        return f"won round the side {sides}", {}, None
    return None, {"effort": design.attempts(report), "share": share, "room": room,
                  "crossings": len(design.crossing_pairs(solution)), "must cross": rooms.must_cross(data),
                  "characters": len(data["units"])}, data


NUMBERS = ["no", "one", "two", "three", "four", "five", "six"]


def plural(count, word):
    return f"{NUMBERS[count] if count < len(NUMBERS) else count} {word}{'' if count == 1 else 's'}"


def lesson_for(data):
    """A first draft of the level's line in docs/levels.md, from what stands in it."""
    people = plural(len(data["units"]), "character")
    things = []
    for key, word in (("cars", "car"), ("bees", "bee"), ("enemies", "monster"), ("gates", "gate"), ("rocks", "rock")):
        if data.get(key):
            things.append(plural(len(data[key]), word))
    if data.get("blockers"):
        things.append("fences")
    ways = ("their ways must cross" if rooms.must_cross(data) else "their ways need not cross") if len(data["units"]) > 1 else ""
    told = ", ".join([people] + things)
    return f"{told[0].upper()}{told[1:]}" + (f"; {ways}." if ways else ".")


def measure_entries(args):
    chapter = importlib.import_module(args.entries)
    with design.Bench(args.loolines) as bench:
        for n, entry in enumerate(chapter.LEVELS, 1):
            if args.only and n not in args.only:
                continue
            data = dict(entry["data"])
            verdict, figures, _ = evaluate(bench, data, args.seconds, data.get("solution"))
            told = verdict or ", ".join(f"{k} {v}" for k, v in figures.items())
            print(f"{n:3d} {data['name']}: {told}", flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("family", nargs="?", help='e.g. "doors3", "road+bees-gates4", "rocks2-apart" (see families.family)')
    parser.add_argument("--entries", help="a chapter module of the catalogue, e.g. chapters.first_steps")
    parser.add_argument("--only", type=int, nargs="+", help="with --entries: these levels of the chapter (from 1)")
    parser.add_argument("--count", type=int, default=10)
    parser.add_argument("--tries", type=int, default=60)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--seconds", type=float, default=6.0)
    parser.add_argument("--loolines")
    parser.add_argument("--sheet", help="also draw the kept levels' first frames into this PNG")
    args = parser.parse_args()
    if args.entries:
        return measure_entries(args)
    rng = random.Random(args.seed)
    family = families.family(args.family)
    kept = []
    with design.Bench(args.loolines) as bench:
        for attempt in range(args.tries):
            code, data = family(rng)
            if data is None:
                continue
            verdict, figures, solved = evaluate(bench, data, args.seconds)
            if verdict:
                print(f"# try {attempt}: {verdict}", file=sys.stderr, flush=True)
                continue
            kept.append(bench.write(dict(solved, name=f"try {attempt}"), f"kept-{attempt:04d}.json"))
            print(f"# {args.family} try {attempt}: " + ", ".join(f"{k} {v}" for k, v in figures.items()))
            print(code.replace("'LESSON'", repr(lesson_for(data))), flush=True)
            if len(kept) == args.count:
                break
        if args.sheet and kept:
            bench.sheet(kept, args.sheet)
    return 0


if __name__ == "__main__":
    sys.exit(main())
