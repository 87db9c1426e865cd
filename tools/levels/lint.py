#!/usr/bin/env python3
"""Checks the house rules of the shipped levels that `loolines check` does not: every character
has one solution line that starts on it and ends on the centre of a toilet that accepts it; the
guides follow the solution lines, each naming its character (so drawn in its line colour; older
levels colour them red, blue, yellow, green in turn instead); only the first
level shows its guides from the start; everything but the cars' far ends lies within the level's
field, the 9 x 16 design area about the view's centre scaled with the view's height (for the
default view x in [-4.2, 4.2], y in [-7.6, 7.6], keeping room from the edges; walls, fences and
rocks may run up to the field's edge, to close the way along it) and no character starts inside
a toilet's box.

It also checks that lines and guides stay inside the field and that a level with two
gate groups uses both looks (one blue, one of another colour), and, with the game's binary, that
no two levels are won by the same lines, none past the first lessons is won by straight lines and
timing puzzles are fair (at least a quarter of the release moments over a cycle win, from
`loolines check`'s fairness figures).

usage: lint.py [INDEX] [--only NAME ...] [--loolines PATH] [--no-game] [--check-output FILE]
  --only NAME ...      lint only these levels of the index (others still count for "same lines")
  --no-game            only the rules that need no binary
  --check-output FILE  take the fairness figures from what `loolines check` printed for the index
                       (CTest's shipped-levels check writes it) instead of replaying every level again
"""

import argparse
import concurrent.futures
import math
import os
import re
import subprocess
import sys

import levelkit
import straight_check

COLORS = ["red", "blue", "yellow", "green"]
ROOM = (0.3, 0.4)  # kept from the field's sides and from its top and bottom
CAR_OFF_SCREEN = 5.3  # a car's centre this far from the middle is wholly off a 9-wide screen


def box_corners(centre, size, angle):
    a = math.radians(angle)
    for sx in (-0.5, 0.5):
        for sy in (-0.5, 0.5):
            x, y = sx * size[0], sy * size[1]
            yield (centre[0] + x * math.cos(a) - y * math.sin(a), centre[1] + x * math.sin(a) + y * math.cos(a))


def field(level):
    """The field's centre and half sizes: 9 x 16 about the view's centre, scaled with its height."""
    view = level.get("view", {})
    centre, height = view.get("center", [0, 0]), view.get("height", 16)
    return centre, (height * 9 / 32, height / 2)


