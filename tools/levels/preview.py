#!/usr/bin/env python3
"""Draws a level as an SVG picture for the designer: the 9 x 16 view, everything in it, the
stored solution and where each character stands at every quarter of its walk.

usage: preview.py LEVEL_OR_INDEX ... [-o OUT.svg] [--columns 6] [--no-solution]
Several levels go side by side into one picture, `--columns` to a row.
"""

import argparse
import sys
from pathlib import Path

import levelkit

SCALE = 40  # pixels per unit
VIEW = (9.0, 16.0)
LINE_COLORS = ["#e53935", "#1e88e5", "#fdd835", "#43a047"]


def svg_point(p, centre):
    return ((p[0] - centre[0] + VIEW[0] / 2) * SCALE, (VIEW[1] / 2 - (p[1] - centre[1])) * SCALE)


def box(shape, centre, size, angle, fill, stroke="none", opacity=1.0):
    x, y = svg_point(shape, centre)
    w, h = size[0] * SCALE, size[1] * SCALE
    return (f'<rect x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" fill="{fill}" '
            f'stroke="{stroke}" fill-opacity="{opacity}" transform="rotate({-angle} {x:.1f} {y:.1f})"/>')


def circle(p, r, centre, fill, stroke="none", opacity=1.0, dash=False):
    x, y = svg_point(p, centre)
    extra = ' stroke-dasharray="4 4"' if dash else ""
    return (f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{r * SCALE:.1f}" fill="{fill}" fill-opacity="{opacity}" '
            f'stroke="{stroke}"{extra}/>')


def polyline(points, centre, color, width=3, dash=False):
    text = " ".join("%.1f,%.1f" % svg_point(p, centre) for p in points)
    extra = ' stroke-dasharray="6 4"' if dash else ""
    return f'<polyline points="{text}" fill="none" stroke="{color}" stroke-width="{width}"{extra}/>'


def label(p, text, centre, size=14, color="black"):
    x, y = svg_point(p, centre)
    return f'<text x="{x:.1f}" y="{y + size / 3:.1f}" font-size="{size}" text-anchor="middle" fill="{color}">{text}</text>'


def draw(level, with_solution=True):
    c = level.get("view", {}).get("center", [0, 0])
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{VIEW[0] * SCALE:.0f}" height="{VIEW[1] * SCALE:.0f}">',
           f'<rect width="100%" height="100%" fill="#f4efe1"/>']
    a, b = svg_point((-4.2, 7.6), c), svg_point((4.2, -7.6), c)
    out.append(f'<rect x="{a[0]}" y="{a[1]}" width="{b[0] - a[0]}" height="{b[1] - a[1]}" fill="none" stroke="#bbb" stroke-dasharray="3 3"/>')
    for t in level.get("toilets", []):
        fill = {"Male": "#90caf9", "Female": "#f48fb1", "Universal": "#c5e1a5"}[t["gender"]]
        out.append(box(t["at"], c, levelkit.TOILET_SIZE, 0, fill, "#555"))
        out.append(label(t["at"], t["gender"][0] + ("c" if t.get("type") == "Cabine" else ""), c))
    for w in level.get("walls", []):
        out.append(box(w["at"], c, w.get("size", [1, 1]), w.get("angle", 0), "#6d4c41"))
    for r in level.get("rocks", []):
        out.append(box(r["at"], c, r.get("size", [1, 1]), r.get("angle", 0), "#9e9e9e", "#424242"))
    for bl in level.get("blockers", []):
        out.append(box(bl["at"], c, bl.get("size", [1, 1]), bl.get("angle", 0), "#b39ddb", "none", 0.6))
    for g in level.get("gates", []):
        out.append(box(g["at"], c, g.get("size", [3, 0.5]), g.get("angle", 0), g["color"], "black", 0.7))
        out.append(box(g["lever"], c, (levelkit.LEVER_SIZE, levelkit.LEVER_SIZE), 0, g["color"], "black", 0.4))
        out.append(label(g["lever"], "L", c))
    for car in level.get("cars", []):
        out.append(polyline([car["at"], car["to"]], c, "#ef6c00", 2, True))
        out.append(box(car["at"], c, levelkit.CAR_SIZE, 0, "#ef6c00", "black", 0.8))
        out.append(label(car["at"], f'{car["duration"]}s', c, 12, "white"))
    for bee in level.get("bees", []):
        out.append(polyline([bee["at"], bee["to"]], c, "#f9a825", 2, True))
        out.append(circle(bee["at"], levelkit.BEE_RADIUS, c, "#fbc02d", "black"))
    for e in level.get("enemies", []):
        out.append(circle(e["at"], e.get("radius", 2) + levelkit.UNIT_RADIUS, c, "#e57373", "#c62828", 0.12, True))
        out.append(circle(e["at"], levelkit.ENEMY_RADIUS, c, "#c62828"))
        out.append(label(e["at"], f'{e.get("speed", 1):g}', c, 12, "white"))
    if with_solution and level.get("solution"):
        lines = {entry["unit"]: entry["line"] for entry in level["solution"]}
        walks, _ = levelkit.model_walks(level, lines)
        for n, (unit, line) in enumerate(lines.items()):
            color = LINE_COLORS[n % 4]
            out.append(polyline(line, c, color, 3))
            walk = walks[unit]
            for q in range(1, 4):
                p = levelkit.point_along(walk.path, walk.length * q / 4)
                out.append(circle(p, levelkit.UNIT_RADIUS, c, color, "black", 0.35))
                out.append(label(p, str(q), c, 11))
    for i, u in enumerate(level["units"]):
        fill = "#1565c0" if u["gender"] == "Male" else "#ad1457"
        out.append(circle(u["at"], levelkit.UNIT_RADIUS, c, fill, "black"))
        out.append(label(u["at"], str(i), c, 14, "white"))
    out.append(label((c[0], c[1] + 7.8), level.get("name", ""), c, 16))
    out.append("</svg>")
    return "\n".join(out)


def grid(pictures, columns):
    width, height = VIEW[0] * SCALE, VIEW[1] * SCALE
    rows = (len(pictures) + columns - 1) // columns
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * min(columns, len(pictures)):.0f}" '
           f'height="{height * rows:.0f}">']
    for n, picture in enumerate(pictures):
        x, y = (n % columns) * width, (n // columns) * height
        out.append(picture.replace("<svg ", f'<svg x="{x:.0f}" y="{y:.0f}" ', 1))
    out.append("</svg>")
    return "\n".join(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="+")
    parser.add_argument("-o", "--output")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--no-solution", action="store_true")
    args = parser.parse_args()
    files = levelkit.level_files(args.levels)
    pictures = [draw(levelkit.load_level(path), not args.no_solution) for path in files]
    picture = pictures[0] if len(pictures) == 1 else grid(pictures, args.columns)
    output = Path(args.output or Path(files[0]).with_suffix(".svg").name)
    output.write_text(picture)
    print(output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
