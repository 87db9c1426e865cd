"""Bees: they fly to and fro all the time."""

from catalog_parts import F, M, T, bee, level, wall_row
from rooms import loo, room, sit

TITLE = "Bees"
LEVELS = [
    level('Busy bee',
          'Through the door, then across the bee\'s flight: pass behind it.',
          units=[F(1.5, -6)],
          toilets=[T(-1.5, 6, 'F')],
          walls=wall_row(-2.2, [(-3.0, 1.6)]),
          bees=[bee((-3.9, 0.8), (3.9, 0.8), 1.6)],
          tip='Bees fly to and fro without stopping: pass where the bee is not.'),
]
