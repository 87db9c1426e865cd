#!/usr/bin/env python3
"""Tests of lint.py's rules on small made-up levels; the rules that play the game run the binary
named by $LOOLINES (or the newest build)."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import levelkit  # noqa: E402
import lint  # noqa: E402


def level(**extra):
    base = {"format": 1, "units": [{"at": [0, -6], "gender": "Male"}],
            "toilets": [{"at": [0, 6], "gender": "Male", "type": "Toilet"}],
            "solution": [{"unit": 0, "line": [[0, -6], [2, 0], [0, 6]]}]}
    base.update(extra)
    return base


def gate(color):
    return {"color": color, "lever": [-3, -3], "at": [0, 3], "size": [3, 0.4]}


class Rules(unittest.TestCase):
    def test_two_gate_groups_need_both_looks(self):
        cases = [([], 0), (["red"], 0), (["blue", "red"], 0), (["green", "blue"], 0),
                 (["red", "yellow"], 1), (["blue", "blue"], 1), (["blue", "red", "green"], 1)]
        for colors, faults in cases:
            with self.subTest(colors=colors):
                self.assertEqual(len(lint.gate_look_faults(level(gates=[gate(c) for c in colors]))), faults)

    def test_lines_stay_in_the_field(self):
        self.assertEqual(lint.design_area_faults(level()), [])
        wide = level(solution=[{"unit": 0, "line": [[0, -6], [4.6, 0], [0, 6]]}])
        self.assertEqual(len(lint.design_area_faults(wide)), 1)
        # A view twice as high has a field twice as wide, about its own centre.
        self.assertEqual(lint.design_area_faults(dict(wide, view={"center": [0, 0], "height": 32})), [])
        moved = dict(wide, view={"center": [5, 0], "height": 16})
        self.assertEqual(len(lint.design_area_faults(moved)), 1)

    def test_contents_keep_inside_the_field(self):
        # Walls, fences and rocks may run up to the field's edge (to close the way along it), not past it.
        cases = [({}, [4.0, 0], 0), ({}, [4.3, 0], 0), ({}, [4.6, 0], 1), ({"height": 32}, [8.8, 0], 0), ({"height": 32}, [9.0, 0], 1),
                 ({"center": [10, 0]}, [13.9, 0], 0), ({"center": [10, 0]}, [4.0, 0], 1)]
        for view, at, found in cases:
            with self.subTest(view=view, at=at):
                rocky = level(view=view, rocks=[{"at": at, "size": [0.4, 0.4]}],
                              units=[{"at": [view.get("center", [0, 0])[0], -6], "gender": "Male"}])
                self.assertEqual(len([f for f in lint.faults(rocky, False) if f.startswith("rock")]), found)

    def test_guides_follow_the_lines_and_name_their_characters(self):
        route = [[0, -6], [2, 0], [0, 6]]
        cases = [([{"unit": 0, "route": route}], 0), ([{"color": "red", "route": route}], 0),
                 ([{"unit": 1, "route": route}], 1), ([{"color": "blue", "route": route}], 1),
                 ([{"unit": 0, "route": [[0, -6], [0, 6]]}], 1)]
        for guides, found in cases:
            with self.subTest(guides=guides):
                faults = [f for f in lint.faults(level(guides=guides), False) if f.startswith("guide")]
                self.assertEqual(len(faults), found, faults)

    def test_timing_needs_a_quarter_of_the_moments(self):
        self.assertEqual(lint.timing_faults(None), [])
        self.assertEqual(lint.timing_faults((10, 40)), [])
        self.assertEqual(len(lint.timing_faults((9, 40))), 1)
        self.assertEqual(len(lint.timing_faults("FAIL x.json: lost")), 1)


class WithTheGame(unittest.TestCase):
    def setUp(self):
        self.loolines = levelkit.find_loolines()
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name, content):
        path = Path(self.folder.name) / name
        path.write_text(json.dumps(content))
        return path

    def test_another_levels_lines_that_win_are_found(self):
        wall = {"walls": [{"at": [0, 0], "size": [2, 0.4]}]}
        first = self.write("a.json", level(**wall))
        # b adds a rock on the left: a's lines (right of the wall) still win it, c's (left) do not.
        second = self.write("b.json", level(**wall, rocks=[{"at": [-2, 0], "size": [1, 1]}]))
        # c has its rock where a's and b's lines pass.
        blocked = self.write("c.json", level(rocks=[{"at": [2, 0], "size": [1, 1]}],
                                             solution=[{"unit": 0, "line": [[0, -6], [-2, 0], [0, 6]]}]))
        levels = [(p, json.loads(p.read_text())) for p in (first, second, blocked)]
        self.assertEqual(lint.same_lines_faults(self.loolines, second, levels[1][1], levels), ["won by the lines of a.json"])
        self.assertEqual(lint.same_lines_faults(self.loolines, blocked, levels[2][1], levels), [])

    def test_fairness_figures_come_from_check(self):
        bee = self.write("bee.json", level(bees=[{"at": [-4, 5], "to": [-4, 3], "duration": 1}]))
        plain = self.write("plain.json", level())
        figures = lint.fairness_figures(self.loolines, [bee, plain])
        self.assertEqual(figures, {"bee.json": (40, 40), "plain.json": None})


if __name__ == "__main__":
    unittest.main()