def faults(level, first):
    centre, half = field(level)
    scale = half[1] / 8

    def outside(point, margin=0.0):
        return (abs(point[0] - centre[0]) > half[0] - ROOM[0] - margin + 1e-9
                or abs(point[1] - centre[1]) > half[1] - ROOM[1] - margin + 1e-9)

    def beyond_field(point):  # walls, fences and rocks may run up to the edge, to close the way along it
        return abs(point[0] - centre[0]) > half[0] + 1e-9 or abs(point[1] - centre[1]) > half[1] + 1e-9

    found = []
    units, toilets = level["units"], level.get("toilets", [])
    lines = {entry["unit"]: entry["line"] for entry in level.get("solution", [])}
    # Whatever is drawn, a level without toilets, or with a character no toilet takes, is lost.
    if not toilets:
        found.append("the level has no toilets, so it cannot be won")
    for i, unit in enumerate(units):
        if not any(t["gender"] in ("Universal", unit["gender"]) for t in toilets):
            found.append(f"character {i} ({unit['gender']}) has no toilet that accepts it, so the level cannot be won")
    if sorted(lines) != list(range(len(units))):
        found.append("the solution must hold one line for every character")
    for unit, line in lines.items():
        if math.dist(line[0], units[unit]["at"]) > 1e-6:
            found.append(f"solution line {unit} does not start on its character")
        ends = [t for t in toilets if math.dist(line[-1], t["at"]) < 1e-6]
        gender = units[unit]["gender"]
        if not ends or ends[0]["gender"] not in ("Universal", gender):
            found.append(f"solution line {unit} does not end on a toilet that takes a {gender.lower()} character")
    guides = level.get("guides", [])
    solution = level.get("solution", [])
    if len(guides) != len(solution):
        found.append("there must be one guide per solution line")
    for i, (guide, entry) in enumerate(zip(guides, solution)):
        if guide["route"] != entry["line"]:
            found.append(f"guide {i} does not follow solution line {i}")
        # A character's guide names it and takes its line colour; older levels colour them in turn.
        if "unit" in guide:
            if guide["unit"] != entry["unit"]:
                found.append(f"guide {i} should name character {entry['unit']}, whose line it follows")
        elif guide.get("color") != COLORS[i % 4]:
            found.append(f"guide {i} should be {COLORS[i % 4]}, or name its character")
    if level.get("guidesEnabledOnStart", False) != first:
        found.append("only the first level shows its guides from the start")
    for i, unit in enumerate(units):
        if outside(unit["at"], levelkit.UNIT_RADIUS):
            found.append(f"character {i} is not wholly in view")
        for j, toilet in enumerate(toilets):
            if levelkit.box_distance(unit["at"], toilet["at"], levelkit.TOILET_SIZE) < levelkit.UNIT_RADIUS:
                found.append(f"character {i} stands in toilet {j}, so it cannot be picked")
    for j, toilet in enumerate(toilets):
        if any(outside(c) for c in box_corners(toilet["at"], levelkit.TOILET_SIZE, 0)):
            found.append(f"toilet {j} is not wholly in view")
    for key in ("rocks", "walls", "blockers"):
        for j, block in enumerate(level.get(key, [])):
            if any(beyond_field(c) for c in box_corners(block["at"], block.get("size", [1, 1]), block.get("angle", 0))):
                found.append(f"{key[:-1]} {j} reaches out of the field")
    for j, gate in enumerate(level.get("gates", [])):
        if outside(gate["lever"], levelkit.LEVER_SIZE / 2):
            found.append(f"lever {j} is not in view")
        if any(outside(c) for c in box_corners(gate["at"], gate.get("size", [3, 0.5]), gate.get("angle", 0))):
            found.append(f"gate {j} reaches out of view")
    for j, enemy in enumerate(level.get("enemies", [])):
        if outside(enemy["at"], levelkit.ENEMY_RADIUS):
            found.append(f"enemy {j} is not in view")
    for j, bee in enumerate(level.get("bees", [])):
        if outside(bee["at"], levelkit.BEE_RADIUS) or outside(bee["to"], levelkit.BEE_RADIUS):
            found.append(f"bee {j} flies out of view")
    for j, car in enumerate(level.get("cars", [])):
        off = [abs(car[end][0] - centre[0]) >= CAR_OFF_SCREEN * scale for end in ("at", "to")]
        for end, off_screen in zip(("at", "to"), off):
            if abs(car[end][1] - centre[1]) > half[1] - ROOM[1] or (not off_screen and outside(car[end])):
                found.append(f"car {j} {end} is neither in view nor off screen at a side")
        if not all(off):
            found.append(f"car {j} jumps back in view: start and end its drive off screen")
    return found


FAIR_SHARE = 0.25
LOOKS = ("blue", "other")


def design_area_faults(level):
    """Lines and guides stay on the field: its edges would cut a line that crosses them."""
    centre, half = field(level)
    routes = [("solution line", e["line"]) for e in level.get("solution", [])]
    routes += [("guide", g["route"]) for g in level.get("guides", [])]
    found = []
    for n, (what, points) in enumerate(routes):
        if any(abs(p[0] - centre[0]) > half[0] or abs(p[1] - centre[1]) > half[1] for p in points):
            found.append(f"{what} {n % max(1, len(level.get('solution', [])))} leaves the field")
    return found


def gate_look_faults(level):
    looks = [("blue" if gate["color"] == "blue" else "other") for gate in level.get("gates", [])]
    if len(looks) > len(LOOKS):
        return [f"{len(looks)} gate groups, but only {len(LOOKS)} looks to tell them apart"]
    if len(looks) == 2 and looks[0] == looks[1]:
        return ["two gate groups look alike: make one blue and the other another colour"]
    return []


