"""The level designer's bench: a level made in memory is written to a scratch folder, solved by
`loolines solve`, measured by `loolines check` and tried with the shortcuts a level must not
allow (straight lines; lines round the inside of the field's sides). explore.py and
make_levels.py build on it.

Python 3, standard library only.
"""

import itertools
import json
import math
import re
import subprocess
import tempfile
from pathlib import Path

import catalog_parts
import levelkit
import rooms
import straight_check
import timing_check
from levelfile import file_text, rounded

FIELD_HALF = (4.5, 8.0)  # the 9 x 16 field about the view's centre
SIDE_X = 4.3             # just inside the field's side, where a line round the side runs
DOORSTEP = 1.3          # how far in front of a booth a line round the side turns
SIDE_MOMENTS = 4         # release moments over a cycle at which the round routes are tried


class Bench:
    """A scratch folder for trial levels, removed with the bench."""

    def __init__(self, loolines=None):
        self.loolines = levelkit.find_loolines(loolines)
        self._folder = tempfile.TemporaryDirectory(prefix="loolines-design-")
        self._count = 0

    def close(self):
        self._folder.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()

    def write(self, data, name=None):
        self._count += 1
        path = Path(self._folder.name) / (name or f"trial-{self._count:04d}.json")
        path.write_text(file_text(rounded(data)))
        return path

    def sheet(self, paths, output, columns=6):
        index = Path(self._folder.name) / "index.json"
        index.write_text(json.dumps({"levels": [Path(p).name for p in paths]}))
        subprocess.run([self.loolines, "sheet", str(index), "--output", str(output), "--columns", str(columns)],
                       check=True, capture_output=True)

    def solve(self, path, seconds=6.0, threads=4):
        """(solution or None, the solver's report line)."""
        done = subprocess.run([self.loolines, "solve", str(path), "--fair", "--seconds", f"{seconds:g}", "--threads", str(threads)],
                              capture_output=True, text=True)
        report = done.stderr.strip().splitlines()[-1] if done.stderr.strip() else ""
        if done.returncode == 2:
            raise SystemExit(f"loolines solve refused {path}: {report}")
        if done.returncode != 0:
            return None, report
        return json.loads(done.stdout.split(":", 1)[1]), report

    def check(self, path):
        """(won, timing share or None when untimed, room, the whole `check` line)."""
        done = subprocess.run([self.loolines, "check", str(path)], capture_output=True, text=True)
        line = next((l for l in done.stdout.splitlines() if l.startswith(("ok", "FAIL"))), done.stdout.strip())
        timed = re.search(r"timing (\d+)/(\d+) won", line)
        room = re.search(r"room ([0-9.]+)", line)
        share = int(timed.group(1)) / int(timed.group(2)) if timed else None
        return line.startswith("ok"), share, float(room.group(1)) if room else 0.0, line

    def won_straight(self, path, level):
        offending, verdict = straight_check.straight_verdict(self.loolines, Path(path), level)
        return offending, verdict

    def won_round_the_side(self, path, level):
        """How a route round the side wins the level, or None: `loolines sides` (what CTest runs),
        then, for characters and toilets in booths, out of the booth's opening first."""
        done = subprocess.run([self.loolines, "sides", str(path)], capture_output=True, text=True)
        failed = next((l for l in done.stdout.splitlines() if l.startswith("FAIL")), None)
        if failed:
            return failed.split(": ", 1)[-1][:120]
        if not any(rooms.in_booth(level, p) for p in [u["at"] for u in level["units"]] + [t["at"] for t in level["toilets"]]):
            return None
        for sides in itertools.product((-1, 1), repeat=len(level["solution"])):
            lines = [side_route(level, entry, side) for entry, side in zip(level["solution"], sides)]
            for delay in release_delays(level):
                actions, _ = levelkit.drag_actions(lines, start=levelkit.FIRST_DRAG + delay)
                if levelkit.run_sim(self.loolines, path, actions)[0] == "complete":
                    return f"out of the booths, round the sides {sides}"
        return None


def side_route(level, entry, side):
    """Out of the character's booth (if it stands in one), sideways to just inside a side of the
    field, along it, and into the toilet that the stored line ends on through its opening."""
    start = level["units"][entry["unit"]]["at"]
    end = entry["line"][-1]
    x = side * SIDE_X + level.get("view", {}).get("center", [0, 0])[0]
    out, into = doorstep(level, start), doorstep(level, end)
    return [list(start)] + out + [[x, (out or [start])[-1][1]], [x, (into or [end])[0][1]]] + into + [list(end)]


def doorstep(level, point):
    """Just outside the opening of the booth round `point`: [] when it stands in none."""
    opening = rooms.booth_opening(level, point)
    if not opening:
        return []
    dx, dy = catalog_parts.OPENINGS[opening]
    return [[point[0] + dx * DOORSTEP, point[1] + dy * DOORSTEP]]


def release_delays(level):
    cycle = timing_check.cycle_seconds(level)
    return [cycle * k / SIDE_MOMENTS for k in range(SIDE_MOMENTS)] if cycle else [0.0]


def lines_cross(a, b):
    """Whether two polylines meet anywhere (touching counts: the ways swap sides there too)."""
    return any(_segments_meet(p, q, r, s) for p, q in zip(a, a[1:]) for r, s in zip(b, b[1:]))


def _segments_meet(p, q, r, s, eps=1e-9):
    def orient(a, b, c):
        value = (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
        return 0 if abs(value) < eps else (1 if value > 0 else -1)

    def within(a, b, c):  # c on the segment a-b, given the three are in line
        return min(a[0], b[0]) - eps <= c[0] <= max(a[0], b[0]) + eps and min(a[1], b[1]) - eps <= c[1] <= max(a[1], b[1]) + eps

    d1, d2, d3, d4 = orient(r, s, p), orient(r, s, q), orient(p, q, r), orient(p, q, s)
    if d1 != d2 and d3 != d4:
        return True
    return ((d1 == 0 and within(r, s, p)) or (d2 == 0 and within(r, s, q)) or
            (d3 == 0 and within(p, q, r)) or (d4 == 0 and within(p, q, s)))


def crossing_pairs(solution):
    lines = [entry["line"] for entry in solution]
    return [(i, j) for i, j in itertools.combinations(range(len(lines)), 2) if lines_cross(lines[i], lines[j])]


def inside_field(level):
    centre = level.get("view", {}).get("center", [0, 0])
    points = [p for entry in level.get("solution", []) for p in entry["line"]]
    return all(abs(p[0] - centre[0]) <= FIELD_HALF[0] and abs(p[1] - centre[1]) <= FIELD_HALF[1] for p in points)


def attempts(report):
    """The solver's effort from its report line, a stand-in for difficulty until `check` has one."""
    found = re.search(r"\((\d+) attempts", report)
    return int(found.group(1)) if found else 0


def distance(a, b):
    return math.dist(a, b)
