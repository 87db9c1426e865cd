"""Small builders for the level catalogue: each returns the plain JSON value of one entry of a
level file, so that a level reads as a short list of what stands where.

Python 3, standard library only.
"""

GENDERS = {"M": "Male", "F": "Female", "U": "Universal"}


def _unit(gender, x, y):
    return {"at": [x, y], "gender": gender}


def M(x, y):
    return _unit("Male", x, y)


def F(x, y):
    return _unit("Female", x, y)


def _toilet(kind, x, y, gender):
    return {"at": [x, y], "gender": GENDERS[gender], "type": kind}


def T(x, y, gender):
    """A toilet: gender "M", "F" or "U" (anyone)."""
    return _toilet("Toilet", x, y, gender)


def C(x, y, gender):
    """A cabin: as a toilet, with the cabin arrival."""
    return _toilet("Cabine", x, y, gender)


def _block(x, y, w, h, angle):
    entry = {"at": [x, y], "size": [w, h]}
    if angle:
        entry["angle"] = angle
    return entry


def wall(x, y, w, h, angle=0):
    return _block(x, y, w, h, angle)


def rock(x, y, w, h, angle=0):
    return _block(x, y, w, h, angle)


def fence(x, y, w, h, angle=0):
    """A blocker: stops drawing, harms no one."""
    return _block(x, y, w, h, angle)


def car(start, end, duration):
    return {"at": list(start), "to": list(end), "duration": duration}


def bee(start, end, duration):
    return {"at": list(start), "to": list(end), "duration": duration}


def enemy(x, y, radius, speed):
    return {"at": [x, y], "radius": radius, "speed": speed}


def gate(color, lever, at, w=3.2, h=0.4, angle=0):
    entry = {"color": color, "lever": list(lever), "at": list(at), "size": [w, h]}
    if angle:
        entry["angle"] = angle
    return entry


FIELD_HALF_WIDTH = 4.5
SHORTEST_PIECE = 0.6  # a door closer than this to the field's side runs out to it instead


def _row(y, doors, thickness):
    """Pieces of a row across the whole field at height y, leaving `doors` ((x, width), ...) open."""
    edges = [-FIELD_HALF_WIDTH]
    for x, width in sorted(doors):
        edges += [x - width / 2, x + width / 2]
    edges.append(FIELD_HALF_WIDTH)
    return [_block((a + b) / 2, y, b - a, thickness, 0) for a, b in zip(edges[::2], edges[1::2])
            if b - a >= SHORTEST_PIECE]


def wall_row(y, doors=(), thickness=0.4):
    """Walls across the field from side to side, with doors ((x, width), ...) left open."""
    return _row(y, doors, thickness)


def fence_row(y, doors=(), thickness=0.4):
    """Fences across the field from side to side, with gaps ((x, width), ...) left open."""
    return _row(y, doors, thickness)


def route(unit, toilet, *inner):
    """One solution line: from character `unit` through the inner points to toilet `toilet`."""
    return (unit, toilet, [list(p) for p in inner])


def stall(x, y, opening="down", width=4.0, depth=3.6, thickness=0.4):
    """Three walls round a toilet at (x, y) with the open side towards `opening` ("down" or
    "up"); `stall_gate` closes the opening."""
    side = 1 if opening == "down" else -1
    middle = y + 0.3 * side
    offset = width / 2 - thickness / 2
    return [wall(x - offset, middle, thickness, depth), wall(x + offset, middle, thickness, depth),
            wall(x, middle + side * (depth / 2 - thickness / 2), width, thickness)]


def stall_gate(color, lever, x, y, opening="down", width=4.0, depth=3.6):
    """The gate across the opening of `stall(x, y, opening, width, depth)`."""
    side = 1 if opening == "down" else -1
    return gate(color, lever, (x, y + 0.3 * side - side * (depth / 2 + 0.2)), width - 0.8, 0.4)


OPENINGS = {"up": (0, 1), "down": (0, -1), "left": (-1, 0), "right": (1, 0)}


def booth(x, y, opening="up", inner=0.7, back=0.5, depth=1.35, thickness=0.25):
    """Three walls round a spot at (x, y), open towards `opening`: the side walls `inner` from
    it, the back wall `back` behind it, all `depth` deep. Nobody fits between a character and the
    back of its booth, so its way out is the opening."""
    dx, dy = OPENINGS[opening]
    span = 2 * inner + 2 * thickness
    middle = depth / 2 - back - thickness  # the side walls' centre, from the spot, towards the opening
    reach = back + thickness / 2
    walls = [wall(x - dx * reach, y - dy * reach, *((thickness, span) if dx else (span, thickness)))]
    side = inner + thickness / 2
    walls += [wall(x + dx * middle + dy * s * side, y + dy * middle + dx * s * side,
                   *((depth, thickness) if dx else (thickness, depth))) for s in (-1, 1)]
    return walls


HAZARD_KEYS = ("enemies", "rocks", "walls", "blockers", "cars", "bees", "gates")


def level(name, lesson, units=(), toilets=(), solution=None, layout=None, tip=None, goes_round=False, **hazards):
    """A whole level file's value. `layout` (from rooms.room) brings characters, toilets and
    booth walls; `solution`, a sketch of routes, is optional: without one the solver finds the
    lines. `tip` is the one line of text a level that brings in a new rule shows; `goes_round`
    marks one of the few levels that a route round the side of the field may win."""
    unknown = set(hazards) - set(HAZARD_KEYS)
    if unknown:
        raise ValueError(f"{name}: unknown hazard keys {sorted(unknown)}")
    layout = layout or {}
    units = list(layout.get("units", [])) + list(units)
    toilets = list(layout.get("toilets", [])) + list(toilets)
    data = {"format": 1, "name": name, "view": {"center": [0, 0], "height": 16}, "guidesEnabledOnStart": False}
    if goes_round:
        data["goesRound"] = True
    data.update(units=units, toilets=toilets)
    for key in HAZARD_KEYS:
        found = list(layout.get(key, [])) + list(hazards.get(key, []))
        if found:
            data[key] = found
    if solution is not None:
        lines = [{"unit": unit, "line": [list(units[unit]["at"])] + inner + [list(toilets[toilet]["at"])]}
                 for unit, toilet, inner in solution]
        data["guides"] = guides_for(lines)
        data["solution"] = lines
    return {"lesson": lesson, "tip": tip, "data": data}


def guides_for(solution):
    """One hint trail along each solution line, naming its character (so drawn in its line colour)."""
    return [{"unit": entry["unit"], "route": entry["line"]} for entry in solution]