def fits(lines, level):
    """Whether solution lines start on this level's characters and end on toilets that accept them."""
    units, toilets = level["units"], level.get("toilets", [])
    if len(lines) != len(units):
        return False
    for entry in lines:
        if entry["unit"] >= len(units) or math.dist(entry["line"][0], units[entry["unit"]]["at"]) > 0.05:
            return False
        gender = units[entry["unit"]]["gender"]
        if not any(math.dist(entry["line"][-1], t["at"]) < 0.05 and t["gender"] in ("Universal", gender) for t in toilets):
            return False
    return True


def same_lines_faults(loolines, path, level, others):
    """Another level's stored lines that also win this one (replayed as `check` replays them)."""
    found = []
    for other_path, other in others:
        if other_path == path or not fits(other.get("solution", []), level):
            continue
        actions, _ = levelkit.drag_actions([e["line"] for e in other["solution"]])
        if levelkit.run_sim(loolines, path, actions)[0] == "complete":
            found.append(f"won by the lines of {other_path.name}")
    return found


def fairness_figures(loolines, paths, check_output=None):
    """{file name: (won moments, moments) or None when untimed} from `loolines check`: run here,
    or read from what an earlier run printed."""
    if check_output:
        with open(check_output, encoding="utf-8") as printed:
            report = printed.read()
    else:
        report = subprocess.run([loolines, "check", *map(str, paths)], capture_output=True, text=True).stdout
    figures = {}
    for line in report.splitlines():
        named = re.match(r"^(ok|FAIL)\s+(\S+?):?\s", line + " ")
        if not named:
            continue
        timed = re.search(r"timing (\d+)/(\d+) won", line)
        figures[named.group(2)] = (int(timed.group(1)), int(timed.group(2))) if timed else None
        if named.group(1) == "FAIL":
            figures[named.group(2)] = line
    return figures


def timing_faults(figure):
    if isinstance(figure, str):
        return [f"check fails: {figure}"]
    if figure and figure[0] < FAIR_SHARE * figure[1]:
        return [f"unfair timing: only {figure[0]} of {figure[1]} release moments win (needs a quarter)"]
    return []


def game_faults(loolines, path, level, others, figure):
    found = same_lines_faults(loolines, path, level, others)
    # Without a stored solution there is no toilet per character to draw straight to (and the
    # house rules already report the missing solution).
    if level.get("solution"):
        offending, verdict = straight_check.straight_verdict(loolines, path, level)
        if offending:
            found.append(verdict)
    return found + timing_faults(figure)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("index", nargs="?", default=str(levelkit.DEFAULT_INDEX))
    parser.add_argument("--only", nargs="+", default=None)
    parser.add_argument("--loolines")
    parser.add_argument("--no-game", action="store_true")
    parser.add_argument("--check-output")
    args = parser.parse_args()
    if args.only:
        args.only = [os.path.basename(name) for name in args.only]  # a path to the file works too
    paths = levelkit.level_paths(args.index)
    levels = [(path, levelkit.load_level(path)) for path in paths]
    chosen = [(n, path, level) for n, (path, level) in enumerate(levels) if not args.only or path.name in args.only]
    if args.only and len(chosen) != len(set(args.only)):
        missing = set(args.only) - {path.name for _, path, _ in chosen}
        raise SystemExit(f"not in {args.index}: {', '.join(sorted(missing))}")
    loolines = None if args.no_game else levelkit.find_loolines(args.loolines)
    figures = fairness_figures(loolines, [path for _, path, _ in chosen], args.check_output) if loolines else {}
    missing = [path.name for _, path, _ in chosen if loolines and path.name not in figures]
    if missing:
        raise SystemExit(f"`loolines check` printed nothing for {', '.join(missing)}")
    # The game's rules play many short runs of the binary: levels go side by side, one per core.
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 1) as pool:
        played = [pool.submit(game_faults, loolines, path, level, levels, figures.get(path.name)) if loolines else None
                  for _, path, level in chosen]
    bad = 0
    for (n, path, level), game in zip(chosen, played):
        found = faults(level, n == 0) + design_area_faults(level) + gate_look_faults(level)
        if game:
            found += game.result()
        print(f"{'FAIL' if found else 'ok  '} {path.name}" + "".join(f"\n     {f}" for f in found))
        bad += bool(found)
    print(f"{bad} level(s) break the house rules")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
