"""Shared helpers for the level tools: finding the binary, reading levels, scripting `loolines sim`
the way `loolines check` replays a solution, and a small geometric model of a level's walk that
measures how much room a solution leaves (the game itself stays the judge of winning).

Python 3, standard library only.
"""

import json
import math
import os
import re
import subprocess
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DEFAULT_INDEX = REPO / "assets" / "levels" / "index.json"

# `loolines check`'s difficulty: "difficulty L/N lost", and when all N lose, where the first win came
# ("first win at K") or that none did ("none won of M").
DIFFICULTY = re.compile(r"\bdifficulty (\d+)/(\d+) lost(?:, first win at (\d+)|, none won of (\d+))?")

FPS = 60
FIRST_DRAG = 0.5
BETWEEN_DRAGS = 0.25
DRAG_SPEED = 10.0
WALK_SECONDS = 2.0
FIXED_STEP = 0.02

UNIT_RADIUS = 0.4
ENEMY_RADIUS = 0.5
BEE_RADIUS = 0.35
CAR_SIZE = (1.6, 0.9)
LEVER_SIZE = 0.8
TOILET_SIZE = (1.2, 1.4)
MOVEMENT_SPACING = 0.7
LEAVING = 0.3  # how far from its place a character has to be before its room to walls counts


def find_loolines(given=None):
    """The binary: --loolines, else $LOOLINES, else the newest build-*/app/loolines."""
    if given:
        return str(given)
    if os.environ.get("LOOLINES"):
        return os.environ["LOOLINES"]
    built = sorted(REPO.glob("build*/app/loolines"), key=lambda p: p.stat().st_mtime)
    if built:
        return str(built[-1])
    raise SystemExit("no loolines binary found: build it, or pass --loolines PATH or set LOOLINES")


def level_paths(index_path):
    index_path = Path(index_path)
    names = json.loads(index_path.read_text())["levels"]
    return [index_path.parent / name for name in names]


def level_files(operands):
    """The level files named: index files stand for their levels; none named, the shipped index."""
    files = []
    for operand in operands or [DEFAULT_INDEX]:
        files += level_paths(operand) if str(operand).endswith("index.json") else [operand]
    return files


def load_level(path):
    return json.loads(Path(path).read_text())


# --- scripts ---------------------------------------------------------------------------------

def length(points):
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def release_offset(points, speed=DRAG_SPEED, fps=FPS):
    frames_to_end = length(points) / speed * fps
    return max(1, math.ceil(frames_to_end - 1e-9)) + 2


def press_frame(at, fps=FPS):
    return math.ceil(at * fps - 1e-9)


def drag_actions(lines, start=FIRST_DRAG, gap=BETWEEN_DRAGS, speed=DRAG_SPEED, fps=FPS):
    """Drags in the order given, timed as `loolines check` times a stored solution; returns the
    actions and the frame of the last release (when the walk starts)."""
    actions = []
    at = start
    release = 0
    for points in lines:
        # `at` stays exact: rounded, a press on a frame boundary could slip to the next frame, one
        # frame later than `check` presses.
        actions.append({"at": at, "drag": [list(p) for p in points], "speed": speed})
        release = press_frame(at, fps) + release_offset(points, speed, fps)
        at = release / fps + gap
    return actions, release


def run_sim(loolines, level_path, actions, expect=None):
    """Runs `loolines sim` and returns (outcome, trace events, exit status)."""
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as script:
        json.dump({"actions": actions}, script)
        script_path = script.name
    try:
        command = [loolines, "sim", str(level_path), "--input", script_path]
        if expect:
            command += ["--expect", expect]
        done = subprocess.run(command, capture_output=True, text=True)
    finally:
        os.unlink(script_path)
    if done.returncode == 2:
        raise SystemExit(f"loolines sim refused {level_path}: {done.stderr.strip()}")
    # 0 is a finished run, 3 a finished run with another outcome than --expect; anything else
    # (a crash, a signal, some other failure) and a run without its summary line prove nothing.
    try:
        events = [json.loads(line) for line in done.stdout.splitlines() if line.strip()]
    except json.JSONDecodeError as bad:
        raise SystemExit(f"loolines sim printed no valid trace for {level_path}: {bad}")
    summary = events[-1] if events and events[-1].get("event") == "summary" else None
    if done.returncode not in (0, 3) or summary is None:
        raise SystemExit(f"loolines sim failed on {level_path} (exit status {done.returncode}, "
                         f"{'a summary' if summary else 'no summary'}): {done.stderr.strip()[-500:]}")
    return summary.get("outcome", "undecided"), events, done.returncode


