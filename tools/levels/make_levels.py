#!/usr/bin/env python3
"""Writes the shipped levels from the catalogue (catalog.py): assets/levels/NNN.json in
catalogue order, assets/levels/index.json, and the tables of docs/levels.md.

A level whose contents other than its name, tip, guides and solution match a level file already
written (under any number, so levels can be moved about) keeps that file's stored solution
(tune.py or the solver may have refined it there). Otherwise
the level takes the catalogue's sketch of a solution, or, without one, the solver's: `loolines
solve` is run on it, its lines become the solution and the guides, and tune.py refines them.
--fresh N,M,... takes the sketch (or the solver) again for those level numbers.

A level whose stored lines lose at some release moments over the cycle of its cars and bees
(`loolines check`'s timing figure) gets " (timed)" after its name, and only such a level.

usage: make_levels.py [--fresh 3,17] [--only 41-50] [--seconds 30] [--loolines PATH]
"""

import argparse
import json
import os
import subprocess
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import catalog
import design
import levelkit
import lint
import rooms
import timing_check
import tune
from catalog_parts import guides_for
from levelfile import file_text, rounded

LEVEL_DIR = levelkit.REPO / "assets" / "levels"
TUNE_ROUNDS = 300  # rounds of tune.py for a level without cars and bees
# A timed level is left as the solver's --fair search leaves it, centred in its widest window of
# winning release moments: tune.py's rounds weigh a dozen moments each there and gained little.
TIMED_TUNE_ROUNDS = 0
SOLVER_THREADS = 2
DOCS = levelkit.REPO / "docs" / "levels.md"


def layout(data):
    """What the solution depends on: everything but the name, the tip, the guides and the solution."""
    return {k: v for k, v in data.items() if k not in ("name", "tip", "goesRound", "guides", "solution", "difficulty")}


PLAYED = ("guides", "solution", "difficulty")  # what a level file holds of its play, in this order


def stored_solutions():
    """{the layout of every level file written so far: {its guides, solution and difficulty}}."""
    found = {}
    for path in LEVEL_DIR.glob("[0-9][0-9][0-9].json"):
        stored = json.loads(path.read_text())
        if stored.get("solution"):
            found[json.dumps(layout(stored), sort_keys=True)] = {key: stored[key] for key in PLAYED if key in stored}
    return found


def numbers(text):
    chosen = set()
    for part in filter(None, text.split(",")):
        low, _, high = part.partition("-")
        chosen.update(range(int(low), int(high or low) + 1))
    return chosen


def docs_tables(chapters):
    rows = []
    n = 0
    for chapter in chapters:
        first = n + 1
        n += len(chapter["levels"])
        rows += ["", f"### {first}-{n}: {chapter['title']}", "", "| # | Name | What it teaches |", "|---|---|---|"]
        for k, entry in enumerate(chapter["levels"], first):
            tip = f" Tip: \"{entry['tip']}\"" if entry.get("tip") else ""
            rows.append(f"| {k} | {entry['data']['name']} | {entry['lesson']}{tip} |")
    return rows


def chapter_rows(chapters):
    rows, n = ["| Levels | Chapter | New rules (the tips of the levels that bring them in) |", "|---|---|---|"], 0
    for chapter in chapters:
        first, n = n + 1, n + len(chapter["levels"])
        tips = "; ".join(entry["tip"] for entry in chapter["levels"] if entry.get("tip")) or "combinations of the rules so far"
        rows.append(f"| {first}-{n} | {chapter['title']} | {tips} |")
    return rows


def figure_rows(levels):
    return [f"- {key[0].upper()}{key[1:]}: {value}" for key, value in figures(levels).items()]


def replace_between(lines, name, rows):
    """The docs' lines with those between `<!-- NAME: start -->` and `<!-- NAME: end -->` replaced."""
    start, end = lines.index(f"<!-- {name}: start -->"), lines.index(f"<!-- {name}: end -->")
    return lines[:start + 1] + rows + lines[end:]


def write_docs(chapters, levels):
    lines = DOCS.read_text().splitlines()
    lines = replace_between(lines, "levels", docs_tables(chapters) + [""])
    lines = replace_between(lines, "chapters", chapter_rows(chapters))
    lines = replace_between(lines, "figures", figure_rows(levels))
    DOCS.write_text("\n".join(lines) + "\n")


def shared_layouts(levels):
    """Pairs of levels where one's solution starts and ends where the other's characters and
    toilets stand: the lint then asks whether the same lines win both."""
    for a, first in enumerate(levels, 1):
        for b, second in enumerate(levels, 1):
            if a != b and first.get("solution") and lint.fits(first["solution"], second):
                yield f"warning: the lines of level {a} fit level {b}"


def solved(loolines, path, data, seconds, threads):
    """(the level with the solver's fairest lines as its solution and guides, refined by tune.py,
    and its difficulty figure, or None; what happened). Runs in a worker process of its own."""
    path.write_text(file_text(data))
    done = subprocess.run([loolines, "solve", str(path), "--fair", "--write", "--seconds", f"{seconds:g}",
                           "--threads", str(threads)], capture_output=True, text=True)
    report = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else ""
    if done.returncode != 0:
        return None, f"{path.name}: the solver found nothing in {seconds:g} s ({report})"
    rounds = TIMED_TUNE_ROUNDS if timing_check.cycle_seconds(data) else TUNE_ROUNDS
    rounds //= max(1, len(data["units"]) - 2)  # each round costs about the square of the characters
    tuned = tune.tune(path, loolines, rounds, 1, False) if rounds else "not tuned"
    return json.loads(path.read_text()), f"{path.name}: solved, {report}; {tuned}"


