"""Toilets, cabins, their signs and the gate levers.

A character standing at a toilet is drawn centred over it, 110 x 140 over 130 x 160, so the toilet
and the cabin door are placed in character-frame coordinates (offset by 10, 10 on the furniture's
own canvas): the sitting and cabin frames then cover the furniture exactly."""

from svg import OUTLINE, document, el, limb, outlined

LINE = 6.0
WHITE = "#ffffff"
PORCELAIN = "#fbfdff"
PORCELAIN_SHADE = "#d5e6f7"
WATER = "#8fd3ff"
CABIN_WALL = "#4fc7a6"
CABIN_WALL_LIGHT = "#74dcbf"
CABIN_ROOF = "#2f9e86"
CABIN_DOOR = "#a6eedb"
CABIN_INSIDE = "#3a2f57"

FURNITURE_W, FURNITURE_H = 130, 160
FRAME_OFFSET = (10, 10)   # a character frame's origin on a furniture canvas
DOOR_IN_FRAME = (22, 34)  # the cabin door's top left, in character-frame coordinates
DOOR_W, DOOR_H = 66, 102


def toilet_parts(ox, oy, seated):
    """(behind a sitter, in front of a sitter's body): the tank, then the bowl and seat."""
    def at(x, y):
        return f"{x + ox},{y + oy}"

    back = [
        outlined("rect", PORCELAIN, LINE, x=17 + ox, y=36 + oy, width=76, height=50, rx=10),
        el("rect", x=23 + ox, y=74 + oy, width=64, height=7, rx=3.5, fill=PORCELAIN_SHADE),
        outlined("rect", PORCELAIN, LINE, x=12 + ox, y=29 + oy, width=86, height=12, rx=6),
        outlined("rect", "#b8c2d6", 3.5, x=20 + ox, y=47 + oy, width=13, height=6, rx=3),
    ]
    bowl = (f"M{at(19, 112)} L{at(91, 112)} C{at(91, 124)} {at(81, 129)} {at(71, 130)} L{at(73, 137)} "
            f"L{at(37, 137)} L{at(39, 130)} C{at(29, 129)} {at(19, 124)} {at(19, 112)} Z")
    shade = (f"M{at(26, 118)} C{at(30, 124)} {at(40, 127)} {at(55, 127)} C{at(70, 127)} {at(80, 124)} "
             f"{at(84, 118)} C{at(78, 125)} {at(68, 128)} {at(55, 128)} Z")
    front = [outlined("path", PORCELAIN, LINE, d=bowl),
             el("path", d=shade, fill=PORCELAIN_SHADE),
             outlined("ellipse", "#eef4fb", LINE, cx=55 + ox, cy=112 + oy, rx=38, ry=9)]
    if not seated:
        front.append(el("ellipse", cx=55 + ox, cy=112.5 + oy, rx=27, ry=5, fill=WATER, stroke=OUTLINE,
                        stroke_width=3.5))
    return back, front


def toilet_svg():
    return document(FURNITURE_W, FURNITURE_H, toilet_picture())


def toilet_picture():
    ox, oy = FRAME_OFFSET
    back, front = toilet_parts(ox, oy, seated=False)
    floor = [el("ellipse", cx=65, cy=148, rx=56, ry=9, fill="#bfe3ff", stroke=OUTLINE, stroke_width=4)]
    roll = [outlined("rect", WHITE, 4, x=106, y=96, width=18, height=22, rx=5),
            el("ellipse", cx=115, cy=97, rx=5, ry=2.5, fill="#c9d3e3"),
            el("path", d="M108,118 L108,128 Q115,131 122,128 L122,118", fill=WHITE, stroke=OUTLINE,
               stroke_width=3, stroke_linejoin="round")]
    return floor + back + front + roll


def crescent(cx, cy, r, fill):
    """A moon with its horns up and down: the left half circle, back along a flatter arc."""
    sagitta = 0.45 * r
    inner = (r * r + sagitta * sagitta) / (2 * sagitta)
    return el("path", d=(f"M{cx},{cy - r} A{r},{r} 0 0,0 {cx},{cy + r} "
                         f"A{inner:.2f},{inner:.2f} 0 0,1 {cx},{cy - r} Z"),
              fill=fill)


def cabine_svg():
    ox, oy = FRAME_OFFSET
    dx, dy = DOOR_IN_FRAME[0] + ox, DOOR_IN_FRAME[1] + oy
    parts = [
        outlined("rect", "#6b7080", 4.5, x=8, y=145, width=114, height=11, rx=4),
        outlined("rect", CABIN_WALL, LINE, x=14, y=28, width=102, height=120, rx=8),
        el("rect", x=20, y=40, width=7, height=100, rx=3.5, fill=CABIN_WALL_LIGHT),
        el("rect", x=103, y=40, width=7, height=100, rx=3.5, fill=CABIN_WALL_LIGHT),
        outlined("path", CABIN_ROOF, LINE, d="M4,38 Q8,16 28,12 L102,12 Q122,16 126,38 Z"),
        el("path", d="M16,30 Q20,20 32,18 L98,18 Q110,20 114,30", fill="none", stroke="#56c9ae",
           stroke_width=4, stroke_linecap="round"),
        *closed_door(dx, dy),
    ]
    return document(FURNITURE_W, FURNITURE_H, parts)


