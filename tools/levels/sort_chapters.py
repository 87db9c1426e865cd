#!/usr/bin/env python3
"""Puts the explored levels of each chapter in order of their measured difficulty, so that every
chapter rises: within each block between `# --- explored ---` and `# --- end ---` (or
`# --- NAME: explored ---` and `# --- NAME: end ---`) of the chapter modules, the level entries
are sorted by the difficulty `loolines check` prints for them (levelkit.difficulty_score), ties by fewer characters first, then by more room to bend. Hand-made levels outside the
blocks (the ones that bring in a rule) keep their places. Run make_levels.py afterwards: the
stored solutions move with their levels.

usage: sort_chapters.py [--check-output FILE] [--dry-run] [--loolines PATH]
"""

import argparse
import importlib
import re
import subprocess
import sys
from pathlib import Path

import catalog
import levelkit

CHAPTERS = Path(__file__).resolve().parent / "chapters"
BLOCK = re.compile(r"^    # --- (?:(\w+): )?explored ---$")
FIGURES = re.compile(r"^ok\s+(\S+).*?room ([0-9.]+)")


def measured(report):
    """{file name: (difficulty score, room)} from `loolines check`'s lines."""
    found = {}
    for line in report.splitlines():
        matched, score = FIGURES.match(line), levelkit.difficulty_score(line)
        if matched and score is not None:
            found[matched.group(1)] = (score, float(matched.group(2)))
    return found


def entries_of(block):
    """The level entries of a block of lines, each a list of its lines."""
    entries = []
    for line in block:
        if line.startswith("    level("):
            entries.append([])
        entries[-1].append(line)
    return entries


def sorted_module(text, keys):
    """The module's text with every explored block's entries sorted by `keys` (one per entry,
    in the order the entries stand)."""
    lines, out, k = text.splitlines(), [], 0
    i = 0
    while i < len(lines):
        out.append(lines[i])
        opened = BLOCK.match(lines[i])
        i += 1
        if not opened:
            continue
        end = f"    # --- {opened.group(1) + ': ' if opened.group(1) else ''}end ---"
        j = lines.index(end, i)
        entries = entries_of(lines[i:j])
        ranked = sorted(zip(keys[k:k + len(entries)], range(len(entries))), key=lambda pair: pair[0])
        out += [line for _, n in ranked for line in entries[n]]
        k += len(entries)
        i = j
    return "\n".join(out) + "\n"


def explored_positions(text):
    """Positions, among the module's level entries, of those inside explored blocks."""
    inside, positions, n = False, [], 0
    for line in text.splitlines():
        if BLOCK.match(line):
            inside = True
        elif re.match(r"^    # --- (?:\w+: )?end ---$", line):
            inside = False
        elif line.startswith("    level("):
            if inside:
                positions.append(n)
            n += 1
    return positions


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check-output", help="what `loolines check` printed for the shipped index (else it is run)")
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--loolines")
    args = parser.parse_args()
    if args.check_output:
        report = Path(args.check_output).read_text()
    else:
        report = subprocess.run([levelkit.find_loolines(args.loolines), "check", str(levelkit.DEFAULT_INDEX)],
                                capture_output=True, text=True).stdout
    figures = measured(report)
    first = 1
    for module in catalog.ORDER:
        path = CHAPTERS / f"{module.__name__.split('.')[-1]}.py"
        text = path.read_text()
        levels = module.LEVELS
        keys = []
        for n in explored_positions(text):
            name = f"{first + n:03d}.json"
            written = levelkit.load_level(levelkit.DEFAULT_INDEX.parent / name).get("name", "")
            if written.removesuffix(" (timed)") != levels[n]["data"]["name"]:
                raise SystemExit(f"{name} is {written!r}, not {levels[n]['data']['name']!r}: run make_levels.py first")
            if name not in figures:
                raise SystemExit(f"no difficulty figure for {name} ({levels[n]['data']['name']}): run make_levels.py first")
            share, room = figures[name]
            keys.append((share, len(levels[n]["data"]["units"]), -room))
        first += len(levels)
        resorted = sorted_module(text, keys)
        if resorted != text:
            print(f"{path.name}: {'would sort' if args.dry_run else 'sorted'} by difficulty")
            if not args.dry_run:
                path.write_text(resorted)
                importlib.reload(module)
    return 0


if __name__ == "__main__":
    sys.exit(main())
