"""The interface pictures (assets/art/ui): round icon buttons with an optional advert badge, text
button plates, window panels with a heading band, switch and slider parts, the skin-panel frame
and the menu title. Same house style as the characters: flat fills, a thick dark outline, round
joins, a darker lip under every button so it reads as pressable.

Sizes are in the canvas units of the 1080 x 1920 interface; a layout draws each picture at about
this size (a stretched panel keeps its look best near its own aspect)."""

import math

import letters
from svg import OUTLINE, document, el, fmt, points, polyline_path, star_points

WHITE = "#ffffff"
LINE = 8.0
GLYPH_LINE = 7.0

# (body, lip) per button colour
COLOURS = {
    "green": ("#3ccf6e", "#23955a"),
    "orange": ("#ffa62b", "#d9761a"),
    "blue": ("#3d8bff", "#2a5fc4"),
    "purple": ("#9b5cf6", "#6a3bc2"),
    "teal": ("#23c4b4", "#16907f"),
    "slate": ("#7886a8", "#4f5a78"),
    "pink": ("#ff5fa2", "#d23d7d"),
    "red": ("#ff5a5a", "#c8323c"),
    "yellow": ("#ffcf33", "#dd9f10"),
    "grey": ("#b9bfcc", "#8a91a3"),
}
AD_YELLOW = "#ffd23f"
CREAM = "#fff6e6"
CREAM_SHADE = "#f3e2c4"


# --- building blocks ----------------------------------------------------------------------

def glyph_shape(shape, fill=WHITE, **attributes):
    """A white symbol with the outline on its outside: a wide dark stroke under the fill."""
    return [el(shape, fill=OUTLINE, stroke=OUTLINE, stroke_width=2 * GLYPH_LINE, stroke_linejoin="round",
               **attributes),
            el(shape, fill=fill, stroke=fill, stroke_width=2.0, stroke_linejoin="round", **attributes)]


def glyph_stroke(d, width, colour=WHITE):
    common = dict(d=d, fill="none", stroke_linecap="round", stroke_linejoin="round")
    return [el("path", stroke=OUTLINE, stroke_width=width + 2 * GLYPH_LINE, **common),
            el("path", stroke=colour, stroke_width=width, **common)]


def round_button(colour, cx=100.0, cy=96.0, r=86.0):
    body, lip = COLOURS[colour]
    return [
        el("circle", cx=cx, cy=cy + 9, r=r, fill=lip, stroke=OUTLINE, stroke_width=LINE),
        el("circle", cx=cx, cy=cy, r=r, fill=body, stroke=OUTLINE, stroke_width=LINE),
        el("path", d=f"M{fmt(cx - r * 0.62)},{fmt(cy - r * 0.42)} A{fmt(r * 0.74)},{fmt(r * 0.74)} 0 0,1 "
                     f"{fmt(cx + r * 0.2)},{fmt(cy - r * 0.72)}",
           fill="none", stroke=WHITE, stroke_opacity=0.45, stroke_width=r * 0.13, stroke_linecap="round"),
    ]


def ad_badge(cx, cy, size):
    """The rewarded-advert mark: a little screen with a play triangle."""
    w, h = size, size * 0.74
    x, y = cx - w / 2, cy - h / 2
    tri = [(cx - w * 0.14, cy - h * 0.24), (cx - w * 0.14, cy + h * 0.24), (cx + w * 0.2, cy)]
    return [
        el("rect", x=x, y=y + size * 0.07, width=w, height=h, rx=h * 0.28, fill="#d9a400", stroke=OUTLINE,
           stroke_width=size * 0.09),
        el("rect", x=x, y=y, width=w, height=h, rx=h * 0.28, fill=AD_YELLOW, stroke=OUTLINE,
           stroke_width=size * 0.09),
        el("polygon", points=points(tri), fill=OUTLINE, stroke=OUTLINE, stroke_width=size * 0.06,
           stroke_linejoin="round"),
    ]


def button_document(colour, glyph, badge=False):
    parts = round_button(colour) + glyph
    if badge:
        parts += ad_badge(160, 38, 62)
    return document(200, 206, parts)


# --- glyphs, in a 200 box around (100, 96) --------------------------------------------------

def play_glyph():
    return glyph_shape("polygon", points=points([(80, 58), (80, 134), (142, 96)]))


def next_glyph():
    return glyph_shape("polygon", points=points([(56, 82), (100, 82), (100, 58), (146, 96), (100, 134),
                                                 (100, 110), (56, 110)]))


