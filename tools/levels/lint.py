#!/usr/bin/env python3
"""Checks the house rules of the shipped levels that `loolines check` does not: every character
has one solution line that starts on it and ends on the centre of a toilet that accepts it; the
guides follow the solution lines in the colours red, blue, yellow, green in turn; only the first
level shows its guides from the start; everything but the cars' far ends lies within the view
(x in [-4.2, 4.2], y in [-7.6, 7.6]) and no character starts inside a toilet's box.

usage: lint.py [INDEX]
"""

import math
import sys

import levelkit

COLORS = ["red", "blue", "yellow", "green"]
X_LIMIT, Y_LIMIT = 4.2, 7.6
CAR_OFF_SCREEN = 5.3  # a car's centre this far out is wholly off a 9-wide screen


def box_corners(centre, size, angle):
    a = math.radians(angle)
    for sx in (-0.5, 0.5):
        for sy in (-0.5, 0.5):
            x, y = sx * size[0], sy * size[1]
            yield (centre[0] + x * math.cos(a) - y * math.sin(a), centre[1] + x * math.sin(a) + y * math.cos(a))


def outside(point, margin=0.0):
    return abs(point[0]) > X_LIMIT - margin + 1e-9 or abs(point[1]) > Y_LIMIT - margin + 1e-9


def faults(level, first):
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
        if guide["color"] != COLORS[i % 4]:
            found.append(f"guide {i} should be {COLORS[i % 4]}")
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
            if any(outside(c) for c in box_corners(block["at"], block.get("size", [1, 1]), block.get("angle", 0))):
                found.append(f"{key[:-1]} {j} reaches out of view")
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
        for end in ("at", "to"):
            if abs(car[end][1]) > Y_LIMIT or (abs(car[end][0]) < CAR_OFF_SCREEN and outside(car[end])):
                found.append(f"car {j} {end} is neither in view nor off screen at a side")
        if abs(car["at"][0]) < CAR_OFF_SCREEN or abs(car["to"][0]) < CAR_OFF_SCREEN:
            found.append(f"car {j} jumps back in view: start and end its drive off screen")
    return found


def main():
    index = sys.argv[1] if len(sys.argv) > 1 else str(levelkit.DEFAULT_INDEX)
    bad = 0
    for n, path in enumerate(levelkit.level_paths(index)):
        found = faults(levelkit.load_level(path), n == 0)
        print(f"{'FAIL' if found else 'ok  '} {path.name}" + "".join(f"\n     {f}" for f in found))
        bad += bool(found)
    print(f"{bad} level(s) break the house rules")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
