"""Families of levels for explore.py: each draws one level at random and returns its catalogue
entry as code (what the designer pastes into the catalogue, under a name of their own) and the
level it makes. The code is evaluated here, so what is printed is exactly what was tried.

Python 3, standard library only.
"""

import catalog_parts
import rooms

BOTTOM = [-3.25, -1.1, 1.1, 3.25]
TOP = [-3.25, -1.1, 1.1, 3.25]
SIDE_CHARACTERS = [-5.0, -3.2, -1.4, 0.4]
SIDE_TOILETS = [1.4, 3.2, 5.0]
NAMESPACE = {name: getattr(catalog_parts, name) for name in dir(catalog_parts) if not name.startswith("_")}
NAMESPACE.update({name: getattr(rooms, name) for name in ("room", "sit", "loo", "stand", "place")})


def built(code):
    return code, eval(code, dict(NAMESPACE))["data"]


def call(name, *args):
    return f"{name}({', '.join(repr(a) for a in args)})"


def entry(things, **hazards):
    parts = [f"layout=room({', '.join(things)})"]
    parts += [f"{key}=[{', '.join(items)}]" for key, items in hazards.items() if items]
    return "level('NAME', 'LESSON', " + ", ".join(parts) + ")"


def genders(rng, count):
    chosen = [rng.choice("MF") for _ in range(count)]
    if len(set(chosen)) == 1 and count > 1:
        chosen[rng.randrange(count)] = "F" if chosen[0] == "M" else "M"
    return chosen


def seats(rng, count, row, side_spots, side_share):
    """`count` distinct booth places: along the row ("b" or "t") and now and then on a side."""
    places = [(row, x) for x in row_spots(row)] + [(side, y) for side in "lr" for y in side_spots]
    weights = [1.0 if side == row else side_share for side, _ in places]
    chosen = []
    while len(chosen) < count:
        pick = rng.choices(places, weights)[0]
        if pick not in chosen and not crowded(pick, chosen):
            chosen.append(pick)
    return chosen


def row_spots(row):
    return BOTTOM if row == "b" else TOP


def crowded(pick, chosen):
    return any(side == pick[0] and side in "lr" and abs(along - pick[1]) < 1.8 for side, along in chosen)


def island(rng):
    """A short wall somewhere in the middle of the room."""
    x, y = round(rng.uniform(-2.5, 2.5), 1), round(rng.uniform(-3.5, 3.5), 1)
    if rng.random() < 0.5:
        return call("wall", x, y, round(rng.uniform(1.5, 4.0), 1), 0.4)
    return call("wall", x, y, 0.4, round(rng.uniform(1.5, 3.5), 1))


def swap_room(rng, count, side_share=0.3, islands=(0, 2)):
    """Characters in booths below, toilets in booths above, sent so that ways must cross."""
    for _ in range(200):
        people = genders(rng, count)
        places = seats(rng, count, "b", SIDE_CHARACTERS, side_share)
        loos = list(people)
        rng.shuffle(loos)
        if rng.random() < 0.3:
            loos[rng.randrange(count)] = "U"
        toilet_places = seats(rng, count, "t", SIDE_TOILETS, side_share)
        kinds = ["C" if rng.random() < 0.2 else "T" for _ in range(count)]
        things = [call("sit", g, side, along) for g, (side, along) in zip(people, places)]
        things += [call("loo", g, side, along, kind) for g, (side, along), kind in zip(loos, toilet_places, kinds)]
        walls = [island(rng) for _ in range(rng.randint(*islands))]
        code, data = built(entry(things, walls=walls))
        if rooms.must_cross(data):
            return code, data
    return None, None


FAMILIES = {
    "swap2": lambda rng: swap_room(rng, 2),
    "swap3": lambda rng: swap_room(rng, 3),
    "swap4": lambda rng: swap_room(rng, 4, islands=(0, 1)),
}
