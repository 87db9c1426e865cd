"""The eight character skins and their frames: idle, two running frames, sitting on a toilet and
waving from a cabin door. Every frame of a skin is drawn on the same 110 x 140 canvas."""

import math
from dataclasses import dataclass
from typing import Callable

import furniture
from svg import OUTLINE, blob, document, el, group, limb, outlined, points, star

WIDTH, HEIGHT = 110, 140
LINE = 6.0          # the outline of every shape, about 6 % of the canvas width
LEG, ARM = 11.0, 9.0
LIMB_LINE = 5.0
HEAD_X, HEAD_Y, HEAD_R = 55.0, 50.0, 27.0
CHEEK = "#ff7a8a"
WHITE = "#ffffff"


@dataclass
class Pose:
    arms: tuple          # (left points, right points), shoulder to hand, canonical coordinates
    legs: tuple          # (left points, right points), hip to foot; legs do not move with lift
    face: str = "smile"  # smile | open | happy
    tilt: float = 0.0    # degrees, about the feet
    lift: float = 0.0    # how far the upper body is moved down (sitting)


def _mirror(points_list):
    return [(WIDTH - x, y) for x, y in points_list]


IDLE = Pose(arms=([(39, 82), (32, 94), (30, 104)], [(71, 82), (78, 94), (80, 104)]),
            legs=([(46, 106), (45, 126)], [(64, 106), (65, 126)]))
_RUN_ARMS = ([(39, 82), (27, 88), (24, 76)], [(71, 82), (82, 92), (88, 101)])
_RUN_LEGS = ([(46, 106), (36, 113), (38, 120)], [(64, 106), (67, 126)])
RUN_0 = Pose(arms=_RUN_ARMS, legs=_RUN_LEGS, face="open", tilt=-5)
RUN_1 = Pose(arms=(_mirror(_RUN_ARMS[1]), _mirror(_RUN_ARMS[0])),
             legs=(_mirror(_RUN_LEGS[1]), _mirror(_RUN_LEGS[0])), face="open", tilt=5)
SIT = Pose(arms=([(39, 82), (33, 96), (41, 104)], [(71, 82), (77, 96), (69, 104)]),
           legs=([(45, 116), (43, 125)], [(65, 116), (67, 125)]), face="happy", lift=6)
WAVE = Pose(arms=([(39, 82), (32, 94), (30, 104)], [(71, 82), (86, 76), (90, 60)]),
            legs=IDLE.legs, face="open")


@dataclass
class Skin:
    name: str
    skin: str
    torso: str                    # shirt | dress | robe | suit
    top: str                      # torso colour
    sleeve: str
    legs: str
    shoes: str
    female: bool = False
    hands: str = ""               # gloves; the skin colour when empty
    shorts: str = ""              # a shorts colour over bare legs
    ears: bool = True
    back: Callable = lambda: []   # behind the body: long hair, backpacks, helmets
    front: Callable = lambda: []  # over the head: hair, hats, beards
    details: Callable = lambda: []  # on the torso
    held: Callable = lambda hand: []  # something in the right hand
    eyebrows: str = ""


# --- torso shapes -------------------------------------------------------------------------

def torso_shape(kind, colour):
    if kind == "shirt":
        return outlined("rect", colour, LINE, x=33, y=72, width=44, height=40, rx=14)
    if kind == "suit":
        return outlined("rect", colour, LINE, x=30, y=72, width=50, height=44, rx=17)
    if kind == "dress":
        d = "M41,72 L69,72 Q77,72 78,80 L86,112 Q87,119 80,119 L30,119 Q23,119 24,112 L32,80 Q33,72 41,72 Z"
        return outlined("path", colour, LINE, d=d)
    d = "M41,72 L69,72 Q77,72 78,80 L88,123 Q89,131 82,131 L28,131 Q21,131 22,123 L32,80 Q33,72 41,72 Z"
    return outlined("path", colour, LINE, d=d)


# --- faces --------------------------------------------------------------------------------

