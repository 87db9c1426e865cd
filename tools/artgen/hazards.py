"""The grumpy monster, the bee, the car and the fight cloud."""

import math

from svg import OUTLINE, blob, document, el, ellipse_band, group, limb, outlined, points, star

WHITE = "#ffffff"

# --- the monster (130 x 130) --------------------------------------------------------------

MONSTER = 130
FUR = "#8e5bd9"
FUR_DARK = "#6a3fb0"
BELLY = "#c7a4ff"
HORN = "#fff1c9"


def monster(frame):
    """frame: idle-0, idle-1 (breathing in), run-0, run-1 (strides)."""
    running = frame.startswith("run")
    side = -1 if frame == "run-0" else 1
    breath = 2.5 if frame == "idle-1" else 0.0
    line = 6.5

    feet = [(45, 116), (85, 116)]
    arms = [[(26, 78), (17, 92)], [(104, 78), (113, 92)]]
    if running:
        lifted = 0 if side < 0 else 1
        fx, fy = feet[lifted]
        feet[lifted] = (fx - 6 * (1 if lifted == 0 else -1), fy - 9)
        raised = 1 - lifted
        arms[raised] = [arms[raised][0], (arms[raised][1][0] + (6 if raised == 0 else -6), 62)]

    parts = []
    if running:
        for x, y, r in ((19 if side > 0 else 111, 118, 7), (11 if side > 0 else 119, 110, 5)):
            parts += blob([(x, y, r)], "#e7e1d6", 3.5)
    for horn in ("M40,42 Q27,26 33,9 Q44,24 54,35 Z", "M90,42 Q103,26 97,9 Q86,24 76,35 Z"):
        parts.append(outlined("path", HORN, line * 0.8, d=horn))
    for x, y in feet:
        parts.append(outlined("ellipse", FUR_DARK, line, cx=x, cy=y, rx=15, ry=9))
    for arm in arms:
        parts += limb(arm, FUR, 13, 5.5)
    parts.append(outlined("ellipse", FUR, line, cx=65, cy=72 - breath, rx=47 + breath * 0.4, ry=42 + breath))
    parts.append(el("ellipse", cx=65, cy=90, rx=28, ry=19 + breath * 0.4, fill=BELLY))
    for x, y, r in ((31, 62, 5), (99, 70, 4), (91, 44, 3.5), (40, 42, 3)):
        parts.append(el("circle", cx=x, cy=y - breath, r=r, fill=FUR_DARK))

    eye_y = 60 - breath
    for x, pupil in ((49, 52), (81, 78)):
        parts.append(outlined("ellipse", WHITE, 4.5, cx=x, cy=eye_y, rx=10.5, ry=9.5))
        parts.append(el("circle", cx=pupil, cy=eye_y + 3, r=4.8, fill=OUTLINE))
        parts.append(el("circle", cx=pupil + 1.5, cy=eye_y + 1.5, r=1.5, fill=WHITE))
    parts += limb([(36, eye_y - 15), (58, eye_y - 6)], OUTLINE, 5, 0.1)
    parts += limb([(94, eye_y - 15), (72, eye_y - 6)], OUTLINE, 5, 0.1)

    mouth_y = 92 - breath
    if running:
        parts.append(el("ellipse", cx=65, cy=mouth_y, rx=14, ry=9, fill=OUTLINE))
        parts.append(el("ellipse", cx=65, cy=mouth_y + 4.5, rx=7.5, ry=3, fill="#ff6f86"))
        for x in (57, 73):
            parts.append(el("polygon", points=points([(x - 4, mouth_y - 7), (x + 4, mouth_y - 7), (x, mouth_y - 1)]),
                            fill=WHITE))
    else:
        frown = f"M46,{mouth_y + 4} Q65,{mouth_y - 12} 84,{mouth_y + 4} Q65,{mouth_y - 3} 46,{mouth_y + 4} Z"
        parts.append(el("path", d=frown, fill=OUTLINE, stroke=OUTLINE, stroke_width=3, stroke_linejoin="round"))
        for x in (53, 77):
            parts.append(el("polygon", points=points([(x - 3.5, mouth_y + 0.5), (x + 3.5, mouth_y - 1.5), (x, mouth_y - 8)]),
                            fill=WHITE, stroke=OUTLINE, stroke_width=1.5, stroke_linejoin="round"))
    tilt = {"run-0": -6, "run-1": 6}.get(frame, 0)
    body = group(parts, transform=f"rotate({tilt},65,124)") if tilt else group(parts)
    return document(MONSTER, MONSTER, [body])


# --- the bee (80 x 80), facing right ------------------------------------------------------

def bee_svg():
    line = 4.5
    parts = [
        el("ellipse", cx=33, cy=24, rx=11, ry=16, transform="rotate(-22,33,24)", fill="#e6f6ff",
           fill_opacity=0.9, stroke=OUTLINE, stroke_width=3.5),
        el("ellipse", cx=47, cy=22, rx=10, ry=15, transform="rotate(16,47,22)", fill="#e6f6ff",
           fill_opacity=0.9, stroke=OUTLINE, stroke_width=3.5),
        el("polygon", points=points([(10, 50), (22, 44), (22, 56)]), fill=OUTLINE, stroke=OUTLINE,
           stroke_width=2.5, stroke_linejoin="round"),
        *limb([(55, 34), (57, 22)], OUTLINE, 2.2, 0.6),
        *limb([(62, 36), (69, 26)], OUTLINE, 2.2, 0.6),
        el("circle", cx=57, cy=21, r=3.4, fill=OUTLINE),
        el("circle", cx=69.5, cy=25, r=3.4, fill=OUTLINE),
        el("ellipse", cx=42, cy=50, rx=25, ry=19, fill="#ffd23f"),
    ]
    for x0, x1 in ((24, 31), (36, 43)):
        parts.append(el("polygon", points=points(ellipse_band(42, 50, 25, 19, x0, x1)), fill=OUTLINE))
    parts += [
        el("ellipse", cx=42, cy=50, rx=25, ry=19, fill="none", stroke=OUTLINE, stroke_width=line),
        el("ellipse", cx=53, cy=46, rx=3.2, ry=4.2, fill=OUTLINE),
        el("ellipse", cx=61.5, cy=46, rx=3.2, ry=4.2, fill=OUTLINE),
        el("circle", cx=54, cy=44.6, r=1.3, fill=WHITE),
        el("circle", cx=62.5, cy=44.6, r=1.3, fill=WHITE),
        el("ellipse", cx=64, cy=53, rx=3.6, ry=2.4, fill="#ff7a8a", fill_opacity=0.7),
        el("path", d="M53.5,54 Q57.5,58 61.5,54", fill="none", stroke=OUTLINE, stroke_width=2.4, stroke_linecap="round"),
    ]
    return document(80, 80, parts)