def solution_lines(level):
    return [entry["line"] for entry in level.get("solution", [])]


def first_trouble(events):
    """A short account of the first contacts, for reports."""
    told = []
    for event in events:
        name = event.get("event")
        if name in ("WasCollision", "Explosion"):
            where = f" at ({event['at'][0]}, {event['at'][1]})" if "at" in event else ""
            who = f" unit {event['unit']}" if "unit" in event else ""
            told.append(f"{name}{who}{where} t={event['t']:.2f}")
        if len(told) == 2:
            break
    return "; ".join(told)


# --- geometry --------------------------------------------------------------------------------

def point_along(points, distance):
    for a, b in zip(points, points[1:]):
        segment = math.dist(a, b)
        if distance <= segment and segment > 0:
            f = distance / segment
            return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f)
        distance -= segment
    return tuple(points[-1])


def box_distance(point, centre, size, angle_degrees=0.0):
    """Distance from a point to a rotated rectangle (0 inside)."""
    a = math.radians(angle_degrees)
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    lx = dx * math.cos(a) + dy * math.sin(a)
    ly = -dx * math.sin(a) + dy * math.cos(a)
    ox = max(abs(lx) - size[0] / 2, 0.0)
    oy = max(abs(ly) - size[1] / 2, 0.0)
    return math.hypot(ox, oy)


def oval_distance(point, centre, size, angle_degrees=0.0, samples=360):
    """Distance from a point to a rotated filled ellipse that fits `size` (0 inside): how rocks touch."""
    a = math.radians(angle_degrees)
    dx, dy = point[0] - centre[0], point[1] - centre[1]
    lx = dx * math.cos(a) + dy * math.sin(a)
    ly = -dx * math.sin(a) + dy * math.cos(a)
    rx, ry = size[0] / 2, size[1] / 2
    if (lx / rx) ** 2 + (ly / ry) ** 2 <= 1.0:
        return 0.0
    return min(math.hypot(lx - rx * math.cos(t), ly - ry * math.sin(t))
               for t in (2 * math.pi * i / samples for i in range(samples)))


def block_distance(point, key, block):
    """Distance to a wall, blocker or rock of the level file (rocks are ovals, the rest boxes)."""
    measure = oval_distance if key == "rocks" else box_distance
    return measure(point, block["at"], block.get("size", [1, 1]), block.get("angle", 0.0))


def segment_hits_block(a, b, key, block, samples=60):
    return any(block_distance(point_along([a, b], math.dist(a, b) * i / samples), key, block) == 0.0
               for i in range(samples + 1))


def line_blocked(points, level):
    """Whether a drawn polyline crosses anything that blocks drawing."""
    barriers = [("walls", w) for w in level.get("walls", []) if w.get("blocksDrawing", True)]
    barriers += [("rocks", r) for r in level.get("rocks", []) if r.get("blocksDrawing", False)]
    barriers += [("blockers", b) for b in level.get("blockers", []) if b.get("blocksDrawing", True)]
    for a, b in zip(points, points[1:]):
        for key, block in barriers:
            if segment_hits_block(a, b, key, block):
                return block
    return None


# --- the walk model --------------------------------------------------------------------------

def hit_depth(point, level):
    """Depth of the first surface the pointer ray meets over a point (for the spacing test)."""
    for unit in level["units"]:
        d = math.dist(point, unit["at"])
        if d < UNIT_RADIUS:
            return -math.sqrt(UNIT_RADIUS ** 2 - d * d)
    boxes = [(t["at"], TOILET_SIZE, 0.0) for t in level.get("toilets", [])]
    for key in ("walls", "rocks", "blockers"):
        boxes += [(b["at"], b.get("size", [1, 1]), b.get("angle", 0.0)) for b in level.get(key, [])]
    for gate in level.get("gates", []):
        boxes.append((gate["lever"], (LEVER_SIZE, LEVER_SIZE), 0.0))
        boxes.append((gate["at"], gate.get("size", [3, 0.5]), gate.get("angle", 0.0)))
    if any(box_distance(point, c, s, a) == 0.0 for c, s, a in boxes):
        return -0.5
    return 0.0


