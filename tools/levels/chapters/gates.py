"""Gates and their levers."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Gates"
LEVELS = [
    level('Pull the lever',
          'The toilet is behind a gate: walk over the lever on the way.',
          layout=room(sit('M', 'b', 1.05), loo('M', 't', 1.05)),
          walls=wall_row(-1.5, [(-2.5, 1.6)]),
          gates=[gated('red', (-2.5, -3.5), 't', 1.05)],
          tip='A closed gate hurts: walk over its lever first to open it.'),
]
