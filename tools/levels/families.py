"""Families of levels for explore.py: each draws one level at random and returns its catalogue
entry as code (what the designer pastes into the catalogue, under a name of their own) and the
level it makes. The code is evaluated here, so what is printed is exactly what was tried.

A family is a room of booths (rooms.py) with characters below and toilets above, sent so that
their ways must cross or not, and a kit of hazards across the middle that spans the field from
side to side, so that no way round the side skips it.

Python 3, standard library only.
"""

import catalog_parts
import rooms

BOTTOM = [-3.15, -1.05, 1.05, 3.15]
TOP = [-3.15, -1.05, 1.05, 3.15]
SIDE_CHARACTERS = [-5.3, -3.3, -1.3]
SIDE_TOILETS = [0.4, 2.6, 4.8]
SIDE_CLEARANCE = 1.3  # between a side booth and the band a kit fills
NAMESPACE = {name: getattr(catalog_parts, name) for name in dir(catalog_parts) if not name.startswith("_")}
NAMESPACE.update({name: getattr(rooms, name) for name in ("room", "sit", "loo", "stand", "place", "gated")})


def built(code):
    return code, eval(code, dict(NAMESPACE))["data"]


def call(name, *args):
    return f"{name}({', '.join(repr(round(a, 2) if isinstance(a, float) else a) for a in args)})"


def listed(items):
    return f"[{', '.join(items)}]"


def entry(things, hazards):
    parts = [f"layout=room({', '.join(things)})"] + [f"{key}={value}" for key, value in hazards.items() if value]
    return "level('NAME', 'LESSON', " + ", ".join(parts) + ")"


def genders(rng, count):
    chosen = [rng.choice("MF") for _ in range(count)]
    if len(set(chosen)) == 1 and count > 1:
        chosen[rng.randrange(count)] = "F" if chosen[0] == "M" else "M"
    return chosen


def seats(rng, count, row, side_spots, side_share):
    """`count` distinct booth places: along the row ("b" or "t") and now and then on a side."""
    places = [(row, x) for x in (BOTTOM if row == "b" else TOP)] + [(side, y) for side in "lr" for y in side_spots]
    weights = [1.0 if side == row else side_share for side, _ in places]
    chosen = []
    for _ in range(100 * count):
        if len(chosen) == count:
            return chosen
        pick = rng.choices(places, weights)[0]
        if pick not in chosen:
            chosen.append(pick)
    return chosen if len(chosen) == count else None


def r1(value):
    return round(value, 1)


# --- kits: what fills a zone of heights in the middle, each returning (hazards, band it fills) ---

MIDDLE = (-1.5, 1.5)


def height(rng, zone, extent=0.0):
    return r1(rng.uniform(zone[0], zone[1] - extent))


def islands(rng, zone):
    walls = []
    for _ in range(rng.randint(1, 2)):
        x, y = r1(rng.uniform(-2.5, 2.5)), r1(rng.uniform(zone[0] - 1.5, zone[1] + 1.5))
        size = (r1(rng.uniform(1.5, 4.0)), 0.4) if rng.random() < 0.5 else (0.4, r1(rng.uniform(1.5, 3.5)))
        walls.append(call("wall", x, y, *size))
    return {"walls": listed(walls)}, None


def doors(rng, most=2, widths=(1.3, 1.9)):
    count = rng.randint(1, most)
    spots = sorted(rng.sample([-3.3, -2.0, -0.7, 0.7, 2.0, 3.3], count))
    return [(x, r1(rng.uniform(*widths))) for x in spots]


def door_row(rng, zone):
    y = height(rng, zone)
    return {"walls": call("wall_row", y, doors(rng))}, (y - 0.2, y + 0.2)


def wings(rng, zone):
    """Walls from both sides of the field towards the middle: the way along the sides is shut."""
    y = height(rng, zone)
    return {"walls": call("wall_row", y, [(r1(rng.uniform(-0.8, 0.8)), r1(rng.uniform(3.0, 5.0)))])}, (y - 0.2, y + 0.2)