def movement_points(points, level, press, fps=FPS, speed=DRAG_SPEED):
    """The movement points the game samples from a drag pressed at frame `press`: each physics
    step reads the pointer stored in the frame before and keeps points spaced more than 0.7."""
    release = press + release_offset(points, speed, fps)
    kept = []
    reference = (0.0, 0.0, 0.0)
    step = math.floor(press / fps / FIXED_STEP + 1e-9) + 1
    while True:
        t = step * FIXED_STEP
        frame = math.floor(t * fps + 1e-9)  # the frame in which this step runs
        if frame > release:
            break
        if frame > press:
            pointer = point_along(points, speed * (frame - 1 - press) / fps)
            z = hit_depth(pointer, level)
            if math.dist((pointer[0], pointer[1], z), reference) > MOVEMENT_SPACING:
                kept.append(pointer)
                reference = (pointer[0], pointer[1], -0.2)
        step += 1
    return kept


class Walk:
    """One character: standing until the walk starts, then along its path at constant speed."""

    def __init__(self, start, path, walk_start):
        self.start = tuple(start)
        self.path = [tuple(start)] + [tuple(p) for p in path]
        self.length = length(self.path)
        self.walk_start = walk_start

    def at(self, t):
        if t <= self.walk_start:
            return self.start
        f = min(1.0, (t - self.walk_start) / WALK_SECONDS)
        return point_along(self.path, self.length * f)


def car_at(car, t):
    f = (t / car["duration"]) % 1.0
    return (car["at"][0] + (car["to"][0] - car["at"][0]) * f, car["at"][1] + (car["to"][1] - car["at"][1]) * f)


def bee_at(bee, t):
    u = (t / bee["duration"]) % 2.0
    f = u if u <= 1.0 else 2.0 - u
    return (bee["at"][0] + (bee["to"][0] - bee["at"][0]) * f, bee["at"][1] + (bee["to"][1] - bee["at"][1]) * f)


def toilet_for(level, line):
    end = line[-1]
    return min(level["toilets"], key=lambda toilet: math.dist(toilet["at"], end))


def model_walks(level, lines_by_unit, start=FIRST_DRAG):
    """Walks for the lines (unit index -> polyline ending on a toilet), drawn in dict order."""
    order = list(lines_by_unit.items())
    _, release = drag_actions([line for _, line in order], start)
    walk_start = release / FPS
    walks = {}
    at = start
    for unit, line in order:
        press = press_frame(at)
        kept = movement_points(line, level, press)
        walks[unit] = Walk(level["units"][unit]["at"], kept + [tuple(toilet_for(level, line)["at"])], walk_start)
        at = (press + release_offset(line)) / FPS + BETWEEN_DRAGS
    return walks, walk_start


def drawing_room(level, lines_by_unit):
    """The least distance between each drawn line and each barrier to drawing."""
    room = {}
    for unit, line in lines_by_unit.items():
        for key in ("walls", "blockers"):
            for i, block in enumerate(level.get(key, [])):
                if not block.get("blocksDrawing", True):
                    continue
                least = min(box_distance(point_along(line, length(line) * j / 400), block["at"],
                                         block.get("size", [1, 1]), block.get("angle", 0.0)) for j in range(401))
                room[f"line {unit} ~ {key[:-1]} {i} (drawing)"] = (least, 0.0)
    return room


