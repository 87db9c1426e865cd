"""Guards: monsters, gates and lures together, three and four characters."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Guards"
LEVELS = [
    # --- explored ---
    level('Patrol',
          'Three characters, one monster, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', 1.05), sit('F', 'b', 3.15), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(1.5, [(-2.0, 1.3), (2.0, 1.7)]),
          enemies=[enemy(2.3, 0.2, 2.6, 1.7)],
          gates=[gated('yellow', (-2.6, 1.0), 't', 3.15)]),  # guarded-gates3#1
    level('Levers galore',
          'Four characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'l', -3.3), sit('M', 'b', 3.15), sit('M', 'l', -5.3), loo('M', 'r', 2.6, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'C')),
          gates=[gated('blue', (0.2, -0.1), 't', 1.05)]),  # plain-gates4#5
    level('Sentry',
          'Three characters, one monster, two gates; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('M', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(0.3, [(-3.3, 1.8)]),
          enemies=[enemy(-3.0, -1.8, 2.5, 1.1)],
          gates=[gated('blue', (0.6, -1.2), 't', -3.15), gated('yellow', (1.2, 1.5), 't', 1.05)]),  # guarded-gates3#9
    level('Four keys',
          'Four characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('M', 'l', -3.3), loo('M', 't', -3.15, 'T'), loo('M', 't', 3.15, 'C'), loo('F', 'r', 2.6, 'T'), loo('M', 't', 1.05, 'T')),
          gates=[gated('red', (0.8, -4.4), 't', 3.15)]),  # plain-gates4#9
    level('Open doors',
          'Four characters, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'r', -3.3), sit('M', 'b', -3.15), loo('F', 'r', 4.8, 'C'), loo('M', 't', 1.05, 'C'), loo('M', 'l', 4.8, 'T'), loo('F', 'r', 2.6, 'C')),
          gates=[gated('green', (2.7, -2.9), 'l', 4.8), gated('blue', (-1.5, -1.7), 't', 1.05)]),  # plain-gates4#0
    level('Gatecrasher',
          'Three characters, one monster, two gates; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'l', -5.3), sit('F', 'r', -5.3), loo('M', 't', -1.05, 'T'), loo('U', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(0.8, [(-2.0, 1.8), (-0.7, 1.5)]),
          enemies=[enemy(-2.4, -0.5, 1.4, 6)],
          gates=[gated('blue', (1.3, -2.9), 't', -1.05), gated('red', (-1.5, 1.3), 't', 1.05)]),  # guarded-gates3#2
    level('Watchdog',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', -1.05), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'C'), loo('U', 't', -1.05, 'T'), loo('M', 't', 1.05, 'C')),
          enemies=[enemy(-0.9, 2.4, 2.0, 1.2)]),  # lures3#9
    level('Lookout',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('U', 'r', 2.6, 'T')),
          enemies=[enemy(1.0, -0.9, 2.2, 1.7)]),  # lures3#1
    level('Night watch',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'r', -5.3), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'C'), loo('F', 't', -1.05, 'T')),
          enemies=[enemy(0.7, 1.7, 1.6, 1.4)]),  # lures3#0
    level('Prowler',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('M', 't', 1.05, 'C'), loo('U', 't', -3.15, 'T')),
          enemies=[enemy(1.0, 2.1, 2.0, 1.8)]),  # lures3#5
    level('Guard house',
          'Three characters, one monster, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T')),
          walls=wall_row(-0.8, [(-2.0, 1.6), (2.0, 1.5)]),
          enemies=[enemy(-2.0, 1.3, 1.5, 6)],
          gates=[gated('red', (3.3, -1.5), 't', -3.15)]),  # guarded-gates3#4
    level('Lure and lever',
          'Three characters, one monster, one gate; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('M', 't', 1.05, 'C'), loo('F', 't', -1.05, 'C')),
          walls=wall_row(-1.1, [(-2.0, 1.9), (-0.7, 1.9)]),
          enemies=[enemy(-1.2, 0.8, 2.7, 1.2)],
          gates=[gated('yellow', (2.1, -1.5), 't', -1.05)]),  # lured-gates3#2
    level('Locksmith',
          'Three characters, one monster, two gates; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'r', -5.3), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(-1.0, [(-3.3, 1.6), (3.3, 1.7)]),
          enemies=[enemy(-2.6, 1.0, 2.2, 1.6)],
          gates=[gated('blue', (-1.6, -3.5), 't', 3.15), gated('red', (2.4, -1.4), 't', -3.15)]),  # lured-gates3#0
    level('Jailbreak',
          'Three characters, one monster, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', 1.05), sit('M', 'r', -3.3), loo('F', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-0.4, [(-0.7, 1.7)]),
          enemies=[enemy(-0.7, 1.5, 2.0, 1.2)],
          gates=[gated('yellow', (3.2, -2.5), 't', 3.15), gated('blue', (2.7, -2.3), 't', -3.15)]),  # lured-gates3#3
    level('Under guard',
          'Three characters, one monster, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 1.05), sit('F', 'b', -3.15), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-1.3, [(-3.3, 1.6), (3.3, 1.5)]),
          enemies=[enemy(3.1, -0.0, 1.3, 6)],
          gates=[gated('yellow', (-0.8, 0.9), 't', 1.05)]),  # guarded-gates3#6
    level('Key holder',
          'Three characters, one monster, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', -3.15), sit('F', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          walls=wall_row(-0.3, [(2.0, 1.6)]),
          enemies=[enemy(1.4, 2.0, 2.7, 1.3)],
          gates=[gated('red', (-3.2, -2.6), 't', 3.15)]),  # lured-gates3#9
    level('Beast of four',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 3.15), sit('M', 'r', -3.3), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'C'), loo('M', 't', 3.15, 'C'), loo('F', 't', -1.05, 'T')),
          enemies=[enemy(2.0, 1.0, 2.0, 0.9)]),  # monsters4#4
    level('Monster mash',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 'l', 2.6, 'T'), loo('M', 't', 1.05, 'T')),
          enemies=[enemy(0.8, -1.9, 2.2, 1.1)]),  # monsters4#0
    level('Pack leader',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('F', 'b', 1.05), loo('F', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'C'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(0.8, [(-0.7, 1.7), (3.3, 1.8)]),
          enemies=[enemy(3.7, 2.2, 2.5, 1.7)]),  # lured4#9
    level('Den',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', -3.15), sit('F', 'b', 1.05), sit('F', 'b', 3.15), loo('F', 't', 1.05, 'C'), loo('F', 't', 3.15, 'C'), loo('F', 't', -1.05, 'C'), loo('M', 't', -3.15, 'T')),
          enemies=[enemy(0.6, -0.7, 2.1, 0.8)]),  # monsters4#6
    level('Lair',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'r', -3.3), sit('F', 'b', -3.15), sit('F', 'b', -1.05), sit('F', 'b', 1.05), loo('M', 't', -1.05, 'C'), loo('F', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T')),
          enemies=[enemy(2.4, 0.6, 2.7, 1.2)]),  # monsters4#7
    level('Hare and hounds',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'b', 1.05), sit('M', 'b', -3.15), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(0.5, [(0.7, 1.8), (2.0, 1.8)]),
          enemies=[enemy(1.7, 2.6, 2.7, 1.6)]),  # lured4#1
    level('Follow the leader',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'C'), loo('M', 'r', 4.8, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-1.5, [(0.7, 1.8), (3.3, 1.6)]),
          enemies=[enemy(3.4, 0.4, 2.1, 1.1)]),  # lured4#5
    level('Inside job',
          'Four characters, one monster, one gate; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('M', 'b', -3.15), sit('F', 'b', -1.05), loo('F', 'r', 4.8, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('U', 't', 1.05, 'C')),
          walls=wall_row(-1.3, [(-2.0, 1.7), (3.3, 1.4)]),
          enemies=[enemy(-2.5, 0.9, 2.0, 1.5)],
          gates=[gated('red', (-2.1, -2.8), 't', 1.05)]),  # lured-gates4#0
    level('Fortress',
          'Four characters, one monster, two gates; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'r', -3.3), sit('M', 'b', -1.05), sit('F', 'b', -3.15), loo('M', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'C')),
          walls=wall_row(1.4, [(-0.7, 1.5), (2.0, 1.6)]),
          enemies=[enemy(-1.4, 0.1, 2.6, 1.5)],
          gates=[gated('blue', (0.5, -1.4), 't', 1.05), gated('red', (2.2, -3.6), 't', -1.05)]),  # guarded-gates4#5
    level('Castle keep',
          'Four characters, one monster, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('M', 'b', 1.05), sit('F', 'b', -3.15), loo('U', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          walls=wall_row(0.7, [(-2.0, 1.6), (-0.7, 1.5)]),
          enemies=[enemy(-2.7, -1.1, 1.3, 6)],
          gates=[gated('green', (-0.4, -4.0), 't', -1.05)]),  # guarded-gates4#0
    level('Scatter',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-0.5, [(2.0, 1.8), (3.3, 1.8)]),
          enemies=[enemy(2.6, 1.8, 2.2, 1.3)]),  # lured4#3
    level('Keep out',
          'Four characters, one monster, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('M', 'b', 1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('U', 't', -1.05, 'T'), loo('F', 't', 3.15, 'C')),
          walls=wall_row(0.6, [(-3.3, 1.3), (3.3, 1.6)]),
          enemies=[enemy(2.6, 2.6, 1.3, 6)],
          gates=[gated('yellow', (2.6, -1.7), 't', -1.05), gated('blue', (-1.2, 1.3), 't', 3.15)]),  # guarded-gates4#2
    level('Rocky lair',
          'Four characters, one monster, four rocks; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -3.15), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-2.9, [(-2.0, 1.8), (3.3, 1.4)]),
          enemies=[enemy(2.5, -1.3, 1.2, 6)],
          rocks=[rock(-3.5, 2.6, 1.9, 1.0), rock(-1.6, 2.6, 1.9, 0.9), rock(0.2, 2.6, 1.9, 1.0), rock(3.6, 2.6, 1.7, 1.1)]),  # guarded+rocks4#4
    level('Four past the guard',
          'Four characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('M', 't', -1.05, 'C'), loo('F', 'l', 4.8, 'C'), loo('U', 't', 3.15, 'T')),
          walls=wall_row(-0.1, [(-2.0, 1.8)]),
          enemies=[enemy(-1.3, -1.4, 2.1, 1.1)]),  # guarded4#0
    # --- end ---
]
