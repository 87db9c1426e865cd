"""Rooms of booths: characters and toilets that stand in booths along the field's sides, so that
nobody can be walked round and each one's way out is its opening. Where the booths sit along
the room's edge decides which ways must cross: two ways whose ends alternate round the edge
(A, C, B, D) cannot be drawn without crossing, and then only the walkers' timing keeps them
apart.

Python 3, standard library only.
"""

import itertools

import catalog_parts
from catalog_parts import C, F, M, T, booth

# Where a booth stands on each side of the room (its back 0.3 to 0.4 from the field's edge, too
# close for anyone to pass behind it), and which way it opens.
CHARACTER_ROW = {"b": -6.85, "t": 6.85, "l": -3.45, "r": 3.45}
TOILET_ROW = {"b": -6.6, "t": 6.6, "l": -3.2, "r": 3.2}
OPENS = {"b": "up", "t": "down", "l": "right", "r": "left"}
# A booth's walls: beside the spot, behind it, and how deep. A character's back is close to its
# booth's wall, so nobody gets round behind it; a toilet is bigger than a character.
CHARACTER_BOOTH = {"inner": 0.7, "back": 0.5, "depth": 1.35}
TOILET_BOOTH = {"inner": 0.8, "back": 0.75, "depth": 1.75}
PEOPLE = {"M": M, "F": F}
KINDS = {"T": T, "C": C}
HALF_WIDTH, HALF_HEIGHT = 4.5, 8.0


def spot(side, along, row):
    """The centre of a booth `along` the side (x for top and bottom, y for left and right)."""
    return (along, row[side]) if side in "bt" else (row[side], along)


def sit(gender, side, along):
    """A character in a booth on `side` ("b", "t", "l", "r")."""
    return ("unit", gender, side, along, None)


def loo(gender, side, along, kind="T"):
    """A toilet ("T") or cabin ("C") for "M", "F" or "U" in a booth on `side`."""
    return ("toilet", gender, side, along, kind)


def stand(gender, x, y):
    """A character in the open."""
    return ("unit", gender, None, (x, y), None)


def place(gender, x, y, kind="T"):
    """A toilet or cabin in the open."""
    return ("toilet", gender, None, (x, y), kind)


def gated(color, lever, side, along):
    """A gate across the opening of the toilet booth at `along` on `side`, opened by `lever`."""
    x, y = spot(side, along, TOILET_ROW)
    dx, dy = catalog_parts.OPENINGS[OPENS[side]]
    reach = TOILET_BOOTH["depth"] - TOILET_BOOTH["back"] - 0.25  # across the opening
    across = 2 * TOILET_BOOTH["inner"] + 0.3
    size = (0.3, across) if dx else (across, 0.3)
    return catalog_parts.gate(color, lever, (x + dx * reach, y + dy * reach), *size)


def room(*things):
    """units, toilets and the booths' walls, in the order given."""
    units, toilets, walls = [], [], []
    for what, gender, side, along, kind in things:
        if what == "unit":
            at = spot(side, along, CHARACTER_ROW) if side else along
            units.append(PEOPLE[gender](*at))
            if side:
                walls += booth(*at, OPENS[side], **CHARACTER_BOOTH)
        else:
            at = spot(side, along, TOILET_ROW) if side else along
            toilets.append(KINDS[kind](*at, gender))
            if side:
                walls += booth(*at, OPENS[side], **TOILET_BOOTH)
    return {"units": units, "toilets": toilets, "walls": walls}


# --- which ways must cross -----------------------------------------------------------------

def edge_position(point):
    """Where a point on the room's edge lies going round it anticlockwise from the bottom left
    corner (bottom, right side, top, left side)."""
    x, y = point
    distances = {"b": y + HALF_HEIGHT, "r": HALF_WIDTH - x, "t": HALF_HEIGHT - y, "l": x + HALF_WIDTH}
    side = min(distances, key=distances.get)
    width, height = 2 * HALF_WIDTH, 2 * HALF_HEIGHT
    return {"b": x + HALF_WIDTH, "r": width + y + HALF_HEIGHT,
            "t": width + height + HALF_WIDTH - x, "l": 2 * width + height + HALF_HEIGHT - y}[side]


def alternate(a, b, c, d):
    """Whether the ends of ways a-b and c-d alternate round the edge."""
    low, high = sorted((a, b))
    return (low < c < high) != (low < d < high)


def accepts(toilet, unit):
    return toilet["gender"] in ("Universal", unit["gender"])


def assignments(level):
    """Every way of sending each character to a toilet of its own that accepts it."""
    units, toilets = level["units"], level["toilets"]
    for chosen in itertools.permutations(range(len(toilets)), len(units)):
        if all(accepts(toilets[t], units[u]) for u, t in enumerate(chosen)):
            yield chosen


def booth_opening(level, point):
    """Which way the booth of `room` round a character or toilet opens, or None."""
    walls = {(round(w["at"][0], 3), round(w["at"][1], 3)) for w in level.get("walls", [])}
    for opening in OPENS.values():
        for shape in (CHARACTER_BOOTH, TOILET_BOOTH):
            expected = booth(*point, opening, **shape)
            if all((round(w["at"][0], 3), round(w["at"][1], 3)) in walls for w in expected):
                return opening
    return None


def in_booth(level, point):
    return booth_opening(level, point) is not None


def must_cross(level):
    """Whether every way of sending the characters to toilets has two ways, between booths on
    the edge, whose ends alternate: then no set of lines that do not cross can win."""
    units, toilets = level["units"], level["toilets"]
    found_any = False
    for chosen in assignments(level):
        found_any = True
        ends = [(units[u]["at"], toilets[t]["at"]) for u, t in enumerate(chosen)
                if in_booth(level, units[u]["at"]) and in_booth(level, toilets[t]["at"])]
        if not any(alternate(*map(edge_position, first + second)) for first, second in itertools.combinations(ends, 2)):
            return False
    return found_any