def skip_glyph():
    return (glyph_shape("polygon", points=points([(60, 62), (60, 130), (116, 96)]))
            + glyph_shape("rect", x=124, y=62, width=18, height=68, rx=5))


def restart_glyph():
    r, cx, cy = 36.0, 100.0, 98.0
    start = math.radians(30)
    end = math.radians(268)
    sx, sy = cx + r * math.cos(start), cy + r * math.sin(start)
    ex, ey = cx + r * math.cos(end), cy + r * math.sin(end)
    arc = f"M{fmt(sx)},{fmt(sy)} A{fmt(r)},{fmt(r)} 0 1,1 {fmt(ex)},{fmt(ey)}"
    # The arrow head at the arc's end, pointing on along the turn (clockwise on screen).
    along = (-math.sin(end), math.cos(end))
    radial = (math.cos(end), math.sin(end))
    tip = (ex + 40 * along[0], ey + 40 * along[1])
    head = [(ex + 27 * radial[0], ey + 27 * radial[1]), (ex - 27 * radial[0], ey - 27 * radial[1]), tip]
    return glyph_stroke(arc, 18) + glyph_shape("polygon", points=points(head))


def home_glyph():
    house = [(100, 52), (148, 94), (134, 94), (134, 140), (66, 140), (66, 94), (52, 94)]
    return (glyph_shape("polygon", points=points(house))
            + [el("rect", x=88, y=108, width=24, height=32, rx=6, fill=COLOURS["blue"][1])])


def hint_glyph():
    bulb = "M100,48 C126,48 138,66 136,84 C134,100 118,106 116,120 L84,120 C82,106 66,100 64,84 C62,66 74,48 100,48 Z"
    rays = []
    for angle in (-150, -120, -60, -30):
        a = math.radians(angle)
        rays += glyph_stroke(polyline_path([(100 + 50 * math.cos(a), 86 + 50 * math.sin(a)),
                                            (100 + 60 * math.cos(a), 86 + 60 * math.sin(a))]), 6)
    return (glyph_shape("path", fill="#fff3a8", d=bulb)
            + glyph_shape("rect", fill="#c9d1e3", x=84, y=122, width=32, height=20, rx=6)
            + [el("path", d="M92,84 Q100,96 108,84", fill="none", stroke="#e6a800", stroke_width=5,
                  stroke_linecap="round")]
            + rays)


def gear_glyph():
    pts = []
    teeth, outer, inner = 8, 50.0, 38.0
    for i in range(teeth * 4):
        angle = math.radians(i * 360.0 / (teeth * 4) - 90 + 360.0 / (teeth * 8))
        radius = outer if (i % 4) in (0, 1) else inner
        pts.append((100 + radius * math.cos(angle), 96 + radius * math.sin(angle)))
    return (glyph_shape("polygon", points=points(pts))
            + [el("circle", cx=100, cy=96, r=16, fill=COLOURS["slate"][0], stroke=OUTLINE, stroke_width=GLYPH_LINE)])


def shop_glyph():
    bag = [(62, 78), (138, 78), (144, 142), (56, 142)]
    handle = "M80,82 L80,70 C80,44 120,44 120,70 L120,82"
    return (glyph_stroke(handle, 8)
            + glyph_shape("polygon", points=points(bag))
            + [el("polygon", points=points(star_points(100, 112, 18, 8)), fill=COLOURS["pink"][0],
                  stroke=OUTLINE, stroke_width=4, stroke_linejoin="round")])


def close_glyph():
    return glyph_stroke("M68,64 L132,128 M132,64 L68,128", 22)


def trophy_glyph():
    cup = "M66,56 L134,56 L130,92 C126,112 112,118 100,118 C88,118 74,112 70,92 Z"
    return (glyph_stroke("M70,66 C44,66 48,100 76,100 M130,66 C156,66 152,100 124,100", 8)
            + glyph_shape("path", fill="#ffe066", d=cup)
            + glyph_shape("rect", fill="#ffe066", x=92, y=118, width=16, height=14)
            + glyph_shape("rect", fill="#ffe066", x=74, y=132, width=52, height=12, rx=4))


def music_glyph():
    return (glyph_stroke("M86,128 L86,60 L130,50 L130,118", 10)
            + glyph_shape("ellipse", cx=76, cy=130, rx=16, ry=12)
            + glyph_shape("ellipse", cx=120, cy=120, rx=16, ry=12))


