#!/usr/bin/env python3
"""Tests of the designer's tools that the shipped levels' checks rely on: the crossing check on
a room whose ways must cross and one whose ways need not (played by the binary named by
$LOOLINES, or the newest build), the difficulty figures read from `loolines check` and whether a
chapter rises, and the sorting of a chapter's explored levels."""

import json
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))

import crossing_check  # noqa: E402
import difficulty  # noqa: E402
import levelkit  # noqa: E402
import sort_chapters  # noqa: E402
from catalog_parts import guides_for, level, wall_row  # noqa: E402
from rooms import loo, room, sit  # noqa: E402


class CrossingCheck(unittest.TestCase):
    def setUp(self):
        self.loolines = levelkit.find_loolines()
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def solved(self, name, layout, lines):
        """A level file of `layout` with a door in the middle and the given solution lines."""
        data = level(name, "", layout=layout, walls=wall_row(0, [(0, 2.4)]))["data"]
        data["solution"] = [{"unit": u, "line": line} for u, line in enumerate(lines)]
        data["guides"] = guides_for(data["solution"])
        path = Path(self.folder.name) / f"{name}.json"
        path.write_text(json.dumps(data))
        return path

    def test_the_solver_held_apart_wins_only_where_the_ways_need_not_cross(self):
        swapped = self.solved("swapped", room(sit("M", "b", -3.15), sit("F", "b", 3.15), loo("F", "t", -3.15), loo("M", "t", 3.15)),
                              [[[-3.15, -6.85], [-0.4, 0], [3.15, 6.6]], [[3.15, -6.85], [0.4, 0], [-3.15, 6.6]]])
        in_order = self.solved("in-order", room(sit("M", "b", -3.15), sit("F", "b", 3.15), loo("M", "t", -3.15), loo("F", "t", 3.15)),
                               [[[-3.15, -6.85], [-0.5, 0], [-3.15, 6.6]], [[3.15, -6.85], [0.5, 0], [3.15, 6.6]]])
        verdicts = crossing_check.solver_verdicts(self.loolines, [swapped, in_order], 10, 2)
        self.assertEqual(verdicts["swapped.json"], "complete")
        self.assertEqual(verdicts["in-order.json"], "won without a crossing")


class Replays(unittest.TestCase):
    def test_each_next_line_is_pressed_a_quarter_second_after_the_release_as_check_does(self):
        # This first line ends its drag on a frame whose time, rounded, would fall a hair after
        # the frame boundary and so press the next line a frame late.
        first = [[-3.15, -6.85], [-3.08, -4.93], [1.75, 2.35], [3.2, 6.3], [3.15, 6.6]]
        actions, _ = levelkit.drag_actions([first, [[3.15, -6.85], [1.05, 6.6]]])
        release = levelkit.press_frame(actions[0]["at"]) + levelkit.release_offset(first)
        self.assertEqual(levelkit.press_frame(actions[1]["at"]), release + 15)


class Difficulty(unittest.TestCase):
    def test_figures_are_read_from_checks_ok_lines(self):
        report = "\n".join(["ok   001.json (First flush) timing untimed, room 1.00, difficulty 0/40 lost",
                            "ok   002.json (Two) timing 12/40 won, room 0.09, difficulty 31/40 lost",
                            "FAIL 003.json: lost: WasCollision unit 0", "ok   004.json (Old) timing untimed, room 0.2",
                            "2 passed, 1 failed"])
        self.assertEqual(difficulty.figures(report), {"001.json": 0.0, "002.json": 31 / 40})
        self.assertEqual(sort_chapters.measured(report), {"001.json": (0.0, 1.0), "002.json": (31 / 40, 0.09)})

    def test_levels_that_lose_every_counted_line_set_go_on_by_where_the_first_win_came(self):
        scores = [levelkit.difficulty_score(f"difficulty {text}") for text in
                  ("39/40 lost", "40/40 lost, first win at 41", "40/40 lost, first win at 102", "40/40 lost, none won of 400")]
        self.assertEqual(scores, sorted(scores))
        self.assertEqual(len(set(scores)), 4)
        self.assertAlmostEqual(scores[-1], 2.0)
        self.assertIsNone(levelkit.difficulty_score("timing untimed, room 0.2"))

    def test_a_chapter_rises_when_its_best_fit_slopes_up(self):
        self.assertGreater(difficulty.fit([0.1, 0.3, 0.2, 0.6])[0], 0)
        self.assertLess(difficulty.fit([0.9, 0.3, 0.5, 0.1])[0], 0)
        self.assertEqual(difficulty.fit([0.5]), (0.0, 0.5))


class SortChapters(unittest.TestCase):
    def test_only_the_explored_blocks_are_sorted(self):
        text = "\n".join(["LEVELS = [", "    level('Intro',", "          'x'),", "    # --- explored ---",
                          "    level('Hard',", "          'x'),  # a#1", "    level('Easy',", "          'x'),  # a#2",
                          "    # --- end ---", "    level('Second intro'),", "    # --- slow: explored ---",
                          "    level('Late'),", "    level('Early'),", "    # --- slow: end ---", "]"]) + "\n"
        self.assertEqual(sort_chapters.explored_positions(text), [1, 2, 4, 5])
        resorted = sort_chapters.sorted_module(text, [(0.9, 2, 0), (0.1, 2, 0), (0.5, 3, 0), (0.5, 2, -0.1)])
        names = [line.split("'")[1] for line in resorted.splitlines() if line.startswith("    level(")]
        self.assertEqual(names, ["Intro", "Easy", "Hard", "Second intro", "Early", "Late"])


if __name__ == "__main__":
    unittest.main()
