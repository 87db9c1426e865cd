"""Cars: they drive all the time, even while the lines are drawn."""

from catalog_parts import F, M, T, car, level, wall_row
from rooms import loo, room, sit

TITLE = "Cars"
LEVELS = [
    level('Crosswalk',
          'Through the door, then over the road: the car never stops, so cross when it has gone by.',
          units=[M(-1.5, -6)],
          toilets=[T(1.5, 6, 'M')],
          walls=wall_row(-2.2, [(3.0, 1.6)]),
          cars=[car((-6, 0.6), (6, 0.6), 3)],
          tip='Cars drive all the time, even while you draw: cross the road when it is clear.'),
]
