"""Fences: they stop lines like walls, but brushing them is safe."""

from catalog_parts import F, M, T, fence, fence_row, level, wall, wall_row
from rooms import loo, room, sit

TITLE = "Fences"
LEVELS = [
    level('Tight squeeze',
          'A gap in the fence narrower than a walker: the line fits, and brushing a fence is safe.',
          units=[M(2.5, -5.5)],
          toilets=[T(-2.5, 5.5, 'M')],
          blockers=fence_row(0, [(-0.4, 0.5)]),
          tip='Green fences only stop lines: brushing past them is safe, unlike brick walls.'),
    level('Fence or wall',
          'A wall and a fence side by side with one gap between them: keep to the fence side.',
          units=[F(-2.2, -6)],
          toilets=[T(2.2, 6, 'F')],
          walls=[wall(-2.15, 0.5, 4.7, 0.4)],
          blockers=[fence(2.75, 0.5, 3.5, 0.4)]),
]
