"""Crowds: four and five characters in the rooms of walls, fences and rocks."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Crowds"
LEVELS = [
    # --- explored ---
    level('Stampede',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'l', -5.3), sit('M', 'b', -1.05), sit('M', 'b', 1.05), sit('M', 'r', -3.3), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 'r', 2.6, 'T')),
          walls=wall_row(0.9, [(0.1, 3.2)])),  # wings4#6
    level('Five a side',
          'Five characters; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('F', 'b', -1.05), sit('M', 'b', 1.05), sit('F', 'b', -3.15), sit('F', 'b', 3.15), loo('F', 't', 3.15, 'C'), loo('M', 'l', 2.6, 'T'), loo('F', 't', -1.05, 'C'), loo('F', 't', 1.05, 'T'), loo('U', 't', -3.15, 'T'))),  # plain5#5
    level('Quarry workers',
          'Four characters, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('F', 'l', -3.3), sit('F', 'b', -1.05), loo('F', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T'), loo('U', 't', 3.15, 'T'), loo('M', 'l', 4.8, 'T')),
          rocks=[rock(-3.0, 1.4, 3.0, 0.9), rock(1.3, 1.4, 2.4, 1.0)]),  # rocks4#1
    level('High five',
          'Five characters; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), sit('F', 'b', 1.05), sit('M', 'l', -3.3), sit('M', 'b', 3.15), loo('M', 't', 3.15, 'C'), loo('F', 't', -1.05, 'C'), loo('M', 't', 1.05, 'T'), loo('M', 'l', 2.6, 'C'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-0.9, [(-0.7, 3.5)])),  # wings5#3
    level('Foursome',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('U', 't', 1.05, 'C'), loo('F', 't', 3.15, 'C'), loo('M', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(0.9, [(0.7, 4.1)])),  # wings4#0
    level('Queue jump',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'r', -3.3), loo('M', 't', -3.15, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(0.6, [(-0.6, 3.8)])),  # wings4#3
    level('Village fete',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'C'), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', 3.15, 'C')),
          blockers=fence_row(1.0, [(2.0, 0.8)])),  # fences4#0
    level('Crowd control',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T')),
          blockers=fence_row(-2.3, [(-2.0, 1.0)]),
          walls=wall_row(1.3, [(-3.3, 1.3), (-2.0, 1.8)])),  # fences+doors4#5
    level('Mountain pass',
          'Four characters, two rocks; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', 1.05), sit('F', 'b', -3.15), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          rocks=[rock(-3.0, -2.0, 3.0, 0.8), rock(1.3, -2.0, 2.4, 1.2)],
          walls=wall_row(1.3, [(0.7, 1.4), (2.0, 1.7)])),  # rocks+doors4#3
    level('Musical chairs',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'r', -3.3), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('F', 'l', 4.8, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(-0.0, [(0.5, 3.8)])),  # wings4#4
    level('Rock concert',
          'Four characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 1.05), sit('M', 'b', -3.15), sit('M', 'r', -5.3), loo('U', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 'r', 2.6, 'T')),
          rocks=[rock(-1.4, 0.7, 2.4, 0.8), rock(1.0, 0.7, 2.4, 1.0), rock(3.3, 0.7, 2.4, 1.1)]),  # rocks4#6
    level('Cave party',
          'Four characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'b', 3.15), loo('M', 't', 1.05, 'C'), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', -3.15, 'C')),
          rocks=[rock(-3.7, -1.7, 1.6, 0.9), rock(-0.6, -1.7, 1.1, 1.1), rock(3.0, -1.7, 3.0, 1.0)],
          walls=wall_row(2.4, [(0.7, 1.7)])),  # rocks+doors4#1
    level('Market day',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('F', 'b', 1.05), sit('F', 'b', -3.15), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T')),
          blockers=fence_row(-1.6, [(-2.0, 1.2)]),
          walls=wall_row(1.5, [(-2.0, 1.5)])),  # fences+doors4#2
    level('Landslip',
          'Four characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -3.15), sit('M', 'l', -3.3), sit('M', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T'), loo('F', 't', -3.15, 'C')),
          rocks=[rock(-3.4, 0.9, 2.2, 1.1), rock(-1.2, 0.9, 2.2, 0.8), rock(3.0, 0.9, 3.0, 1.0)]),  # rocks4#2
    level('Four doors',
          'Four characters; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', -1.05), sit('F', 'b', 1.05), sit('F', 'b', -3.15), loo('U', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 'l', 2.6, 'C'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(-1.1, [(-3.3, 1.4), (0.7, 1.8)])),  # doors4#8
    level('Interval',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), sit('M', 'b', 3.15), sit('M', 'b', -3.15), loo('U', 't', 3.15, 'C'), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T')),
          blockers=fence_row(-2.0, [(-2.0, 0.9), (0.7, 1.4)]),
          walls=wall_row(2.0, [(2.0, 1.4)])),  # fences+doors4#8
    level('Rush for the door',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('F', 'r', -3.3), loo('F', 't', 1.05, 'T'), loo('F', 'r', 2.6, 'C'), loo('M', 't', 3.15, 'C'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-0.3, [(-3.3, 1.4), (-2.0, 1.8)])),  # doors4#9
    level('Busy doors',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'r', -3.3), loo('M', 't', -3.15, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(0.6, [(3.3, 1.6)])),  # doors4#5
    level('Sheepdog trial',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'l', -3.3), sit('F', 'r', -3.3), sit('F', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'C')),
          blockers=fence_row(1.1, [(-3.3, 0.8)])),  # fences4#5
    level('Garden party',
          'Four characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('F', 'r', -3.3), sit('M', 'b', -3.15), loo('F', 'r', 4.8, 'C'), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T')),
          blockers=fence_row(1.1, [(-0.7, 1.0)])),  # fences4#8
    level('Half time',
          'Four characters; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'l', -3.3), sit('M', 'l', -5.3), sit('M', 'b', 1.05), loo('M', 'r', 2.6, 'T'), loo('F', 'l', 4.8, 'T'), loo('U', 't', 1.05, 'C'), loo('F', 't', -1.05, 'C')),
          walls=wall_row(-0.6, [(2.0, 1.4), (3.3, 1.6)])),  # doors4#3
    level('Island hopping',
          'Five characters; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', -1.05), sit('M', 'b', 1.05), sit('F', 'b', 3.15), sit('F', 'r', -3.3), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 'r', 2.6, 'C'), loo('F', 't', -3.15, 'T')),
          walls=[wall(-2.5, -0.6, 2.9, 0.4), wall(-1.7, 2.2, 0.4, 1.7)]),  # islands5#2
    level('Five ways',
          'Five characters; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('F', 'l', -3.3), sit('F', 'b', 3.15), sit('M', 'l', -5.3), loo('F', 't', 3.15, 'C'), loo('F', 't', -1.05, 'C'), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'C'), loo('F', 'l', 2.6, 'T'))),  # plain5#4
    level('Last orders',
          'Five characters; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', -3.15), sit('F', 'l', -3.3), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'C'), loo('F', 'r', 4.8, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 'l', 2.6, 'T')),
          walls=wall_row(0.1, [(2.0, 1.5), (3.3, 1.3)])),  # doors5#1
    # --- end ---
]