def measure_difficulty(loolines, paths):
    """The difficulty figure stored again where `check` finds none, or one measured for another
    layout or solver."""
    report = subprocess.run([loolines, "check", *map(str, paths)], capture_output=True, text=True).stdout
    told = {line.split()[1].rstrip(":"): line for line in report.splitlines() if line.startswith(("ok", "FAIL"))}
    stale = [path for path in paths if "difficulty unmeasured" in told.get(path.name, "")
             or told.get(path.name, "").startswith("FAIL")]
    if stale:
        subprocess.run([loolines, "solve", *map(str, stale), "--write-difficulty"], capture_output=True, text=True)
    return len(stale)


def figures(levels):
    """The figures docs/levels.md quotes: how many levels, how many must cross, how many have
    four characters or more, and the last third's characters per level."""
    last = levels[len(levels) - len(levels) // 3:]
    return {"levels": len(levels), "must cross": sum(rooms.must_cross(level) for level in levels),
            "four or more characters": sum(len(level["units"]) >= 4 for level in levels),
            "characters per level in the last third": round(sum(len(l["units"]) for l in last) / max(1, len(last)), 2)}


def tips_accepted(bench):
    """Whether the game's level files take a "tip" (the text under the caption)."""
    probe = bench.write({"format": 1, "name": "probe", "tip": "probe", "units": [{"at": [0, -5], "gender": "Male"}],
                         "toilets": [{"at": [0, 5], "gender": "Male", "type": "Toilet"}],
                         "solution": [{"unit": 0, "line": [[0, -5], [0, 5]]}]})
    return bench.check(probe)[0]


def with_tip(data, tip):
    """The level's keys with its tip just after the name."""
    ordered = {}
    for key, value in data.items():
        if key != "tip":
            ordered[key] = value
        if key == "name" and tip:
            ordered["tip"] = tip
    return ordered


def mark_timed(loolines, paths):
    """Names end in " (timed)" exactly where the stored lines lose at some release moment."""
    figures = lint.fairness_figures(loolines, paths)
    for path in paths:
        figure = figures.get(path.name)
        if not isinstance(figure, tuple) and figure is not None:
            continue  # a failing level keeps its name; check and the lint report it
        data = json.loads(path.read_text())
        base = data["name"].removesuffix(" " + timing_check.TIMED_MARK)
        name = f"{base} {timing_check.TIMED_MARK}" if figure and figure[0] < figure[1] else base
        if name != data["name"]:
            path.write_text(file_text(dict(data, name=name)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--fresh", default="", help="level numbers that take the sketch or the solver again")
    parser.add_argument("--only", default="", help="level numbers to write (default: all)")
    parser.add_argument("--seconds", type=float, default=30.0, help="the solver's budget per level")
    parser.add_argument("--jobs", type=int, default=max(1, (os.cpu_count() or 2) // 4),
                        help="levels solved and tuned at once (each solve plays on two threads)")
    parser.add_argument("--loolines")
    args = parser.parse_args()
    fresh, only = numbers(args.fresh), numbers(args.only)
    entries = catalog.LEVELS
    names, unsolved, to_solve = [], [], []
    stored = stored_solutions()
    bench = design.Bench(args.loolines)
    tips = tips_accepted(bench)
    bench.close()
    for n, entry in enumerate(entries, 1):
        name = f"{n:03d}.json"
        names.append(name)
        if only and n not in only:
            continue
        data = rounded(entry["data"])
        data["guidesEnabledOnStart"] = n == 1
        if tips:
            data = with_tip(data, entry.get("tip"))
        path = LEVEL_DIR / name
        key = json.dumps(layout(data), sort_keys=True)
        if key in stored and n not in fresh:
            data.update(stored[key])
            data["guides"] = guides_for(data["solution"])  # each names its character: drawn in its line colour
        path.write_text(file_text(data))
        if "solution" not in data:
            to_solve.append((n, path, data))
    with ProcessPoolExecutor(max_workers=args.jobs) as pool:
        jobs = [(n, pool.submit(solved, bench.loolines, path, data, args.seconds, SOLVER_THREADS)) for n, path, data in to_solve]
        for n, job in jobs:
            found, told = job.result()
            print(told, flush=True)
            if not found:
                unsolved.append(n)
    for stale in sorted(LEVEL_DIR.glob("[0-9][0-9][0-9].json")):
        if stale.name not in names:
            stale.unlink()
    (LEVEL_DIR / "index.json").write_text(json.dumps({"levels": names}, indent=2) + "\n")
    written = [LEVEL_DIR / f"{n:03d}.json" for n in range(1, len(entries) + 1) if not only or n in only]
    print(f"difficulty measured again for {measure_difficulty(bench.loolines, written)} level(s)")
    mark_timed(bench.loolines, written)
    levels = [json.loads((LEVEL_DIR / name).read_text()) for name in names]
    write_docs(catalog.CHAPTERS, levels)
    for clash in shared_layouts(levels):
        print(clash)
    print(", ".join(f"{key} {value}" for key, value in figures(levels).items()))
    print(f"{len(entries)} levels written" + ("" if tips else " (the game takes no tips yet: they stay in the catalogue)") +
          (f"; without a solution: {', '.join(map(str, unsolved))}" if unsolved else ""))
    return 1 if unsolved else 0


if __name__ == "__main__":
    sys.exit(main())