def closed_door(x, y):
    return [outlined("rect", CABIN_DOOR, LINE, x=x, y=y, width=DOOR_W, height=DOOR_H, rx=6),
            crescent(x + DOOR_W / 2, y + 18, 9, OUTLINE),
            outlined("circle", "#ffd23f", 3.5, cx=x + DOOR_W - 10, cy=y + DOOR_H / 2 + 4, r=4.5)]


def door_opening(x, y):
    return [outlined("rect", CABIN_INSIDE, LINE, x=x, y=y, width=DOOR_W, height=DOOR_H, rx=6),
            el("rect", x=x + 4, y=y + DOOR_H - 22, width=DOOR_W - 8, height=18, rx=4, fill="#4d4175")]


def open_door(x, y):
    """The door swung out towards the viewer, hinged on the left of the opening."""
    far = x - 18
    panel = f"M{x},{y} L{far},{y + 8} L{far},{y + DOOR_H - 6} L{x},{y + DOOR_H} Z"
    return [el("path", d=panel, fill=CABIN_DOOR, stroke=OUTLINE, stroke_width=LINE, stroke_linejoin="round"),
            outlined("circle", "#ffd23f", 3, cx=far + 5, cy=y + DOOR_H / 2 + 4, r=3.5)]


# --- signs --------------------------------------------------------------------------------

SIGN = 60


def man(cx, top, scale, colour=WHITE):
    s = scale
    return [el("circle", cx=cx, cy=top + 5.5 * s, r=5.5 * s, fill=colour),
            el("rect", x=cx - 7.5 * s, y=top + 13 * s, width=15 * s, height=16 * s, rx=4.5 * s, fill=colour),
            el("rect", x=cx - 6.5 * s, y=top + 24 * s, width=5.6 * s, height=17 * s, rx=2.8 * s, fill=colour),
            el("rect", x=cx + 0.9 * s, y=top + 24 * s, width=5.6 * s, height=17 * s, rx=2.8 * s, fill=colour)]


def woman(cx, top, scale, colour=WHITE):
    s = scale
    dress = (f"M{cx - 5 * s},{top + 14 * s} L{cx + 5 * s},{top + 14 * s} L{cx + 10 * s},{top + 30 * s} "
             f"L{cx - 10 * s},{top + 30 * s} Z")
    return [el("circle", cx=cx, cy=top + 5.5 * s, r=5.5 * s, fill=colour),
            el("path", d=dress, fill=colour, stroke=colour, stroke_width=4 * s, stroke_linejoin="round"),
            el("rect", x=cx - 5.5 * s, y=top + 28 * s, width=4.6 * s, height=13 * s, rx=2.3 * s, fill=colour),
            el("rect", x=cx + 0.9 * s, y=top + 28 * s, width=4.6 * s, height=13 * s, rx=2.3 * s, fill=colour)]


def sign_svg(kind):
    colours = {"male": "#2f7bff", "female": "#ff4fa0", "universal": "#9b51e0"}
    parts = [el("circle", cx=30, cy=30, r=26.5, fill=colours[kind], stroke=OUTLINE, stroke_width=4.5),
             el("circle", cx=30, cy=30, r=21.5, fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.55)]
    if kind == "male":
        parts += man(30, 9.5, 1.0)
    elif kind == "female":
        parts += woman(30, 9.5, 1.0)
    else:
        parts += man(20.5, 13, 0.82) + woman(39.5, 13, 0.82)
        parts.append(el("rect", x=29, y=14, width=2, height=32, rx=1, fill=WHITE, fill_opacity=0.8))
    return document(SIGN, SIGN, parts)


# --- levers -------------------------------------------------------------------------------

LEVER = 80


def lever_svg(knob, accent):
    base = "M12,72 L19,54 Q20,51 24,51 L56,51 Q60,51 61,54 L68,72 Q69,75 65,75 L15,75 Q11,75 12,72 Z"
    parts = [outlined("path", "#6b7386", 5, d=base),
             el("rect", x=20, y=62, width=40, height=5, rx=2.5, fill=accent),
             *limb([(40, 55), (56, 20)], "#c3cbdb", 6, 4),
             outlined("circle", "#8c94a8", 4.5, cx=40, cy=55, r=7),
             outlined("circle", knob, 5, cx=57, cy=18, r=12),
             el("circle", cx=53, cy=14, r=3.8, fill=WHITE, fill_opacity=0.75)]
    return document(LEVER, LEVER, parts)