def fence_row(rng, zone):
    """Fences across the field with gaps, some narrower than a walker: brushing a fence is safe."""
    y = height(rng, zone)
    return {"blockers": call("fence_row", y, doors(rng, widths=(0.5, 1.4)))}, (y - 0.2, y + 0.2)


def rock_row(rng, zone):
    """Rocks from side to side with one or two gaps."""
    y = height(rng, zone)
    gaps = doors(rng, widths=(1.2, 1.7))
    edges = [-4.5] + [e for x, w in gaps for e in (x - w / 2, x + w / 2)] + [4.5]
    rocks = []
    for a, b in zip(edges[::2], edges[1::2]):
        if b - a < 0.6:
            continue
        pieces = max(1, round((b - a) / 2.2))
        step = (b - a) / pieces
        for k in range(pieces):
            x = r1(a + step * (k + 0.5))
            rocks.append(call("rock", x, y, min(r1(step), round(2 * (4.5 - abs(x)), 2)), r1(rng.uniform(0.8, 1.2))))
    return {"rocks": listed(rocks)}, (y - 0.6, y + 0.6)


def road(rng, zone, lanes=None):
    lanes = lanes or rng.choice((1, 1, 2))
    y = height(rng, zone, (lanes - 1) * 1.2)
    cars = []
    for lane in range(lanes):
        direction = rng.choice((-1, 1))
        at, to = (-6.0 * direction, y + lane * 1.2), (6.0 * direction, y + lane * 1.2)
        cars.append(call("car", at, to, rng.choice((2, 3, 3, 4))))
    return {"cars": listed(cars)}, (y - 0.6, y + (lanes - 1) * 1.2 + 0.6)


def bees(rng, zone):
    count = rng.choice((1, 1, 2))
    y = height(rng, zone, (count - 1) * 1.3)
    flights = []
    for k in range(count):
        ends = [(-3.85, y + k * 1.3), (3.85, y + k * 1.3)]  # in view, 0.3 from the sides
        if rng.random() < 0.5:
            ends.reverse()
        flights.append(call("bee", *ends, r1(rng.uniform(1.0, 2.2))))
    return {"bees": listed(flights)}, (y - 0.5, y + (count - 1) * 1.3 + 0.5)


def monsters(rng, zone):
    fast = rng.random() < 0.5
    count = rng.choice((1, 2)) if fast else 1
    found = []
    for k in range(count):
        x = r1(rng.uniform(-2.5, 2.5)) if count == 1 else (-2.2 if k == 0 else 2.2) + r1(rng.uniform(-0.5, 0.5))
        y = r1(rng.uniform(zone[0] - 0.5, zone[1] + 0.5))
        radius = r1(rng.uniform(1.4, 2.0)) if fast else r1(rng.uniform(2.0, 3.0))
        found.append(call("enemy", x, y, radius, 6 if fast else r1(rng.uniform(0.8, 1.6))))
    ys = [float(code.split(", ")[1]) for code in found]
    return {"enemies": listed(found)}, (min(ys) - 2.5, max(ys) + 2.5)


def lures(rng, zone):
    """A slow monster on the way: someone is seen first and leads it off the others' way."""
    x, y = r1(rng.uniform(-2.0, 2.0)), r1(rng.uniform(zone[0], zone[1] + 1.0))
    return {"enemies": listed([call("enemy", x, y, r1(rng.uniform(1.6, 2.4)), r1(rng.uniform(1.2, 2.2)))])}, (y - 2, y + 2)


def watcher(rng, x, y, fast):
    x = max(-3.7, min(3.7, x))  # in view, 0.3 from the sides
    radius = r1(rng.uniform(1.2, 1.8)) if fast else r1(rng.uniform(2.0, 2.8))
    return call("enemy", x, y, radius, 6 if fast else r1(rng.uniform(1.0, 1.8)))


def guarded(rng, zone):
    """A wall across the field whose doors a monster watches, from just before or beyond one."""
    y = height(rng, zone)
    openings = doors(rng)
    x, _ = rng.choice(openings)
    side = rng.choice((-1, 1))
    monster = watcher(rng, r1(x + rng.uniform(-0.8, 0.8)), r1(y + side * rng.uniform(1.2, 2.2)), rng.random() < 0.5)
    return {"walls": call("wall_row", y, openings), "enemies": listed([monster])}, (y - 3.0, y + 3.0)