def sound_glyph():
    speaker = [(56, 80), (78, 80), (106, 56), (106, 136), (78, 112), (56, 112)]
    return (glyph_shape("polygon", points=points(speaker))
            + glyph_stroke("M122,76 Q134,96 122,116", 9)
            + glyph_stroke("M136,64 Q156,96 136,128", 9))


def star_glyph():
    return glyph_shape("polygon", fill="#ffe066", points=points(star_points(100, 100, 52, 24)))


ICONS = {
    "play": ("green", play_glyph),
    "next": ("green", next_glyph),
    "restart": ("orange", restart_glyph),
    "home": ("blue", home_glyph),
    "skip": ("purple", skip_glyph),
    "hint": ("teal", hint_glyph),
    "options": ("slate", gear_glyph),
    "shop": ("pink", shop_glyph),
    "close": ("red", close_glyph),
    "leaderboard": ("orange", trophy_glyph),
    "music": ("purple", music_glyph),
    "sound": ("teal", sound_glyph),
    "rate": ("blue", star_glyph),
}
# The buttons that can be offered for a rewarded advert get an "-ad" variant with the badge.
ADVERT_ICONS = ("play", "next", "restart", "home", "skip", "hint")


# --- plates, panels and controls ------------------------------------------------------------

def plate_svg(colour, width=480, height=150):
    body, lip = COLOURS[colour]
    h = height - 16
    r = h / 2
    return document(width, height, [
        el("rect", x=6, y=12, width=width - 12, height=h - 4, rx=r, fill=lip, stroke=OUTLINE, stroke_width=LINE),
        el("rect", x=6, y=4, width=width - 12, height=h - 6, rx=r, fill=body, stroke=OUTLINE, stroke_width=LINE),
        el("path", d=f"M{fmt(r)},{fmt(h * 0.3)} L{fmt(width - r)},{fmt(h * 0.3)}", stroke=WHITE,
           stroke_opacity=0.4, stroke_width=h * 0.12, stroke_linecap="round"),
    ])


def panel_parts(width, height, band, band_lip, band_height=150):
    """A cream window with a coloured heading band across its top (the heading is interface
    text, laid over the band)."""
    inset = 10
    parts = [
        el("rect", x=inset, y=inset + 14, width=width - 2 * inset, height=height - 2 * inset - 14, rx=64,
           fill=CREAM_SHADE, stroke=OUTLINE, stroke_width=12),
        el("rect", x=inset, y=inset, width=width - 2 * inset, height=height - 2 * inset - 14, rx=64,
           fill=CREAM, stroke=OUTLINE, stroke_width=12),
        el("rect", x=inset + 34, y=band_height + 50, width=width - 2 * inset - 68,
           height=height - band_height - 118, rx=40, fill="#fdebd0"),
    ]
    if band:
        top = inset + 6
        parts += [
            el("path", d=(f"M{inset + 6},{top + 58} A58,58 0 0,1 {inset + 64},{top} L{width - inset - 64},{top} "
                          f"A58,58 0 0,1 {width - inset - 6},{top + 58} L{width - inset - 6},{band_height} "
                          f"L{inset + 6},{band_height} Z"),
               fill=band, stroke=OUTLINE, stroke_width=10, stroke_linejoin="round"),
            el("rect", x=inset + 6, y=band_height - 16, width=width - 2 * inset - 12, height=16, fill=band_lip),
            el("path", d=f"M{inset + 6},{band_height} L{width - inset - 6},{band_height}", stroke=OUTLINE,
               stroke_width=10),
            el("path", d=f"M{inset + 70},{top + 28} L{width / 2},{top + 28}", stroke=WHITE, stroke_opacity=0.35,
               stroke_width=14, stroke_linecap="round"),
        ]
    return parts


def window_svg(width, height, colour="purple"):
    band, lip = COLOURS[colour]
    return document(width, height, panel_parts(width, height, band, lip))


def ribbon(cx, top, width, colour):
    """A banner ribbon with folded tails, for the result panels' headings."""
    body, lip = COLOURS[colour]
    half, h = width / 2, 150
    left, right = cx - half, cx + half
    tails = []
    for side in (-1, 1):
        edge = left if side < 0 else right
        outer = edge + side * 70
        tail = [(edge - side * 10, top + 40), (outer, top + 40), (outer - side * 34, top + 40 + h / 2),
                (outer, top + 40 + h), (edge - side * 10, top + 40 + h)]
        tails.append(el("polygon", points=points(tail), fill=lip, stroke=OUTLINE, stroke_width=10,
                        stroke_linejoin="round"))
    return tails + [
        el("rect", x=left, y=top, width=width, height=h, rx=28, fill=body, stroke=OUTLINE, stroke_width=10),
        el("path", d=f"M{left + 40},{top + 34} L{right - 40},{top + 34}", stroke=WHITE, stroke_opacity=0.35,
           stroke_width=14, stroke_linecap="round"),
    ]


