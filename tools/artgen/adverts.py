"""The house adverts shown when the advert service has nothing of its own: one for the game's skins,
one asking for a rating, each as a full-screen creative (1080 x 1920) and a banner (1080 x 170). The words are part of the picture (letters.py)."""

import characters
import furniture
import interface
import letters
from svg import OUTLINE, document, el, group, points, star_points

WHITE = interface.WHITE
FULL_W, FULL_H = 1080, 1920
BANNER_W, BANNER_H = 1080, 170


def gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="{top}"/><stop offset="1" stop-color="{bottom}"/></linearGradient>')


def character(index, cx, feet_y, height, pose=characters.IDLE):
    """A skin standing with its feet at (cx, feet_y), `height` units tall."""
    scale = height / characters.HEIGHT
    return group([characters.figure(characters.SKINS[index], pose)],
                 transform=f"translate({cx},{feet_y}) scale({scale:.3f}) translate(-55,-136)")


def rays(cx, cy, radius, count, colour, opacity):
    parts = []
    for i in range(count):
        a0 = 360.0 / count * i
        tri = [(cx, cy)] + [star_points(cx, cy, radius, radius, count=1, rotation=a)[0] for a in (a0, a0 + 180.0 / count)]
        parts.append(el("polygon", points=points(tri), fill=colour, fill_opacity=opacity))
    return parts


def sparkles(spots):
    return [el("polygon", points=points(star_points(x, y, s, s * 0.42, count=4)), fill="#fff3a8",
               stroke=OUTLINE, stroke_width=5, stroke_linejoin="round") for x, y, s in spots]


def call_to_action(cx, cy, width, colour, word):
    body, lip = interface.COLOURS[colour]
    h = 150
    x, y = cx - width / 2, cy - h / 2
    return [el("rect", x=x, y=y + 14, width=width, height=h, rx=h / 2, fill=lip, stroke=OUTLINE, stroke_width=12),
            el("rect", x=x, y=y, width=width, height=h, rx=h / 2, fill=body, stroke=OUTLINE, stroke_width=12),
            el("path", d=f"M{x + 70},{y + 40} L{x + width - 70},{y + 40}", stroke=WHITE, stroke_opacity=0.4,
               stroke_width=16, stroke_linecap="round")] + \
        letters.centred_word(word, cx, cy - 36, 72, WHITE, stroke=17, outline=8)


def headline(first, second, yellow_first, rays_at=1000):
    """A creative's background (the "sky" gradient), its rays and its two lines of words, one of
    them yellow."""
    yellow = interface.COLOURS["yellow"][0]
    parts = [el("rect", x=0, y=0, width=FULL_W, height=FULL_H, fill="url(#sky)")]
    parts += rays(540, rays_at, 1400, 16, WHITE, 0.08)
    for word_text, top, is_yellow in ((first, 170, yellow_first), (second, 410, not yellow_first)):
        parts += letters.centred_word(word_text, 540, top, 190, yellow if is_yellow else WHITE, stroke=40, outline=13,
                                      shadow=True)
    return parts


def podium(cx, top, width):
    return [el("ellipse", cx=cx, cy=top + 40, rx=width / 2, ry=60, fill="#5b3fc4", stroke=OUTLINE, stroke_width=12),
            el("ellipse", cx=cx, cy=top, rx=width / 2, ry=60, fill="#8b6cff", stroke=OUTLINE, stroke_width=12),
            el("ellipse", cx=cx, cy=top - 6, rx=width / 2 - 60, ry=34, fill="#a48cff")]


def skins_full_svg(title, faces, colours):
    """A shop promotion: the word pair over four skins of one gender on a podium."""
    top, bottom = colours
    parts = headline(title[0], title[1], yellow_first=True)
    parts += podium(540, 1380, 980)
    for index, (cx, feet, height) in zip(faces, ((210, 1380, 470), (870, 1380, 470), (390, 1420, 520),
                                                 (690, 1420, 520))):
        parts.append(character(index, cx, feet, height))
    parts += sparkles([(140, 700, 40), (960, 760, 46), (250, 1560, 30), (860, 640, 28)])
    parts += call_to_action(540, 1690, 620, "green", "GET")
    return document(FULL_W, FULL_H, parts, gradients=[gradient("sky", top, bottom)])


