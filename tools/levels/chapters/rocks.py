"""Rocks: lines pass over them, walkers blow up on them."""

from catalog_parts import F, M, T, level, rock
from rooms import loo, room, sit

TITLE = "Rocks"
LEVELS = [
    level('Rocky road',
          'A row of rocks with one gap: the line may cross a rock, the walker may not.',
          units=[M(1.5, -6)],
          toilets=[T(1.5, 6, 'M')],
          rocks=[rock(-2.6, 0, 3.8, 1.1), rock(2.5, 0, 4.0, 1.1, 0)],
          tip='Lines pass over rocks, but walking into one hurts.'),
]