def face(pose, female, eyebrows):
    parts = [el("ellipse", cx=38, cy=61, rx=5.5, ry=3.4, fill=CHEEK, fill_opacity=0.6),
             el("ellipse", cx=72, cy=61, rx=5.5, ry=3.4, fill=CHEEK, fill_opacity=0.6)]
    if pose.face == "happy":
        for x in (45, 65):
            parts.append(el("path", d=f"M{x - 5},54 Q{x},47 {x + 5},54", fill="none", stroke=OUTLINE,
                            stroke_width=3.4, stroke_linecap="round"))
    else:
        for x in (45, 65):
            parts.append(el("ellipse", cx=x, cy=52, rx=3.9, ry=5.0, fill=OUTLINE))
            parts.append(el("circle", cx=x + 1.3, cy=50.2, r=1.6, fill=WHITE))
    if female:
        parts.append(el("path", d="M41.5,48.5 L37.5,45.5 M41,51 L36.5,50", fill="none", stroke=OUTLINE,
                        stroke_width=2.6, stroke_linecap="round"))
        parts.append(el("path", d="M68.5,48.5 L72.5,45.5 M69,51 L73.5,50", fill="none", stroke=OUTLINE,
                        stroke_width=2.6, stroke_linecap="round"))
    if eyebrows:
        for x in (45, 65):
            parts += limb([(x - 5, 44), (x + 5, 43)], eyebrows, 4.0, 1.6)
    if pose.face == "smile":
        parts.append(el("path", d="M48,62 Q55,69 62,62", fill="none", stroke=OUTLINE, stroke_width=3.4,
                        stroke_linecap="round"))
    else:
        parts.append(el("path", d="M47,61 Q55,62 63,61 Q62,72 55,72 Q48,72 47,61 Z", fill=OUTLINE,
                        stroke=OUTLINE, stroke_width=2, stroke_linejoin="round"))
        parts.append(el("ellipse", cx=55, cy=69, rx=4.2, ry=2.3, fill="#ff6f86"))
    return parts


# --- the figure ---------------------------------------------------------------------------

def shoe(foot, side, colour):
    x, y = foot
    return outlined("ellipse", colour, LINE * 0.9, cx=x + 2.5 * side, cy=y + 3.5, rx=10, ry=6.5)


def figure(skin, pose, behind=(), over_torso=()):
    """The skin in a pose; 'behind' goes at the very back (inside the tilt), 'over_torso' between
    the torso and the legs (a toilet bowl in front of a seated body)."""
    lift = f"translate(0,{pose.lift})" if pose.lift else None
    back = skin.back()

    legs = []
    leg_colour = skin.skin if skin.shorts else skin.legs
    for points_list in pose.legs:
        legs += limb(points_list, leg_colour, LEG, LIMB_LINE)
    for points_list, side in zip(pose.legs, (-1, 1)):
        legs.append(shoe(points_list[-1], side, skin.shoes))
    if skin.shorts:
        legs.append(outlined("rect", skin.shorts, LINE * 0.9, x=35, y=100 + pose.lift, width=40, height=15, rx=6))

    upper = [torso_shape(skin.torso, skin.top)] + skin.details()
    arms = []
    hand_colour = skin.hands or skin.skin
    for points_list in pose.arms:
        arms += limb(points_list, skin.sleeve, ARM, LIMB_LINE)
    for points_list in pose.arms:
        hx, hy = points_list[-1]
        arms.append(outlined("circle", hand_colour, LINE * 0.85, cx=hx, cy=hy, r=6.2))
    arms += skin.held(pose.arms[1][-1])

    head = []
    if skin.ears:
        head += [outlined("circle", skin.skin, LINE * 0.9, cx=HEAD_X - HEAD_R + 1, cy=55, r=6.5),
                 outlined("circle", skin.skin, LINE * 0.9, cx=HEAD_X + HEAD_R - 1, cy=55, r=6.5)]
    head.append(outlined("circle", skin.skin, LINE, cx=HEAD_X, cy=HEAD_Y, r=HEAD_R))
    head += face(pose, skin.female, skin.eyebrows)
    head += skin.front()

    body = list(behind)
    if back:
        body.append(group(back, transform=lift))
    seated_layers = [group(upper, transform=lift)] + list(over_torso)
    # Seated, the legs come forward over the bowl; standing, the torso covers the hips.
    if pose.lift:
        body += seated_layers + legs
    else:
        body += legs + seated_layers
    body.append(group(arms + head, transform=lift))
    return group(body, transform=f"rotate({pose.tilt},55,134)" if pose.tilt else None)


def idle_svg(skin):
    return document(WIDTH, HEIGHT, [figure(skin, IDLE)])


def run_svg(skin, frame):
    return document(WIDTH, HEIGHT, [figure(skin, RUN_0 if frame == 0 else RUN_1)])