# --- the car (180 x 100), side view facing right ------------------------------------------

def car_svg():
    body = ("M14,52 Q14,40 26,39 L50,37 L67,17 Q71,12 78,12 L117,12 Q124,12 128,17 L146,37 L160,39 "
            "Q171,41 171,53 L171,68 Q171,77 162,77 L22,77 Q14,77 14,68 Z")
    parts = [
        el("ellipse", cx=92, cy=92, rx=78, ry=6, fill=OUTLINE, fill_opacity=0.18),
        outlined("path", "#ff4d4d", 6, d=body),
        el("path", d="M22,47 L162,47", stroke="#ff8a80", stroke_width=5, stroke_linecap="round"),
        outlined("path", "#bfe9ff", 4, d="M75,19 L99,19 L99,37 L60,37 Z"),
        outlined("path", "#bfe9ff", 4, d="M106,19 L121,19 L137,37 L106,37 Z"),
        el("path", d="M81,22 L70,34", stroke=WHITE, stroke_width=3.5, stroke_linecap="round", stroke_opacity=0.8),
        el("path", d="M102,40 L102,72", stroke=OUTLINE, stroke_width=3),
        el("rect", x=108, y=50, width=12, height=4, rx=2, fill=OUTLINE),
        outlined("ellipse", "#ffe066", 3.5, cx=165, cy=52, rx=4.5, ry=6),
        outlined("rect", "#ffb020", 3.5, x=13, y=46, width=7, height=10, rx=2),
        outlined("rect", "#cfd6e0", 3.5, x=158, y=64, width=17, height=8, rx=4),
        outlined("rect", "#cfd6e0", 3.5, x=9, y=64, width=15, height=8, rx=4),
    ]
    for cx in (48, 136):
        parts += [el("circle", cx=cx, cy=78, r=16, fill=OUTLINE),
                  el("circle", cx=cx, cy=78, r=7.5, fill="#cfd6e0", stroke="#8c94a8", stroke_width=2.5)]
    return document(180, 100, parts)


# --- the fight cloud (180 x 150) ----------------------------------------------------------

def cloud_svg():
    dust = "#f4efe6"
    line = 6
    parts = []
    parts += limb([(56, 66), (20, 36)], "#3d8bff", 10, 5)
    parts.append(outlined("circle", "#ffd6b0", 5, cx=17, cy=33, r=9))
    parts += limb([(124, 62), (158, 32)], "#ff5fa8", 10, 5)
    parts.append(outlined("circle", "#ffd6b0", 5, cx=161, cy=29, r=9))
    parts += limb([(130, 104), (162, 124)], "#27407a", 11, 5)
    parts.append(outlined("ellipse", "#ff6b3d", 5, cx=164, cy=127, rx=12, ry=8))
    parts += limb([(56, 110), (24, 130)], "#ffd6b0", 11, 5)
    parts.append(outlined("ellipse", "#c2185b", 5, cx=19, cy=132, rx=12, ry=8))
    puffs = [(52, 84, 28), (80, 60, 31), (114, 60, 29), (138, 86, 27), (110, 108, 29), (70, 110, 28),
             (90, 84, 34), (46, 108, 18), (134, 110, 17)]
    parts += blob(puffs, dust, line)
    # Swirls of dust, off the centre and turned different ways, so that they read as motion.
    # One swirl of dust off the centre: more marks inside the cloud start to read as a face.
    parts.append(spiral(62, 98, 11, 1))
    parts += [star(44, 18, 12, "#ffd23f", 4), star(134, 12, 10, "#ffd23f", 4, rotation=-70),
              star(166, 70, 8, "#ffd23f", 3.5, rotation=-100), star(12, 84, 8, "#ffd23f", 3.5, rotation=-80)]
    return document(180, 150, parts)


def spiral(cx, cy, size, turn):
    pts = []
    for i in range(40):
        t = turn * i / 39 * 1.8 * 2 * math.pi
        r = size * (0.2 + 0.8 * i / 39)
        pts.append((cx + r * math.cos(t), cy + r * math.sin(t) * 0.8))
    d = "M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts)
    return el("path", d=d, fill="none", stroke="#b5a892", stroke_width=3.5, stroke_linecap="round",
              stroke_linejoin="round")


# --- particles ----------------------------------------------------------------------------

def confetti_svg():
    return document(20, 20, [el("rect", x=3, y=5, width=14, height=10, rx=3, fill=WHITE)])


def spark_svg():
    return document(20, 20, [el("polygon", points=points([(10, 0), (12.5, 7.5), (20, 10), (12.5, 12.5), (10, 20),
                                                           (7.5, 12.5), (0, 10), (7.5, 7.5)]), fill=WHITE)])
