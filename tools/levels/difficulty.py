#!/usr/bin/env python3
"""Plots the difficulty `loolines check` prints for each shipped level (its `difficulty L/N
lost` figure and, when all N lose, where the first win came; one score, levelkit.difficulty_score)
over the levels, chapter by chapter, into a PNG, and reports for each chapter how its difficulty rises: the
slope of the straight line that fits it best, and its first and last thirds' means. A chapter
rises when that slope is above zero.

usage: difficulty.py [INDEX] [--check-output FILE] [-o docs/difficulty.png] [--docs] [--loolines PATH]
  --docs  also write the table into docs/levels.md (between its difficulty markers)
Exit status 1 when some chapter does not rise.
"""

import argparse
import re
import subprocess
import sys

import catalog
import chart
import levelkit

LEVEL = re.compile(r"^ok\s+(\S+)")
WIDTH, HEIGHT = 1500, 560
MARGIN = {"left": 70, "right": 20, "top": 40, "bottom": 60}
BANDS = [(246, 242, 232), (232, 238, 246)]
DOT, FIT, AXIS, TEXT = (40, 90, 160), (200, 60, 40), (90, 90, 90), (30, 30, 30)


def figures(report):
    """{level file name: its difficulty score (levelkit.difficulty_score)} from `check`'s report."""
    found = {}
    for line in report.splitlines():
        matched, score = LEVEL.match(line), levelkit.difficulty_score(line)
        if matched and score is not None:
            found[matched.group(1)] = score
    return found


def fit(values):
    """(slope per level, intercept) of the least-squares line through the values."""
    n = len(values)
    if n < 2:
        return 0.0, values[0] if values else 0.0
    xs = range(n)
    mx, my = (n - 1) / 2, sum(values) / n
    slope = sum((x - mx) * (y - my) for x, y in zip(xs, values)) / sum((x - mx) ** 2 for x in xs)
    return slope, my - slope * mx


def chapters(difficulties):
    """[(title, first level number, values)] in catalogue order."""
    out, n = [], 0
    for chapter in catalog.CHAPTERS:
        count = len(chapter["levels"])
        out.append((chapter["title"], n + 1, difficulties[n:n + count]))
        n += count
    return out


def within(slope, intercept, last, top):
    """The ends, (position, value), of the fitted line over positions 0..last, cut where it leaves
    the chart's range 0..top, so a steep chapter's line stays in its band."""
    low, high = 0.0, float(last)
    if slope:
        ends = sorted(((0.0 - intercept) / slope, (top - intercept) / slope))
        low, high = max(low, ends[0]), min(high, ends[1])
    if low > high:
        low = high = min(max(low, 0.0), float(last))
    return [(i, intercept + slope * i) for i in (low, high)]


