#!/usr/bin/env python3
"""Writes the shipped levels from the catalogue (catalog.py): assets/levels/NNN.json in
catalogue order, assets/levels/index.json, and the table of docs/levels.md.

A level file whose contents other than its solution and guides already match the catalogue keeps
its stored solution (tune.py may have refined it there); --fresh N,M,... writes the catalogue's
own solution for those level numbers anyway.

usage: make_levels.py [--fresh 3,17] [--only 41-50]
"""

import argparse
import json
import sys
from pathlib import Path

import catalog
import levelkit
from levelfile import file_text, rounded

LEVEL_DIR = levelkit.REPO / "assets" / "levels"
DOCS = levelkit.REPO / "docs" / "levels.md"
FIRST_LESSONS = 2


def layout(data):
    """What the solution depends on: everything but the name, the guides and the solution."""
    return {k: v for k, v in data.items() if k not in ("name", "guides", "solution")}


def numbers(text):
    chosen = set()
    for part in filter(None, text.split(",")):
        low, _, high = part.partition("-")
        chosen.update(range(int(low), int(high or low) + 1))
    return chosen


def docs_table(entries):
    rows = ["| # | Name | What it teaches |", "|---|---|---|"]
    for n, entry in enumerate(entries, 1):
        rows.append(f"| {n} | {entry['data']['name']} | {entry['lesson']} |")
    return rows


def write_docs(entries):
    lines = DOCS.read_text().splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("| # |"))
    end = next(i for i in range(start, len(lines)) if not lines[i].startswith("|"))
    DOCS.write_text("\n".join(lines[:start] + docs_table(entries) + lines[end:]) + "\n")


def shared_layouts(levels):
    """Pairs of levels where one's solution starts and ends where the other's characters and
    toilets stand: the lint then asks whether the same lines win both."""
    import lint
    for a, first in enumerate(levels, 1):
        for b, second in enumerate(levels, 1):
            if a != b and lint.fits(first["solution"], second):
                yield f"warning: the lines of level {a} fit level {b}"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fresh", default="", help="level numbers that take the catalogue's solution")
    parser.add_argument("--only", default="", help="level numbers to write (default: all)")
    args = parser.parse_args()
    fresh, only = numbers(args.fresh), numbers(args.only)
    entries = catalog.LEVELS
    names = []
    for n, entry in enumerate(entries, 1):
        name = f"{n:03d}.json"
        names.append(name)
        if only and n not in only:
            continue
        data = rounded(entry["data"])
        data["guidesEnabledOnStart"] = n == 1
        path = LEVEL_DIR / name
        if path.exists() and n not in fresh:
            stored = json.loads(path.read_text())
            if layout(stored) == layout(data) and stored.get("solution"):
                data["solution"], data["guides"] = stored["solution"], stored["guides"]
        path.write_text(file_text(data))
    for stale in sorted(LEVEL_DIR.glob("[0-9][0-9][0-9].json")):
        if stale.name not in names:
            stale.unlink()
    (LEVEL_DIR / "index.json").write_text(json.dumps({"levels": names}, indent=2) + "\n")
    write_docs(entries)
    for clash in shared_layouts([rounded(entry["data"]) for entry in entries]):
        print(clash)
    print(f"{len(entries)} levels written")
    return 0


if __name__ == "__main__":
    sys.exit(main())