def clearances(level, lines_by_unit, start=FIRST_DRAG, dt=1.0 / FPS):
    """The least room (distance beyond contact) between each character and each thing it could
    touch, over the whole level, and between each line and each barrier to drawing; negative
    means contact. Returns {name: (room, time)}."""
    walks, walk_start = model_walks(level, lines_by_unit, start)
    units = sorted(walks)
    enemies = [{"at": tuple(e["at"]), "radius": e.get("radius", 2.0), "speed": e.get("speed", 1.0), "target": None}
               for e in level.get("enemies", [])]
    gates_open = [False] * len(level.get("gates", []))
    room = {}

    def note(name, value, t):
        if name not in room or value < room[name][0]:
            room[name] = (value, t)

    end = walk_start + WALK_SECONDS
    steps = int(round(end / dt))
    for k in range(steps + 1):
        t = k * dt
        spots = {u: walks[u].at(t) for u in units}
        for i, gate in enumerate(level.get("gates", [])):
            if not gates_open[i] and any(box_distance(p, gate["lever"], (LEVER_SIZE, LEVER_SIZE)) < UNIT_RADIUS
                                         for p in spots.values()):
                gates_open[i] = True
        for e in enemies:
            if e["target"] is None:
                near = [u for u in units if math.dist(spots[u], e["at"]) < e["radius"] + UNIT_RADIUS]
                if near:
                    e["target"] = near[0]
            if t > walk_start and e["target"] is not None:
                goal = spots[e["target"]]
                gap = math.dist(goal, e["at"])
                step = e["speed"] * dt
                e["at"] = goal if gap <= step else (e["at"][0] + (goal[0] - e["at"][0]) * step / gap,
                                                     e["at"][1] + (goal[1] - e["at"][1]) * step / gap)
        for n, u in enumerate(units):
            p = spots[u]
            for v in units[n + 1:]:
                note(f"unit {u} ~ unit {v}", math.dist(p, spots[v]) - 2 * UNIT_RADIUS, t)
            # Near where it stands, a character's room to what does not move is the layout's (its
            # booth's back wall, say), not the lines'.
            walking = math.dist(p, walks[u].start) > LEAVING
            for key in ("rocks", "walls") if walking else ():
                for i, block in enumerate(level.get(key, [])):
                    note(f"unit {u} ~ {key[:-1]} {i}", block_distance(p, key, block) - UNIT_RADIUS, t)
            for i, gate in enumerate(level.get("gates", [])):
                if not gates_open[i] and walking:
                    d = box_distance(p, gate["at"], gate.get("size", [3, 0.5]), gate.get("angle", 0.0))
                    note(f"unit {u} ~ gate {i}", d - UNIT_RADIUS, t)
                note(f"unit {u} ~ lever {i} press", box_distance(p, gate["lever"], (LEVER_SIZE, LEVER_SIZE)) - UNIT_RADIUS, t)
            for i, car in enumerate(level.get("cars", [])):
                note(f"unit {u} ~ car {i}", box_distance(p, car_at(car, t), CAR_SIZE) - UNIT_RADIUS, t)
            for i, bee in enumerate(level.get("bees", [])):
                note(f"unit {u} ~ bee {i}", math.dist(p, bee_at(bee, t)) - BEE_RADIUS - UNIT_RADIUS, t)
            for i, e in enumerate(enemies):
                note(f"unit {u} ~ enemy {i}", math.dist(p, e["at"]) - ENEMY_RADIUS - UNIT_RADIUS, t)
                if e["target"] is None or e["target"] == u:
                    note(f"unit {u} ~ enemy {i} sight", math.dist(p, e["at"]) - e["radius"] - UNIT_RADIUS, t)
    room.update(drawing_room(level, lines_by_unit))
    return room


def difficulty_score(text):
    """The difficulty in a line of `check`'s report on one scale, or None when it has none: below 1
    the share L/N of the first N line sets a player might try that lose; when all N lose, 1 plus
    log10 of how far on the first win came (K/N), and 1 + log10(M/N) when none of the M tried won
    (2 for the solver's 40 and 400). The first part tells the easier levels apart, the second the
    hard ones that a share alone leaves all at 1."""
    found = DIFFICULTY.search(text)
    if not found:
        return None
    lost, of = int(found.group(1)), max(1, int(found.group(2)))
    if lost < of:
        return lost / of
    first_win, none_of = found.group(3), found.group(4)
    reached = int(first_win or none_of or of)
    return 1.0 + math.log10(max(reached, of) / of)
