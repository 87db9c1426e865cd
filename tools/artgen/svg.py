"""Small helpers for writing SVG that SDL_image's rasteriser (nanosvg) reads: plain shapes, fills,
strokes and gradients given as attributes; no text, <style>, <use>, masks, clips or filters."""

import math

OUTLINE = "#2b2238"


def _attrs(attributes):
    parts = []
    for key, value in attributes.items():
        if value is None:
            continue
        name = key.rstrip("_").replace("_", "-")
        if isinstance(value, float):
            value = fmt(value)
        parts.append(f'{name}="{value}"')
    return " ".join(parts)


def fmt(number):
    text = f"{number:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def el(tag, **attributes):
    return f"<{tag} {_attrs(attributes)}/>"


def group(children, **attributes):
    inner = "\n".join(children)
    head = f"<g {_attrs(attributes)}>" if any(v is not None for v in attributes.values()) else "<g>"
    return f"{head}\n{inner}\n</g>"


def document(width, height, children, gradients=()):
    defs = ""
    if gradients:
        defs = "<defs>\n" + "\n".join(gradients) + "\n</defs>\n"
    body = "\n".join(children)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n{defs}{body}\n</svg>\n')


def points(pts):
    return " ".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def polyline_path(pts):
    head, *rest = pts
    return f"M{fmt(head[0])},{fmt(head[1])} " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in rest)


def outlined(shape, fill, line, **extra):
    """A filled shape with the house outline."""
    return el(shape, fill=fill, stroke=OUTLINE, stroke_width=line, stroke_linejoin="round", **extra)


def limb(pts, colour, inner, outline):
    """A round-capped bent limb: a dark wide stroke under a coloured narrower one."""
    d = polyline_path(pts)
    return [
        el("path", d=d, fill="none", stroke=OUTLINE, stroke_width=inner + 2 * outline,
           stroke_linecap="round", stroke_linejoin="round"),
        el("path", d=d, fill="none", stroke=colour, stroke_width=inner,
           stroke_linecap="round", stroke_linejoin="round"),
    ]


def blob(circles, fill, outline):
    """Overlapping circles drawn as one puffy shape: all outlines first, then all fills."""
    under = [el("circle", cx=x, cy=y, r=r + outline / 2, fill=OUTLINE) for x, y, r in circles]
    over = [el("circle", cx=x, cy=y, r=r - outline / 2, fill=fill) for x, y, r in circles]
    return under + over


def star_points(cx, cy, outer, inner, count=5, rotation=-90.0):
    pts = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(rotation + i * 180.0 / count)
        pts.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return pts


def star(cx, cy, outer, fill, outline, inner_ratio=0.48, count=5, rotation=-90.0):
    return el("polygon", points=points(star_points(cx, cy, outer, outer * inner_ratio, count, rotation)),
              fill=fill, stroke=OUTLINE, stroke_width=outline, stroke_linejoin="round")


def ellipse_band(cx, cy, rx, ry, x0, x1, steps=12):
    """The part of an ellipse between two vertical lines, as a polygon (a stripe that stays inside)."""
    x0 = max(x0, cx - rx + 0.01)
    x1 = min(x1, cx + rx - 0.01)
    top, bottom = [], []
    for i in range(steps + 1):
        x = x0 + (x1 - x0) * i / steps
        half = ry * math.sqrt(max(0.0, 1 - ((x - cx) / rx) ** 2))
        top.append((x, cy - half))
        bottom.append((x, cy + half))
    return top + bottom[::-1]

