#!/usr/bin/env python3
"""Writes the scaling levels scale-1.json, scale-4.json, scale-16.json and scale-64.json: N
characters, each in a column of its own with its toilet, an enemy that chases it, a car and a
bee, eight columns to a row. The stored solution walks every character straight up, so all of
them walk and every enemy chases while the benchmark measures; nobody meets anybody."""

import json
from pathlib import Path

COLUMN = 3.0  # apart enough that neighbours' enemies, cars and bees never reach each other
ROW = 26.0
PER_ROW = 8


def level(count):
    rows = (count + PER_ROW - 1) // PER_ROW
    columns = min(count, PER_ROW)
    units, toilets, enemies, cars, bees, solution = [], [], [], [], [], []
    for i in range(count):
        x = (i % PER_ROW - (columns - 1) / 2) * COLUMN
        y = -(i // PER_ROW - (rows - 1) / 2) * ROW
        units.append({"at": [x, y - 6], "gender": "Male" if i % 2 == 0 else "Female"})
        toilets.append({"at": [x, y + 6], "gender": "Universal", "type": "Toilet" if i % 2 == 0 else "Cabine"})
        enemies.append({"at": [x, y - 10], "radius": 4.2, "speed": 1})
        cars.append({"at": [x - 0.5, y + 9], "to": [x + 0.5, y + 9], "duration": 2})
        bees.append({"at": [x - 0.5, y - 12.5], "to": [x + 0.5, y - 12.5], "duration": 1.0})
        solution.append({"unit": i, "line": [[x, y - 6], [x, y + 6]]})
    height = max(rows * ROW + 4, (columns * COLUMN + 4) * 16 / 9)
    return {
        "format": 1,
        "name": f"Scaling: {count} of each",
        "view": {"center": [0, 0], "height": round(height, 3)},
        "units": units,
        "toilets": toilets,
        "enemies": enemies,
        "cars": cars,
        "bees": bees,
        "solution": solution,
    }


def dump(document):
    """One key a line, and one list entry a line."""
    lines = []
    for key, value in document.items():
        if isinstance(value, list):
            entries = ",\n".join("    " + json.dumps(entry) for entry in value)
            lines.append(f'  "{key}": [\n{entries}\n  ]')
        else:
            lines.append(f"  {json.dumps(key)}: {json.dumps(value)}")
    return "{\n" + ",\n".join(lines) + "\n}\n"


def main():
    here = Path(__file__).resolve().parent
    for count in (1, 4, 16, 64):
        (here / f"scale-{count}.json").write_text(dump(level(count)))


if __name__ == "__main__":
    main()
