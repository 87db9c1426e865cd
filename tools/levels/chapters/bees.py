"""Bees: they fly to and fro all the time."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Bees"
LEVELS = [
    level('Busy bee',
          'Through the door, then across the bee\'s flight: pass behind it.',
          layout=room(sit('F', 'b', 1.05), loo('F', 't', -1.05)),
          walls=wall_row(-2.2, [(-3.0, 1.6)]),
          bees=[bee((-3.85, 0.8), (3.85, 0.8), 1.6)],
          tip='Bees fly to and fro without stopping: pass where the bee is not.'),
    # --- explored ---
    level('Hive and seek',
          'One character, one bee.',
          layout=room(sit('F', 'b', 3.15), loo('U', 't', -3.15, 'T')),
          walls=wall_row(-2.0, [(0.7, 1.7)]),
          bees=[bee((3.85, 2.5), (-3.85, 2.5), 1.8)]),  # doors+bees1-apart#6
    level('Bee line',
          'One character, one bee.',
          layout=room(sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-3.1, [(-2.0, 1.3), (-0.7, 1.6)]),
          bees=[bee((3.85, 1.4), (-3.85, 1.4), 2.1)]),  # doors+bees1-apart#7
    level('Wait for it',
          'One character, one bee.',
          layout=room(sit('F', 'b', -1.05), loo('F', 't', -1.05, 'C')),
          walls=wall_row(-3.1, [(2.0, 1.4)]),
          bees=[bee((-3.85, 1.2), (3.85, 1.2), 1.2)]),  # doors+bees1-apart#3
    level('Honey door',
          'One character, two bees.',
          layout=room(sit('M', 'b', -3.15), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-1.4, [(-0.7, 1.5), (2.0, 1.3)]),
          bees=[bee((-3.85, 1.4), (3.85, 1.4), 1.5), bee((-3.85, 2.7), (3.85, 2.7), 1.6)]),  # doors+bees1-apart#2
    level('Flight path',
          'One character, one bee.',
          layout=room(sit('M', 'l', -5.3), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-1.8, [(-0.7, 1.4), (0.7, 1.4)]),
          bees=[bee((-3.85, 2.8), (3.85, 2.8), 1.7)]),  # doors+bees1-apart#5
    level('Pollen count',
          'Two characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'l', -3.3), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          bees=[bee((3.85, 0.6), (-3.85, 0.6), 2.1)]),  # bees2#0
    level('Two flights',
          'One character, two bees.',
          layout=room(sit('F', 'b', 1.05), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-2.6, [(-0.7, 1.8)]),
          bees=[bee((3.85, 1.5), (-3.85, 1.5), 1.4), bee((-3.85, 2.8), (3.85, 2.8), 1.5)]),  # doors+bees1-apart#1
    level('Swarm of two',
          'Two characters, two bees; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'l', -3.3), loo('U', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          bees=[bee((-3.85, -0.8), (3.85, -0.8), 1.3), bee((3.85, 0.5), (-3.85, 0.5), 1.1)]),  # bees2#4
    level('Waggle dance',
          'Two characters, two bees; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'l', -3.3), loo('U', 't', -1.05, 'C'), loo('F', 't', 1.05, 'T')),
          bees=[bee((-3.85, -0.3), (3.85, -0.3), 1.5), bee((-3.85, 1.0), (3.85, 1.0), 2.0)]),  # bees2#3
    level('Drone',
          'Two characters, two bees; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 'r', 2.6, 'C'), loo('F', 'l', 4.8, 'T')),
          bees=[bee((3.85, -1.3), (-3.85, -1.3), 1.3), bee((-3.85, 0.0), (3.85, 0.0), 1.2)]),  # bees2#1
    level("Queen's guard",
          'Three characters, two bees; their ways must cross.',
          layout=room(sit('F', 'l', -5.3), sit('F', 'b', -1.05), sit('M', 'b', 1.05), loo('F', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          bees=[bee((-3.85, -0.8), (3.85, -0.8), 1.2), bee((3.85, 0.5), (-3.85, 0.5), 2.1)]),  # bees3#3
    level('Sting operation',
          'Two characters, two bees; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', 3.15), loo('M', 't', 3.15, 'C'), loo('F', 't', 1.05, 'T')),
          bees=[bee((3.85, -1.0), (-3.85, -1.0), 1.7), bee((-3.85, 0.30000000000000004), (3.85, 0.30000000000000004), 1.4)]),  # bees2#6
    level('Bee at the door',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('F', 'r', -3.3), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 'r', 4.8, 'T')),
          bees=[bee((-3.85, 0.0), (3.85, 0.0), 1.1)]),  # bees3#1
    level('Honeycomb',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('M', 'l', -5.3), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', -3.15, 'C')),
          bees=[bee((3.85, -0.3), (-3.85, -0.3), 1.3)]),  # bees3#6
    level('Buzz past',
          'Two characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'l', -3.3), loo('F', 'r', 4.8, 'T'), loo('M', 't', 1.05, 'T')),
          bees=[bee((3.85, -1.1), (-3.85, -1.1), 2.0)]),  # bees2#7
    level('Bumble',
          'Two characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', 0.95), sit('F', 'l', -3.3), loo('M', 't', -3.15, 'C'), loo('F', 'r', 2.6, 'C')),
          bees=[bee((-3.85, 0.2), (3.85, 0.2), 1.5)]),  # bees2#5
    level('Nectar run',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'l', -5.3), sit('M', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          bees=[bee((3.85, -0.1), (-3.85, -0.1), 1.7)]),  # bees3#8
    level('Three and a bee',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), sit('F', 'l', -5.3), loo('M', 'r', 4.8, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', 1.05, 'T')),
          bees=[bee((-3.85, -1.0), (3.85, -1.0), 2.1)]),  # bees3#2
    level('Behind the bee',
          'Two characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -5.3), loo('U', 'l', 4.8, 'T'), loo('M', 'r', 4.8, 'C')),
          bees=[bee((-3.85, 1.0), (3.85, 1.0), 1.2)]),  # bees2#2
    level('Meadow',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', 3.15), sit('M', 'b', -3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          bees=[bee((3.85, 0.9), (-3.85, 0.9), 1.1)]),  # bees3#9
    level('Bee in the doorway',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', -1.05), sit('M', 'b', 3.15), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C'), loo('F', 'r', 4.8, 'T')),
          walls=wall_row(-2.4, [(-0.7, 1.8)]),
          bees=[bee((3.85, 2.5), (-3.85, 2.5), 2.1)]),  # doors+bees3#3
    level('Busy hall',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -1.05), sit('M', 'l', -5.3), loo('F', 't', -3.15, 'T'), loo('F', 't', 1.05, 'C'), loo('M', 't', 3.15, 'T')),
          bees=[bee((-3.85, 0.3), (3.85, 0.3), 1.9)]),  # bees3#0
    level('Beeswax',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('M', 'b', -1.05), sit('F', 'l', -5.3), loo('M', 't', -3.15, 'C'), loo('F', 't', 1.05, 'C'), loo('M', 't', 3.15, 'T')),
          bees=[bee((3.85, 0.2), (-3.85, 0.2), 1.5)]),  # bees3#4
    level('Hum and haw',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', 1.05), sit('F', 'b', -3.15), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 'l', 2.6, 'T')),
          bees=[bee((-3.85, -1.0), (3.85, -1.0), 1.6)]),  # bees3#5
    # --- end ---
]
