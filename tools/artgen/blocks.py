"""Pictures drawn as a 1 x 1 sprite stretched to their object's size: walls, rocks, hedges, gates
and the ground. They are flat, with modest outlines and corners, so that a long thin stretch
still reads; the gate and the ground are light, because the game tints them by multiplying."""

import random

from svg import OUTLINE, document, el, outlined

SIDE = 100
LINE = 5.0


def rock_svg():
    outline = ("M8,66 C3,46 12,22 32,12 C50,4 72,6 86,18 C98,30 98,54 94,70 C90,88 72,95 50,95 "
               "C28,95 12,86 8,66 Z")
    shade = "M10,70 C20,82 38,88 54,88 C72,88 86,80 93,66 C90,86 72,94 50,94 C28,94 14,86 10,70 Z"
    parts = [outlined("path", "#9aa3b5", LINE, d=outline),
             el("path", d=shade, fill="#7d869b"),
             el("ellipse", cx=34, cy=30, rx=15, ry=9, transform="rotate(-25,34,30)", fill="#c7cddb"),
             el("circle", cx=54, cy=20, r=3.5, fill="#c7cddb"),
             el("path", d="M62,36 L70,48 L66,58 M70,48 L80,52", fill="none", stroke=OUTLINE, stroke_width=3.5,
                stroke_linecap="round", stroke_linejoin="round"),
             el("path", d="M28,60 L36,66", fill="none", stroke=OUTLINE, stroke_width=3, stroke_linecap="round"),
             el("circle", cx=78, cy=30, r=2.5, fill="#7d869b"), el("circle", cx=44, cy=76, r=2.5, fill="#6a7387")]
    return document(SIDE, SIDE, parts)


def slab(fill, edge, light, rx):
    """A flat block with a border and a bevel in its own hues, not the black outline: stretched
    twenty times, a border becomes a cap at the short ends, which reads as the block's end."""
    return [el("rect", x=2, y=2, width=96, height=96, rx=rx, fill=fill, stroke=edge, stroke_width=4),
            el("path", d=f"M9,{90 - rx} L9,{9 + rx / 2} Q9,9 {9 + rx / 2},9 L{90 - rx},9", fill="none",
               stroke=light, stroke_width=3.5, stroke_linecap="round", stroke_linejoin="round")]


def wall_svg():
    joints = "#b84a36"
    parts = slab("#d9634a", "#6e2a1f", "#f29278", 8)
    for y in (35, 65):
        parts.append(el("rect", x=10, y=y - 1.5, width=80, height=3, rx=1.5, fill=joints))
    for x, top in ((50, 12), (30, 38), (70, 38), (50, 68)):
        parts.append(el("rect", x=x - 1.5, y=top, width=3, height=22, rx=1.5, fill=joints))
    return document(SIDE, SIDE, parts)


def blocker_svg():
    """A hedge: soft and leafy, clearly a plant, but solid."""
    rng = random.Random(7)
    parts = slab("#3fae4f", "#1f6b2c", "#7bd86f", 14)
    for y in range(20, 86, 16):
        for x in range(18 + (y // 16 % 2) * 8, 86, 16):
            parts.append(el("circle", cx=x + rng.uniform(-2, 2), cy=y + rng.uniform(-2, 2), r=6, fill="#35a045"))
            parts.append(el("circle", cx=x - 2, cy=y - 2, r=2.4, fill="#5cc75a"))
    return document(SIDE, SIDE, parts)


def gate_svg():
    """Light rails and bars; the colour comes from the tint. Gates are long and thin, so the rails
    run along the width and the bars are few and broad."""
    parts = []
    for x in (24, 50, 76):
        parts.append(outlined("rect", "#f2f2f2", 3.5, x=x - 6, y=12, width=12, height=76, rx=5))
    for y in (5, 73):
        parts.append(outlined("rect", "#ffffff", 3.5, x=2, y=y, width=96, height=22, rx=8))
        parts.append(el("rect", x=8, y=y + 14, width=84, height=4, rx=2, fill="#d6d6d6"))
    return document(SIDE, SIDE, parts)


def ground_svg():
    """Near white with faint grass ticks: the game multiplies it by the level's ground colour and
    stretches it over the level's field, 9 x 16 of a view's 16 units high, so the canvas has that
    shape and the ticks are tiny on it. Few of them: the whole picture is rasterised at up to
    4096 px a side, and every shape costs time there."""
    rng = random.Random(11)
    width = SIDE * 9 / 16
    parts = [el("rect", x=0, y=0, width=width, height=SIDE, fill="#ffffff")]
    rows = 24
    step = SIDE / rows
    columns = round(width / step)
    for row in range(rows):
        for column in range(columns):
            x = (column + 0.5) * step + rng.uniform(-1.2, 1.2)
            y = (row + 0.5) * step + rng.uniform(-1.2, 1.2)
            chance = rng.random()
            if chance < 0.45:
                d = f"M{x - 0.5:.2f},{y:.2f} L{x - 0.2:.2f},{y - 0.6:.2f} M{x + 0.1:.2f},{y:.2f} L{x + 0.4:.2f},{y - 0.7:.2f}"
                parts.append(el("path", d=d, fill="none", stroke="#ebf0e2", stroke_width=0.2, stroke_linecap="round"))
            elif chance < 0.6:
                parts.append(el("circle", cx=round(x, 2), cy=round(y, 2), r=0.26, fill="#f0f3ea"))
    return document(width, SIDE, parts)