def sit_svg(skin):
    back, front = furniture.toilet_parts(0, 0, seated=True)
    return document(WIDTH, HEIGHT, [figure(skin, SIT, behind=back, over_torso=front)])


def cabin_svg(skin):
    """The figure waving from the open cabin door; the door lies where cabine.svg draws its own,
    so that on the cabin the frame reads as that door opening."""
    x0, y0 = furniture.DOOR_IN_FRAME
    inside = furniture.door_opening(x0, y0)
    scale = 0.64
    # Feet on the door sill, centred in the opening.
    fx, fy = x0 + furniture.DOOR_W / 2, y0 + furniture.DOOR_H - 3
    person = group([figure(skin, WAVE)],
                   transform=f"translate({fx},{fy}) scale({scale}) translate(-55,-136)")
    heart = heart_shape(92, 20, 9)
    return document(WIDTH, HEIGHT, inside + [person] + furniture.open_door(x0, y0) + [heart])


def heart_shape(cx, cy, size):
    s = size
    d = (f"M{cx},{cy + s} C{cx - 1.6 * s},{cy + 0.1 * s} {cx - 1.1 * s},{cy - 1.1 * s} {cx},{cy - 0.35 * s} "
         f"C{cx + 1.1 * s},{cy - 1.1 * s} {cx + 1.6 * s},{cy + 0.1 * s} {cx},{cy + s} Z")
    return el("path", d=d, fill="#ff4d6d", stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")


# --- hair, hats and the rest --------------------------------------------------------------

def short_hair(colour):
    def draw():
        d = ("M28,51 C25,30 40,19 57,20 C73,21 85,32 82,51 C79,44 75,40 70,39 C66,34 58,33 53,37 "
             "C47,33 37,37 34,43 C31,45 29,48 28,51 Z")
        tuft = "M51,22 C47,11 58,6 64,12 C59,11 56,15 58,21 Z"
        return [outlined("path", colour, LINE, d=tuft), outlined("path", colour, LINE, d=d)]
    return draw


def pigtails(colour, bow):
    def back():
        return [outlined("ellipse", colour, LINE, cx=22, cy=60, rx=10, ry=16, transform="rotate(18,22,60)"),
                outlined("ellipse", colour, LINE, cx=88, cy=60, rx=10, ry=16, transform="rotate(-18,88,60)")]

    def front():
        d = ("M28,53 C24,30 40,20 55,20 C70,20 86,30 82,53 C78,42 70,36 62,37 C60,41 56,43 52,42 "
             "C46,40 40,40 36,44 C33,46 30,49 28,53 Z")
        parts = [outlined("path", colour, LINE, d=d)]
        for x, flip in ((27, 1), (83, -1)):
            parts += bow_shape(x, 42, bow, flip)
        return parts
    return back, front


def bow_shape(cx, cy, colour, flip):
    left = f"M{cx},{cy} L{cx - 10},{cy - 7} L{cx - 10},{cy + 7} Z"
    right = f"M{cx},{cy} L{cx + 10},{cy - 7} L{cx + 10},{cy + 7} Z"
    return [outlined("path", colour, 4.5, d=left), outlined("path", colour, 4.5, d=right),
            outlined("circle", colour, 4, cx=cx, cy=cy, r=3.6)]


def sporty_front():
    hair = "M29,47 C29,28 42,21 55,21 C68,21 81,28 81,47 C72,39 64,36 55,36 C46,36 38,39 29,47 Z"
    band = "M28.6,42 Q55,27 81.4,42 L82,50 Q55,36 28,50 Z"
    return [outlined("path", "#2b2238", LINE, d=hair), outlined("path", "#ff3b3b", LINE * 0.8, d=band),
            el("path", d="M30,45.5 Q55,31.5 80,45.5", fill="none", stroke=WHITE, stroke_width=2.2)]


def sporty_details():
    return [el("path", d="M44,76 L55,88 L66,76", fill="none", stroke=WHITE, stroke_width=4, stroke_linejoin="round"),
            el("rect", x=36, y=94, width=38, height=5, fill=WHITE)]


def summer_back():
    d = "M26,48 C20,78 28,94 40,92 L70,92 C82,94 90,78 84,48 Z"
    return [outlined("path", "#8a4f2a", LINE, d=d)]


def summer_front():
    fringe = "M29,47 C32,36 78,36 81,47 C74,41 62,40 55,43 C48,40 36,41 29,47 Z"
    crown = "M34,32 C33,10 77,10 76,32 Z"
    ribbon = "M34.4,27 C46,31 64,31 75.6,27 L75.8,32.5 C64,36 46,36 34.2,32.5 Z"
    parts = [outlined("path", "#8a4f2a", LINE * 0.8, d=fringe),
             outlined("ellipse", "#f6d58a", LINE, cx=55, cy=32, rx=40, ry=9),
             outlined("path", "#f6d58a", LINE, d=crown),
             outlined("path", "#2ec4b6", LINE * 0.6, d=ribbon)]
    for dx, dy in ((0, -5), (4.8, -1.5), (3, 4), (-3, 4), (-4.8, -1.5)):
        parts.append(outlined("circle", WHITE, 2.5, cx=70 + dx, cy=25 + dy, r=3.6))
    parts.append(el("circle", cx=70, cy=25, r=3, fill="#ffc93c", stroke=OUTLINE, stroke_width=2))
    return parts


def summer_details():
    parts = []
    for x, y in ((45, 90), (63, 98), (50, 108), (72, 111), (38, 109)):
        parts.append(el("circle", cx=x, cy=y, r=3.2, fill=WHITE))
        parts.append(el("circle", cx=x, cy=y, r=1.3, fill="#ffc93c"))
    return parts


def wizard_front():
    cone = "M33,30 C41,21 49,14 60,7 C62,5.5 65,7 64.5,9.5 C63,16 69,22 77,30 Z"
    beard = "M33,57 C34,72 42,92 55,99 C68,92 76,72 77,57 C70,64 62,66 55,66 C48,66 40,64 33,57 Z"
    parts = [outlined("path", "#f5f3ff", LINE, d=beard),
             outlined("path", "#7c4dff", LINE, d=cone),
             outlined("ellipse", "#7c4dff", LINE, cx=55, cy=31, rx=36, ry=7.5),
             el("path", d="M36.5,26 Q55,32 73.5,26", fill="none", stroke="#ffd23f", stroke_width=4.5),
             star(55, 18, 6, "#ffd23f", 2.4)]
    return parts


def wizard_details():
    return [star(44, 96, 5, "#ffd23f", 2.2), star(66, 112, 4.5, "#ffd23f", 2.2), star(63, 88, 3.5, "#ffd23f", 2),
            star(40, 118, 4, "#ffd23f", 2.2)]


def wand(hand):
    hx, hy = hand
    tip = (hx + 7, hy - 24)
    return [*limb([(hx, hy + 4), tip], "#8a5430", 3.5, 2.2), star(tip[0], tip[1], 7, "#ffd23f", 2.6)]


def astronaut_back():
    return [outlined("rect", "#c3cbdb", LINE, x=24, y=74, width=62, height=36, rx=10),
            *limb([(78, 24), (86, 11)], "#c3cbdb", 3, 2.5),
            outlined("circle", "#ff4d4d", 3.5, cx=86, cy=11, r=4.5),
            outlined("circle", "#f3f5f9", LINE, cx=HEAD_X, cy=HEAD_Y, r=HEAD_R + 8)]


def astronaut_front():
    fringe = "M33,40 C38,26 72,26 77,40 C70,35 62,34 55,37 C48,34 40,35 33,40 Z"
    return [outlined("path", "#4a2c1e", LINE * 0.6, d=fringe),
            el("circle", cx=HEAD_X, cy=HEAD_Y, r=HEAD_R + 1, fill="#bfe8ff", fill_opacity=0.14,
               stroke=OUTLINE, stroke_width=4),
            el("path", d="M36,38 A22,22 0 0,1 50,27", fill="none", stroke=WHITE, stroke_width=4.5,
               stroke_linecap="round", stroke_opacity=0.9)]


def astronaut_details():
    return [outlined("rect", "#c3cbdb", 3.5, x=44, y=86, width=22, height=14, rx=3),
            el("circle", cx=50, cy=93, r=2.6, fill="#ff4d4d"),
            el("circle", cx=58, cy=93, r=2.6, fill="#3ddc84"),
            el("rect", x=33, y=106, width=44, height=5, fill="#ff8a1f")]


def chef_front():
    puffs = [(42, 20, 10), (55, 16, 11.5), (68, 20, 10)]
    parts = blob(puffs, WHITE, LINE)
    parts.append(outlined("rect", WHITE, LINE, x=36, y=19, width=38, height=12, rx=4))
    parts.append(el("rect", x=39, y=16, width=32, height=7, fill=WHITE))
    mustache = ("M55,59 C50,54 41,55 38,61 C43,59 47,63 55,61.5 C63,63 67,59 72,61 C69,55 60,54 55,59 Z")
    parts.append(outlined("path", "#5b3a29", 2.8, d=mustache))
    return parts


def chef_details():
    scarf = "M43,73 L67,73 L55,87 Z"
    parts = [outlined("path", "#ff4a3d", 4, d=scarf)]
    for y in (92, 101, 110):
        parts += [el("circle", cx=47, cy=y, r=2.4, fill=OUTLINE), el("circle", cx=63, cy=y, r=2.4, fill=OUTLINE)]
    return parts


def punk_front():
    """Spiky hair radiating from the crown, with a jagged fringe."""
    spikes = []
    count = 5
    for i in range(2 * count + 1):
        angle = math.radians(190 + i * 160 / (2 * count))
        radius = 40 if i % 2 == 1 else 27
        spikes.append((HEAD_X + radius * math.cos(angle), HEAD_Y - 2 + radius * math.sin(angle)))
    fringe = [(80, 46), (72, 38), (66, 44), (60, 36), (52, 43), (46, 36), (40, 43), (30, 46)]
    return [outlined("polygon", "#ff3da8", LINE, points=points(spikes + fringe)),
            el("circle", cx=28.5, cy=64, r=3.6, fill="none", stroke="#d6dbe6", stroke_width=2.6),
            el("circle", cx=81.5, cy=64, r=3.6, fill="none", stroke="#d6dbe6", stroke_width=2.6)]


def punk_details():
    return [el("rect", x=48, y=75, width=14, height=34, fill="#ff3da8"),
            outlined("path", "#5c5c80", 3, d="M48,75 L41,92 L48,98 Z"),
            outlined("path", "#5c5c80", 3, d="M62,75 L69,92 L62,98 Z"),
            el("circle", cx=38, cy=80, r=2.2, fill="#d6dbe6"), el("circle", cx=72, cy=80, r=2.2, fill="#d6dbe6"),
            el("circle", cx=36, cy=87, r=2.2, fill="#d6dbe6"), el("circle", cx=74, cy=87, r=2.2, fill="#d6dbe6")]


def boy_details():
    return [el("rect", x=36, y=92, width=38, height=6, fill="#ffd23f")]


def girl_details():
    return [el("circle", cx=x, cy=y, r=2.6, fill=WHITE) for x, y in ((44, 92), (62, 100), (52, 110), (72, 113), (36, 112))]


_pig_back, _pig_front = pigtails("#6b3a26", "#ff9ecb")

SKINS = [
    Skin("classic boy", "#ffd6b0", "shirt", "#3d8bff", "#3d8bff", "#27407a", "#ff6b3d",
         front=short_hair("#a0612e"), details=boy_details),
    Skin("classic girl", "#ffd6b0", "dress", "#ff5fa8", "#ff5fa8", "#ffd6b0", "#c2185b", female=True,
         back=_pig_back, front=_pig_front, details=girl_details),
    Skin("sporty boy", "#a86a43", "shirt", "#22c55e", "#22c55e", "#1e3a8a", WHITE, shorts="#1e3a8a",
         front=sporty_front, details=sporty_details),
    Skin("summer girl", "#f0b98a", "dress", "#ff7b5c", "#ff7b5c", "#f0b98a", "#2ec4b6", female=True,
         back=summer_back, front=summer_front, details=summer_details),
    Skin("wizard", "#ffd6b0", "robe", "#7c4dff", "#7c4dff", "#7c4dff", "#8a5430",
         front=wizard_front, details=wizard_details, held=wand, eyebrows="#f5f3ff"),
    Skin("astronaut", "#9a6144", "suit", "#f3f5f9", "#f3f5f9", "#f3f5f9", "#c3cbdb", female=True,
         hands="#ff8a1f", ears=False, back=astronaut_back, front=astronaut_front, details=astronaut_details),
    Skin("chef", "#e8b08a", "shirt", WHITE, WHITE, "#45455a", "#6b4a36",
         front=chef_front, details=chef_details),
    Skin("punk", "#ffe2cf", "shirt", "#3b3b55", "#3b3b55", "#8e44ad", "#4a4a66", female=True,
         front=punk_front, details=punk_details),
]