def result_svg(won):
    width, height = 960, 1180
    parts = panel_parts(width, height, None, None, band_height=200)
    parts += ribbon(width / 2, 120, 780, "green" if won else "red")
    if won:
        for cx, cy, size, turn in ((300, 92, 64, -14), (480, 66, 84, 0), (660, 92, 64, 14)):
            parts.append(el("polygon", points=points(star_points(cx, cy, size, size * 0.5, rotation=-90 + turn)),
                            fill="#ffd23f", stroke=OUTLINE, stroke_width=10, stroke_linejoin="round"))
            parts.append(el("circle", cx=cx - size * 0.22, cy=cy - size * 0.12, r=size * 0.12, fill=WHITE,
                            fill_opacity=0.7))
    else:
        # A broken heart above the band.
        parts += [el("path", d=("M480,150 C400,100 392,30 440,22 C462,18 476,32 480,44 L466,70 L490,92 "
                                "L474,118 Z"), fill="#ff6b81", stroke=OUTLINE, stroke_width=10,
                     stroke_linejoin="round"),
                  el("path", d=("M492,150 C572,100 580,30 532,22 C510,18 496,32 492,44 L478,70 L502,92 "
                                "L486,118 Z"), fill="#ff6b81", stroke=OUTLINE, stroke_width=10,
                     stroke_linejoin="round")]
    return document(width, height, parts)


def shine_svg():
    """Soft rays behind an offered skin."""
    parts = [el("circle", cx=300, cy=300, r=290, fill="#fff3a8", fill_opacity=0.35)]
    for i in range(12):
        a0 = math.radians(i * 30.0)
        a1 = math.radians(i * 30.0 + 14.0)
        tri = [(300, 300), (300 + 300 * math.cos(a0), 300 + 300 * math.sin(a0)),
               (300 + 300 * math.cos(a1), 300 + 300 * math.sin(a1))]
        parts.append(el("polygon", points=points(tri), fill="#ffe066", fill_opacity=0.55))
    parts.append(el("circle", cx=300, cy=300, r=150, fill="#fff8cc", fill_opacity=0.7))
    return document(600, 600, parts)


def switch_svg(on):
    body = COLOURS["green"][0] if on else "#c9cedb"
    lip = COLOURS["green"][1] if on else "#9aa1b3"
    parts = [el("rect", x=6, y=12, width=188, height=84, rx=42, fill=lip, stroke=OUTLINE, stroke_width=LINE),
             el("rect", x=6, y=6, width=188, height=84, rx=42, fill=body, stroke=OUTLINE, stroke_width=LINE)]
    if on:
        parts += glyph_stroke("M40,50 L56,64 L80,36", 9)
    else:
        parts.append(el("circle", cx=150, cy=48, r=15, fill="none", stroke="#7b8296", stroke_width=8))
    return document(200, 104, parts)


