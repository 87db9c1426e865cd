"""A small stroke alphabet for the words drawn into pictures (the menu title, the house adverts):
each letter is a few round-capped strokes, drawn like the characters' limbs, a dark outline
stroke under a coloured one. The runtime's SVG reader draws no <text>, and the words in these
pictures are part of the art, not interface text.

Letters sit on a 100-unit cap height, y down, baseline at 100; lower case has its x-height at 40.
Each entry is (advance width, list of path data)."""

from svg import OUTLINE, el, fmt

GLYPHS = {
    "A": (62, ["M0,100 L31,0 L62,100", "M13,64 L49,64"]),
    "E": (50, ["M50,0 L0,0 L0,100 L50,100", "M0,50 L40,50"]),
    "G": (64, ["M60,16 C48,-6 4,-6 2,50 C0,106 60,108 62,64 L34,64"]),
    "I": (0, ["M0,0 L0,100"]),
    "K": (54, ["M0,0 L0,100", "M52,0 L4,58", "M20,40 L54,100"]),
    "L": (50, ["M0,0 L0,100 L50,100"]),
    "N": (58, ["M0,100 L0,0 L58,100 L58,0"]),
    "O": (70, ["M35,0 C-11,0 -11,100 35,100 C81,100 81,0 35,0 Z"]),
    "P": (52, ["M0,100 L0,0 L24,0 C60,0 60,56 24,56 L0,56"]),
    "R": (54, ["M0,100 L0,0 L26,0 C60,0 60,54 26,54 L0,54", "M26,54 L54,100"]),
    "S": (56, ["M54,14 C42,-6 2,-4 4,26 C6,52 56,44 56,74 C56,106 10,106 0,86"]),
    "T": (62, ["M0,0 L62,0", "M31,0 L31,100"]),
    "U": (58, ["M0,0 L0,66 C0,108 58,108 58,66 L58,0"]),
    "V": (62, ["M0,0 L31,100 L62,0"]),
    "W": (80, ["M0,0 L18,100 L40,28 L62,100 L80,0"]),
    "Y": (60, ["M0,0 L30,48 L60,0", "M30,48 L30,100"]),
    "!": (0, ["M0,0 L0,64", "M0,98 L0,99"]),
    "?": (46, ["M2,16 C10,-6 48,-6 46,22 C44,44 22,44 22,66", "M22,98 L22,99"]),
    "o": (60, ["M30,40 C-10,40 -10,100 30,100 C70,100 70,40 30,40 Z"]),
    "i": (0, ["M0,44 L0,100", "M0,14 L0,15"]),
    "n": (54, ["M0,40 L0,100", "M0,66 C0,30 54,30 54,66 L54,100"]),
    "e": (60, ["M4,70 L58,70 C58,32 2,30 2,70 C2,108 48,106 56,88"]),
    "s": (48, ["M46,50 C38,36 4,36 4,55 C4,72 46,64 46,83 C46,104 8,104 0,90"]),
    " ": (34, []),
}


def word_width(text, spacing):
    advances = [GLYPHS[c][0] for c in text]
    return sum(advances) + spacing * (len(text) - 1)


def word(text, x, y, height, colour, stroke=20.0, outline=9.0, shadow=None, spacing=None,
         colours=None):
    """The word with its top left at (x, y), cap height `height` in picture units. `colours`
    gives one colour per letter (spaces included); `shadow` a darker copy 6 % lower, behind."""
    scale = height / 100.0
    spacing = stroke * 1.6 if spacing is None else spacing
    layers = ([], [], [])  # shadow, outline, colour
    cursor = 0.0
    for index, letter in enumerate(text):
        advance, strokes = GLYPHS[letter]
        fill = colours[index] if colours else colour
        for d in strokes:
            transform = f"translate({fmt(x + cursor * scale)},{fmt(y)}) scale({fmt(scale)})"
            common = dict(d=d, fill="none", stroke_linecap="round", stroke_linejoin="round",
                          transform=transform)
            if shadow:
                shifted = f"translate(0,{fmt(height * 0.06)}) {transform}"
                layers[0].append(el("path", **{**common, "transform": shifted}, stroke=OUTLINE,
                                    stroke_width=(stroke + 2 * outline) / scale))
            layers[1].append(el("path", **common, stroke=OUTLINE, stroke_width=(stroke + 2 * outline) / scale))
            layers[2].append(el("path", **common, stroke=fill, stroke_width=stroke / scale))
        cursor += advance + spacing / scale
    return layers[0] + layers[1] + layers[2]


def centred_word(text, cx, y, height, colour, **options):
    stroke = options.get("stroke", 20.0)
    spacing = options.get("spacing")
    spacing = stroke * 1.6 if spacing is None else spacing
    width = word_width(text, spacing * 100.0 / height) * height / 100.0
    return word(text, cx - width / 2, y, height, colour, **options)