def lured(rng, zone):
    """A wall with doors, a slow monster beyond one: someone is seen first and leads it away."""
    y = height(rng, zone)
    openings = doors(rng)
    x, _ = rng.choice(openings)
    monster = watcher(rng, r1(x + rng.uniform(-1.0, 1.0)), r1(y + rng.uniform(1.2, 2.4)), False)
    return {"walls": call("wall_row", y, openings), "enemies": listed([monster])}, (y - 1.0, y + 3.0)


KITS = {"islands": islands, "wings": wings, "doors": door_row, "fences": fence_row, "rocks": rock_row, "road": road,
        "bees": bees, "monsters": monsters, "lures": lures, "guarded": guarded, "lured": lured}
GATE_COLORS = ["blue", "red", "yellow", "green"]


def add_gates(rng, things, toilet_places, most=2):
    """Gates across one or two toilet booths, their levers out in the room below them."""
    gates = []
    closed = rng.sample(range(len(toilet_places)), min(len(toilet_places), rng.randint(1, most)))
    colors = ["blue", rng.choice(GATE_COLORS[1:])]
    rng.shuffle(colors)
    for color, k in zip(colors, closed):
        side, along = toilet_places[k]
        lever = (r1(rng.uniform(-3.5, 3.5)), r1(rng.uniform(-4.5, 1.5)))
        gates.append(call("gated", color, lever, side, along))
    return listed(gates)


ZONES = {1: [MIDDLE], 2: [(-3.2, -1.2), (1.0, 3.0)]}


def merged(first, second):
    """Two kits' hazards in one level: lists of the same key joined."""
    joined = dict(first)
    for key, value in second.items():
        joined[key] = f"{joined[key]} + {value}" if key in joined else value
    return joined


def booth_room(rng, count, kits=(), crossing=True, side_share=0.3, gates=False):
    """Characters in booths below, toilets in booths above, kits across the middle (one in the
    middle, or two one above the other), and, with `gates`, gates across some toilet booths."""
    for _ in range(300):
        hazards, low, high = {}, 0.0, 0.0
        for kit, zone in zip(kits, ZONES.get(len(kits), [])):
            more, band = KITS[kit](rng, zone)
            hazards = merged(hazards, more)
            if band:
                low, high = min(low, band[0]), max(high, band[1])
        people = genders(rng, count)
        places = seats(rng, count, "b", [y for y in SIDE_CHARACTERS if y < low - SIDE_CLEARANCE], side_share)
        loos = list(people)
        rng.shuffle(loos)
        if rng.random() < 0.3:
            loos[rng.randrange(count)] = "U"
        toilet_places = seats(rng, count, "t", [y for y in SIDE_TOILETS if y > high + SIDE_CLEARANCE], side_share)
        if not places or not toilet_places:
            continue
        kinds = ["C" if rng.random() < 0.2 else "T" for _ in range(count)]
        things = [call("sit", g, side, along) for g, (side, along) in zip(people, places)]
        things += [call("loo", g, side, along, kind) for g, (side, along), kind in zip(loos, toilet_places, kinds)]
        if gates:
            hazards = dict(hazards, gates=add_gates(rng, things, toilet_places))
        code, data = built(entry(things, hazards))
        if rooms.must_cross(data) == crossing:
            return code, data
    return None, None


def family(name):
    """A family by name: its kits joined by "+" (or "plain"), "-gates" for gated toilets, the
    number of characters, and "-apart" when the ways need not cross; e.g. "road+bees-gates3"."""
    crossing = not name.endswith("-apart")
    name = name.removesuffix("-apart")
    count = int(name[-1])
    name = name[:-1]
    gates = name.endswith("-gates")
    kits = [] if name.removesuffix("-gates") == "plain" else name.removesuffix("-gates").split("+")
    unknown = [k for k in kits if k not in KITS]
    if unknown or not 1 <= count <= 5:
        raise ValueError(f"no such family: {name}")
    return lambda rng: booth_room(rng, count, kits, crossing, gates=gates)
