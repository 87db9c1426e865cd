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
    # --- explored ---
    level('This way',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('U', 't', 1.05, 'C'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-0.8, [(-3.3, 1.7), (2.0, 1.7)]),
          enemies=[enemy(-3.1, 1.5, 2.6, 1.6)]),  # lured2#8
    level('Three and a monster',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('M', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(-1.4, [(-3.3, 1.7), (3.3, 1.7)]),
          enemies=[enemy(-2.3, 0.2, 2.5, 1.2)]),  # lured3#6
    level('Decoy duck',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -3.3), loo('M', 't', 1.05, 'T'), loo('U', 't', -3.15, 'T')),
          walls=wall_row(-0.0, [(-2.0, 1.3)]),
          enemies=[enemy(-1.8, 1.9, 2.3, 1.1)]),  # lured2#0
    level('Lead astray',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -3.15), loo('U', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-1.1, [(2.0, 1.6)]),
          enemies=[enemy(1.1, 0.6, 2.2, 1.1)]),  # lured2#3
    level('Over here',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(0.2, [(-0.7, 1.7)]),
          enemies=[enemy(-0.4, 1.9, 2.3, 1.1)]),  # lured2#5
    level('Pied piper',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(0.2, [(-2.0, 1.5), (0.7, 1.7)]),
          enemies=[enemy(0.2, 2.5, 2.0, 1.2)]),  # lured2#4
    level('Sacrifice',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('M', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('U', 't', 1.05, 'T'), loo('M', 't', -3.15, 'C')),
          walls=wall_row(-0.7, [(-3.3, 1.9)]),
          enemies=[enemy(-2.9, 1.7, 2.4, 1.4)]),  # lured3#1
    level('Distraction',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          walls=wall_row(-1.4, [(-0.7, 1.5), (0.7, 1.5)]),
          enemies=[enemy(-0.9, 0.4, 2.7, 1.7)]),  # lured2#7
    level('Hounded',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', -1.05), sit('M', 'r', -5.3), loo('U', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T')),
          enemies=[enemy(0.1, 2.1, 1.9, 1.5)]),  # lures3#6
    level('Bait',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('U', 't', 1.05, 'T')),
          walls=wall_row(0.0, [(-2.0, 1.4), (2.0, 1.5)]),
          enemies=[enemy(-2.2, 2.0, 2.2, 1.1)]),  # lured2#1
    level('Follow me',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(0.6, [(0.7, 1.8)]),
          enemies=[enemy(1.7, 1.9, 2.3, 1.5)]),  # lured2#6
    level('Red herring',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'C')),
          walls=wall_row(-0.3, [(0.7, 1.4)]),
          enemies=[enemy(-0.3, 1.0, 2.2, 1.6)]),  # lured2#2
    level('Cat and mouse',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', 3.15), sit('F', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('U', 'r', 2.6, 'T'), loo('M', 'l', 2.6, 'T')),
          enemies=[enemy(-1.0, -0.8, 2.2, 1.9)]),  # lures3#3
    level('Wild goose chase',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 'r', 4.8, 'T'), loo('M', 't', 1.05, 'C'), loo('U', 't', -3.15, 'T')),
          walls=wall_row(-0.7, [(-2.0, 1.8), (2.0, 1.4)]),
          enemies=[enemy(2.5, 1.6, 2.4, 1.5)]),  # lured3#8
    level('Feint',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), sit('F', 'l', -5.3), loo('M', 'r', 4.8, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-0.4, [(-3.3, 1.7), (3.3, 1.7)]),
          enemies=[enemy(-3.7, 1.8, 2.7, 1.4)]),  # lured3#2
    level('Diversion',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), sit('M', 'b', 3.15), loo('U', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(1.2, [(2.0, 1.3), (3.3, 1.7)]),
          enemies=[enemy(3.0, 2.7, 2.0, 1.1)]),  # lured3#4
    level('Smoke screen',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -3.15), sit('M', 'r', -5.3), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('U', 't', -3.15, 'T')),
          walls=wall_row(1.3, [(-0.7, 1.7)]),
          enemies=[enemy(-1.1, 3.5, 2.3, 1.0)]),  # lured3#9
    level('Sleight of hand',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -3.15), sit('M', 'r', -5.3), loo('M', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'T')),
          walls=wall_row(0.2, [(2.0, 1.6), (3.3, 1.6)]),
          enemies=[enemy(2.5, 2.6, 2.3, 1.3)]),  # lured3#0
    level('Fox hunt',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(0.4, [(-0.7, 1.6)]),
          enemies=[enemy(-0.3, 2.4, 2.2, 1.7)]),  # lured3#7
    # --- end ---
]