def next_level_svg():
    """Keep playing: a character running a drawn line to a toilet."""
    parts = headline("PLAY", "ON!", yellow_first=False)
    line = "M250,1420 C300,1100 620,1260 700,1000 C760,820 820,900 830,880"
    parts += [el("path", d=line, fill="none", stroke=OUTLINE, stroke_width=44, stroke_linecap="round"),
              el("path", d=line, fill="none", stroke=interface.COLOURS["blue"][0], stroke_width=26,
                 stroke_linecap="round")]
    parts.append(group(furniture.toilet_picture(), transform="translate(700,660) scale(2.4)"))
    parts.append(character(0, 250, 1500, 560, characters.RUN_0))
    parts += sparkles([(140, 700, 40), (960, 1160, 46), (500, 1560, 30), (880, 560, 28)])
    parts += call_to_action(540, 1690, 620, "green", "PLAY")
    return document(FULL_W, FULL_H, parts, gradients=[gradient("sky", "#35b6ff", "#4be3a0")])


def rate_full_svg():
    parts = headline("LOVE", "IT?", yellow_first=False, rays_at=820)
    for i in range(5):
        cx = 140 + i * 200
        cy = 780 - (40 if i == 2 else 20 if i in (1, 3) else 0)
        parts.append(el("polygon", points=points(star_points(cx, cy + 10, 92, 44)), fill="#d9a400", stroke=OUTLINE,
                        stroke_width=12, stroke_linejoin="round"))
        parts.append(el("polygon", points=points(star_points(cx, cy, 92, 44)), fill="#ffd23f", stroke=OUTLINE,
                        stroke_width=12, stroke_linejoin="round"))
        parts.append(el("circle", cx=cx - 20, cy=cy - 12, r=12, fill=WHITE, fill_opacity=0.7))
    parts += podium(540, 1400, 880)
    parts.append(character(0, 380, 1420, 520, characters.WAVE))
    parts.append(character(1, 700, 1420, 520, characters.WAVE))
    parts.append(characters.heart_shape(540, 1060, 60))
    parts += sparkles([(150, 1100, 36), (940, 1150, 44), (200, 560, 28), (900, 540, 30)])
    parts += call_to_action(540, 1690, 620, "blue", "RATE")
    return document(FULL_W, FULL_H, parts, gradients=[gradient("sky", "#ff9a3d", "#ff5f8f")])


def banner_svg(background, words, faces, button_colour, button_word, stars=False):
    parts = [el("rect", x=0, y=0, width=BANNER_W, height=BANNER_H, fill=background)]
    parts += rays(100, 85, 800, 12, WHITE, 0.08)
    for index, cx in faces:
        parts.append(character(index, cx, 166, 150))
    top, left, size = 46, 250, 74
    if stars:
        for i in range(5):
            parts.append(el("polygon", points=points(star_points(left + 24 + i * 52, 134, 22, 10)), fill="#ffd23f",
                            stroke=OUTLINE, stroke_width=5, stroke_linejoin="round"))
        top, size = 18, 68
    parts += letters.word(words, left, top, size, WHITE, stroke=17, outline=7, shadow=True)
    body, lip = interface.COLOURS[button_colour]
    parts += [el("rect", x=846, y=48, width=214, height=86, rx=43, fill=lip, stroke=OUTLINE, stroke_width=7),
              el("rect", x=846, y=40, width=214, height=86, rx=43, fill=body, stroke=OUTLINE, stroke_width=7)]
    parts += letters.centred_word(button_word, 953, 62, 42, WHITE, stroke=11, outline=5)
    return document(BANNER_W, BANNER_H, parts)


def close_svg():
    """The close cross of a full-screen advert: quiet, so it does not compete with the creative."""
    return document(120, 120, [el("circle", cx=60, cy=60, r=52, fill=OUTLINE, fill_opacity=0.7, stroke=WHITE,
                                  stroke_width=6)]
                    + [el("path", d="M40,40 L80,80 M80,40 L40,80", stroke=WHITE, stroke_width=12,
                          stroke_linecap="round")])


def interface_pictures():
    return {"ad-close.svg": close_svg()}


def feed_pictures():
    """The creatives of the house-advert feed (assets/ads)."""
    return {
        "creative-skins-male.svg": skins_full_svg(("NEW", "SKINS!"), (4, 6, 2, 0), ("#6a5cff", "#3dc1ff")),
        "creative-skins-female.svg": skins_full_svg(("NEW", "LOOKS!"), (5, 7, 3, 1), ("#b05cff", "#ff7ab8")),
        "creative-rate.svg": rate_full_svg(),
        "creative-next-level.svg": next_level_svg(),
        "banner-skins.svg": banner_svg("#6a5cff", "NEW SKINS", [(4, 80), (5, 190)], "green", "GET"),
        "banner-rate.svg": banner_svg("#ff7a4d", "LOVE IT?", [(0, 80), (1, 190)], "blue", "RATE", stars=True),
    }
