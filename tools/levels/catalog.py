"""The shipped levels, chapter by chapter in playing order: what stands where, optionally a
sketch of the solution (make_levels.py writes the files, asking the solver where there is no
sketch; tune.py refines the stored solution), the one-line lesson for docs/levels.md and, for
the level that brings in a new rule, its tip. Each rule comes alone before it is combined.
"""

from chapters import first_steps

CHAPTERS = [{"title": module.TITLE, "levels": module.LEVELS} for module in (first_steps,)]
LEVELS = [entry for chapter in CHAPTERS for entry in chapter["levels"]]