def plot(parts, top, path):
    canvas = chart.Canvas(WIDTH, HEIGHT)
    total = sum(len(values) for _, _, values in parts)
    left, right = MARGIN["left"], WIDTH - MARGIN["right"]
    upper, lower = MARGIN["top"], HEIGHT - MARGIN["bottom"]

    def x_of(n):  # level number from 1
        return left + (right - left) * (n - 0.5) / total

    def y_of(value):
        return lower - (lower - upper) * value / top

    for k, (title, first, values) in enumerate(parts):
        x0, x1 = x_of(first - 0.5), x_of(first + len(values) - 0.5)
        canvas.box(x0, upper, x1, lower, BANDS[k % 2])
        canvas.text(x0 + 4, upper + 4, str(k + 1), AXIS)
        slope, intercept = fit(values)
        (i0, v0), (i1, v1) = within(slope, intercept, len(values) - 1, top)
        canvas.line(x_of(first + i0), y_of(v0), x_of(first + i1), y_of(v1), FIT, 2)
        for i, value in enumerate(values):
            canvas.box(x_of(first + i) - 2, y_of(value) - 2, x_of(first + i) + 2, y_of(value) + 2, DOT)
    canvas.line(left, lower, right, lower, AXIS)
    canvas.line(left, upper, left, lower, AXIS)
    for n in range(0, total + 1, 50):
        x = x_of(max(n, 1)) if n else left
        canvas.line(x, lower, x, lower + 5, AXIS)
        canvas.text(x - canvas.text_width(str(n)) / 2, lower + 10, str(n), TEXT)
    for k in range(5):
        value = top * k / 4
        canvas.line(left - 5, y_of(value), left, y_of(value), AXIS)
        label = f"{value:.2f}"
        canvas.text(left - 10 - canvas.text_width(label), y_of(value) - 7, label, TEXT)
    canvas.text(left, HEIGHT - 22, "LEVEL", TEXT)
    canvas.text(left, 10, "DIFFICULTY (LOOLINES CHECK), CHAPTERS 1-" + str(len(parts)) + ", BEST-FIT LINE PER CHAPTER", TEXT)
    canvas.save(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("index", nargs="?", default=str(levelkit.DEFAULT_INDEX))
    parser.add_argument("--check-output", help="what `loolines check` printed for the index (else it is run)")
    parser.add_argument("-o", "--output", default=str(levelkit.REPO / "docs" / "difficulty.png"))
    parser.add_argument("--docs", action="store_true", help="write the table into docs/levels.md")
    parser.add_argument("--loolines")
    args = parser.parse_args()
    if args.check_output:
        report = open(args.check_output, encoding="utf-8").read()
    else:
        report = subprocess.run([levelkit.find_loolines(args.loolines), "check", args.index], capture_output=True, text=True).stdout
    found = figures(report)
    names = [path.name for path in levelkit.level_paths(args.index)]
    missing = [name for name in names if name not in found]
    if missing:
        raise SystemExit(f"no difficulty figure for {len(missing)} level(s), e.g. {', '.join(missing[:5])}")
    parts = chapters([found[name] for name in names])
    plot(parts, max(found.values()) or 1.0, args.output)
    rows, flat = table(parts)
    print("\n".join(rows))
    if args.docs:
        write_docs(rows)
    print(f"wrote {args.output}; {flat} chapter(s) do not rise")
    return 1 if flat else 0


def table(parts):
    """(the rows of the per-chapter table, how many chapters do not rise)."""
    rows = ["| Chapter | Levels | Mean | First third | Last third | Slope per level |", "|---|---|---|---|---|---|"]
    flat = 0
    for title, first, values in parts:
        slope, _ = fit(values)
        third = max(1, len(values) // 3)
        mean = sum(values) / len(values)
        rows.append(f"| {title} | {first}-{first + len(values) - 1} | {mean:.2f} | {sum(values[:third]) / third:.2f} | "
                    f"{sum(values[-third:]) / third:.2f} | {slope:+.4f} |")
        flat += slope <= 0
    return rows, flat


def write_docs(rows):
    docs = levelkit.REPO / "docs" / "levels.md"
    lines = docs.read_text().splitlines()
    start, end = lines.index("<!-- difficulty: start -->"), lines.index("<!-- difficulty: end -->")
    docs.write_text("\n".join(lines[:start + 1] + DOCS_TEXT + rows + lines[end:]) + "\n")


DOCS_TEXT = [
    "The difficulty of a level is the solver's figure that `loolines check` prints, `difficulty L/N lost`:",
    "of the first N = 40 line sets a player might try (the solver's routes for every character, combined",
    "cheapest first, none dropped for meeting on the way), L lose. When all 40 lose, the solver plays on in",
    "the same order and `check` adds where the first win came (`first win at K`), or `none won of 400`.",
    "The chart puts both on one scale: L/N below 1; past it 1 + log10(K/40), so 2 is a level that none of",
    "the first 400 line sets wins. It shows that score for every level,",
    "a band per chapter and the straight line that fits each chapter best; each chapter rises: its",
    "hand-made levels, which bring in a rule, open it, and `sort_chapters.py` puts the rest in order of",
    "their figure (ties: fewer characters first, then more room to bend). `difficulty.py` draws the",
    "chart and writes this table from `check`'s report:",
    "",
    "![Difficulty over the levels: a dot per level, a band and a best-fit line per chapter](difficulty.png)",
    "",
]


if __name__ == "__main__":
    sys.exit(main())
