"""Monsters: they wake when someone steps into their ring and chase them."""

from catalog_parts import F, M, T, enemy, level, wall_row
from rooms import loo, room, sit

TITLE = "Monsters"
LEVELS = [
    level('Let it sleep',
          'A fast monster sleeps in a door: stay out of its ring and take the other door.',
          units=[M(1.5, -6)],
          toilets=[T(1.5, 6, 'M')],
          walls=wall_row(0, [(1.5, 1.6), (-3.0, 1.6)]),
          enemies=[enemy(1.5, 0, 1.6, 6)],
          tip='A monster wakes when anyone steps into its ring, and runs at them.'),
    level('Slowpoke',
          'A slow monster sees the only door: walk a long line, walk fast, and outrun it.',
          units=[F(-2.5, -6)],
          toilets=[T(2.5, 6, 'F')],
          walls=wall_row(0, [(0, 1.6)]),
          enemies=[enemy(0, -1.8, 2.6, 1.2)],
          tip='Slow monsters can be outrun: a longer line walks faster.'),
]
