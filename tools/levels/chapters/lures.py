"""Lures: a monster chases the first one it sees."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Lures"
LEVELS = [
    level('Decoy',
          'A slow monster guards her door; he walks by first, is seen, and leads it away.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('M', 't', -3.15), loo('F', 't', 1.05)),
          walls=wall_row(0.5, [(-3.15, 1.6), (1.05, 1.6)]),
          enemies=[enemy(1.05, 2.2, 2.0, 1.4)],
          tip='A monster chases the first one it sees: send someone to lead it away.'),
]
