"""The shipped levels, chapter by chapter in playing order: what stands where, optionally a
sketch of the solution (make_levels.py writes the files, asking the solver where there is no
sketch; tune.py refines the stored solution), the one-line lesson for docs/levels.md and, for
the level that brings in a new rule, its tip. Each rule comes alone before it is combined.
"""

from chapters import bees, cars, crowds, fences, first_steps, gates, grand_tour, guards, lures, monsters, rocks, traffic

ORDER = (first_steps, fences, rocks, cars, bees, monsters, gates, lures, crowds, traffic, guards, grand_tour)
CHAPTERS = [{"title": module.TITLE, "levels": module.LEVELS} for module in ORDER]
LEVELS = [entry for chapter in CHAPTERS for entry in chapter["levels"]]