def knob_svg():
    return document(96, 96, [
        el("circle", cx=48, cy=52, r=38, fill="#d5dae6", stroke=OUTLINE, stroke_width=LINE),
        el("circle", cx=48, cy=46, r=38, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
        el("circle", cx=36, cy=34, r=9, fill="#eef1f7"),
    ])


def slider_track_svg():
    return document(600, 60, [
        el("rect", x=5, y=9, width=590, height=44, rx=22, fill="#d8c7a8", stroke=OUTLINE, stroke_width=LINE),
        el("rect", x=16, y=15, width=568, height=10, rx=5, fill="#c4b08d"),
    ])


def slider_fill_svg():
    body, lip = COLOURS["orange"]
    return document(600, 60, [
        el("rect", x=5, y=9, width=590, height=44, rx=22, fill=body, stroke=OUTLINE, stroke_width=LINE),
        el("rect", x=5, y=37, width=590, height=16, rx=8, fill=lip),
        el("rect", x=5, y=9, width=590, height=44, rx=22, fill="none", stroke=OUTLINE, stroke_width=LINE),
        el("path", d="M28,22 L572,22", stroke=WHITE, stroke_opacity=0.45, stroke_width=7, stroke_linecap="round"),
    ])


def slider_handle_svg():
    return document(96, 96, [
        el("circle", cx=48, cy=52, r=38, fill="#d5dae6", stroke=OUTLINE, stroke_width=LINE),
        el("circle", cx=48, cy=46, r=38, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
        el("circle", cx=48, cy=46, r=14, fill=COLOURS["orange"][0], stroke=OUTLINE, stroke_width=5),
    ])


def skin_frame_svg():
    """The skin panel's card. Light greys only: the panel tints it with its in-use or not-in-use
    colour, so the greys become shades of that colour. The character stands on the disc."""
    return document(300, 400, [
        el("rect", x=6, y=18, width=288, height=376, rx=40, fill="#b8b8b8", stroke=OUTLINE, stroke_width=LINE),
        el("rect", x=6, y=6, width=288, height=376, rx=40, fill=WHITE, stroke=OUTLINE, stroke_width=LINE),
        el("ellipse", cx=150, cy=262, rx=96, ry=24, fill="#d6d6d6"),
        el("path", d="M40,40 L150,40", stroke=WHITE, stroke_width=10, stroke_linecap="round"),
    ])


def used_mark_svg():
    body, lip = COLOURS["green"]
    return document(96, 100, [
        el("circle", cx=48, cy=54, r=40, fill=lip, stroke=OUTLINE, stroke_width=7),
        el("circle", cx=48, cy=48, r=40, fill=body, stroke=OUTLINE, stroke_width=7),
    ] + glyph_stroke("M28,48 L42,62 L68,34", 10))


def ad_badge_svg():
    return document(100, 90, ad_badge(50, 42, 84))


def title_svg():
    """"LooLines": the two o's are the toilet seats in the two signs' colours, and under the
    word runs a drawn line from a character's dot to a toilet's."""
    width, height = 1100, 340
    blue, pink = COLOURS["blue"][0], COLOURS["pink"][0]
    yellow = COLOURS["yellow"][0]
    colours = [blue, blue, pink, yellow, yellow, yellow, yellow, yellow]
    swoosh = "M70,292 C250,232 400,330 560,282 C720,234 860,316 1030,268"
    parts = [el("path", d=swoosh, fill="none", stroke=OUTLINE, stroke_width=36, stroke_linecap="round"),
             el("path", d=swoosh, fill="none", stroke="#ffe27a", stroke_width=18, stroke_linecap="round")]
    parts += [el("circle", cx=70, cy=292, r=26, fill=blue, stroke=OUTLINE, stroke_width=9),
              el("circle", cx=1030, cy=268, r=26, fill=pink, stroke=OUTLINE, stroke_width=9)]
    parts += letters.centred_word("LooLines", width / 2, 36, 180, WHITE, stroke=34, outline=12, shadow=True,
                                  spacing=46, colours=colours)
    return document(width, height, parts)


def pictures():
    art = {}
    for name, (colour, glyph) in ICONS.items():
        art[f"icon-{name}.svg"] = button_document(colour, glyph())
        if name in ADVERT_ICONS:
            art[f"icon-{name}-ad.svg"] = button_document(colour, glyph(), badge=True)
    art["badge-ad.svg"] = ad_badge_svg()
    for colour in ("green", "blue", "orange", "pink", "purple", "grey"):
        art[f"plate-{colour}.svg"] = plate_svg(colour)
    art["panel-window.svg"] = window_svg(900, 1100)
    art["panel-window-tall.svg"] = window_svg(980, 1560)
    art["panel-window-small.svg"] = window_svg(860, 700)
    art["panel-shop.svg"] = window_svg(980, 1240, "pink")
    art["panel-award.svg"] = window_svg(760, 980, "orange")
    art["shine.svg"] = shine_svg()
    art["panel-win.svg"] = result_svg(True)
    art["panel-lose.svg"] = result_svg(False)
    art["switch-on.svg"] = switch_svg(True)
    art["switch-off.svg"] = switch_svg(False)
    art["switch-knob.svg"] = knob_svg()
    art["slider-track.svg"] = slider_track_svg()
    art["slider-fill.svg"] = slider_fill_svg()
    art["slider-handle.svg"] = slider_handle_svg()
    art["skin-frame.svg"] = skin_frame_svg()
    art["skin-used.svg"] = used_mark_svg()
    art["title.svg"] = title_svg()
    return art
