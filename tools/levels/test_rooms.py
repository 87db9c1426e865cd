#!/usr/bin/env python3
"""Tests of the rooms of booths: which ways must cross, and the lines-cross test the crossing
check and the designer's bench share."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import design  # noqa: E402
import rooms  # noqa: E402
from rooms import loo, room, sit  # noqa: E402


class MustCross(unittest.TestCase):
    def test_ways_whose_ends_alternate_round_the_room_must_cross(self):
        cases = [
            # swapped toilets above two booths: the ways must cross
            ("swapped", room(sit("M", "b", -1.05), sit("F", "b", 1.05), loo("F", "t", -1.05), loo("M", "t", 1.05)), True),
            # the same order above and below: side by side
            ("in order", room(sit("M", "b", -1.05), sit("F", "b", 1.05), loo("M", "t", -1.05), loo("F", "t", 1.05)), False),
            # a toilet for anyone lets them choose the order that does not cross
            ("choice", room(sit("M", "b", -1.05), sit("F", "b", 1.05), loo("U", "t", -1.05), loo("U", "t", 1.05)), False),
            # round the corner: bottom, right side, top, left side
            ("corner", room(sit("M", "l", -3.3), sit("F", "b", 1.05), loo("M", "r", 2.6), loo("F", "t", 1.05)), True),
            # one character in the open can go round anyone: nothing is forced
            ("in the open", room(rooms.stand("M", -1, -5), sit("F", "b", 1.05), loo("F", "t", -1.05), loo("M", "t", 1.05)), False),
        ]
        for name, level, expected in cases:
            with self.subTest(name):
                self.assertEqual(rooms.must_cross(level), expected)

    def test_a_booth_is_known_by_its_walls(self):
        level = room(sit("M", "b", -1.05), loo("M", "r", 2.6))
        self.assertEqual(rooms.booth_opening(level, level["units"][0]["at"]), "up")
        self.assertEqual(rooms.booth_opening(level, level["toilets"][0]["at"]), "left")
        self.assertIsNone(rooms.booth_opening(level, [0, 0]))


class LinesCross(unittest.TestCase):
    def test_touching_counts_as_crossing(self):
        cases = [
            ("apart", [[0, 0], [1, 0]], [[0, 1], [1, 1]], False),
            ("across", [[0, 0], [1, 1]], [[0, 1], [1, 0]], True),
            ("through a shared point", [[0, 0], [1, 1], [2, 0]], [[0, 2], [1, 1], [2, 2]], True),
            ("end on the other line", [[0, 0], [2, 0]], [[1, 1], [1, 0]], True),
            ("overlapping along a stretch", [[0, 0], [2, 0]], [[1, 0], [3, 0]], True),
            ("in line but apart", [[0, 0], [1, 0]], [[2, 0], [3, 0]], False),
        ]
        for name, a, b, expected in cases:
            with self.subTest(name):
                self.assertEqual(design.lines_cross(a, b), expected)
                self.assertEqual(design.lines_cross(b, a), expected)


if __name__ == "__main__":
    unittest.main()
