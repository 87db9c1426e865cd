"""Monsters: they wake when someone steps into their ring and chase them."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Monsters"
LEVELS = [
    level('Let it sleep',
          'A fast monster sleeps in a door: stay out of its ring and take the other door.',
          layout=room(sit('M', 'b', 1.05), loo('M', 't', 1.05)),
          walls=wall_row(0, [(1.05, 1.6), (-3.0, 1.6)]),
          enemies=[enemy(1.05, 0, 1.6, 6)],
          tip='A monster wakes when anyone steps into its ring, and runs at them.'),
    # --- explored ---
    level('Keep your distance',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('U', 't', 1.05, 'C')),
          walls=wall_row(0.8, [(-2.0, 1.3), (2.0, 1.9)]),
          enemies=[enemy(-1.9, -0.6, 1.8, 6)]),  # guarded2#8
    level('Tiptoe',
          'One character, one monster.',
          layout=room(sit('M', 'b', -1.05), loo('M', 't', 1.05, 'T')),
          walls=wall_row(0.2, [(-3.3, 1.9), (-0.7, 1.8)]),
          enemies=[enemy(-3.6, 1.6, 1.6, 6)]),  # guarded1-apart#9
    level('Two doors, one guard',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-0.2, [(2.0, 1.7), (3.3, 1.4)]),
          enemies=[enemy(3.7, -2.2, 1.6, 6)]),  # guarded2#6
    level('Sleeping guard',
          'One character, one monster.',
          layout=room(sit('M', 'b', -3.25), loo('M', 't', -1.05, 'C')),
          walls=wall_row(-0.9, [(0.7, 1.3), (3.3, 1.7)]),
          enemies=[enemy(2.9, 1.2, 1.8, 6)]),  # guarded1-apart#4
    level('Snoring',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'l', -5.3), sit('M', 'b', 3.15), loo('F', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-0.4, [(-2.0, 1.5), (3.3, 1.8)]),
          enemies=[enemy(2.7, 1.7, 1.3, 6)]),  # guarded2#3
    level('Light sleeper',
          'One character, one monster.',
          layout=room(sit('M', 'r', -5.3), loo('U', 't', 3.15, 'T')),
          walls=wall_row(0.5, [(-2.0, 1.8)]),
          enemies=[enemy(-2.8, 1.9, 1.4, 6)]),  # guarded1-apart#7
    level('Wide berth',
          'One character, one monster.',
          layout=room(sit('F', 'b', 1.05), loo('F', 't', 3.15, 'T')),
          walls=wall_row(-0.6, [(-0.7, 1.8)]),
          enemies=[enemy(-1.4, 1.1, 1.8, 6)]),  # guarded1-apart#1
    level('Quiet please',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('U', 't', 3.15, 'T')),
          walls=wall_row(-1.4, [(2.0, 1.4), (3.3, 1.4)]),
          enemies=[enemy(2.1, 0.2, 1.3, 6)]),  # guarded3#3
    level('Do not disturb',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('U', 't', 1.05, 'T'), loo('M', 't', -3.15, 'C')),
          walls=wall_row(-0.7, [(-3.3, 1.9)]),
          enemies=[enemy(-2.5, -2.4, 1.2, 6)]),  # guarded3#2
    # --- end ---
    level('Slowpoke',
          'A slow monster sees the only door: walk a long line, walk fast, and outrun it.',
          units=[F(-2.5, -6)],
          toilets=[T(2.5, 6, 'F')],
          walls=wall_row(0, [(0, 1.6)]),
          enemies=[enemy(0.0, -1.8, 2.6, 1.2)],
          tip='Slow monsters can be outrun: a longer line walks faster.'),
    # --- slow: explored ---
    level('Catch me',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('M', 't', 1.05, 'T'), loo('U', 't', -1.05, 'T')),
          walls=wall_row(0.9, [(-2.0, 1.6), (3.3, 1.6)]),
          enemies=[enemy(2.9, 3.1, 2.6, 1.5)]),  # guarded2#0
    level('Head start',
          'One character, one monster.',
          layout=room(sit('F', 'b', 1.05), loo('U', 't', 3.15, 'T')),
          walls=wall_row(-1.0, [(0.7, 1.5), (3.3, 1.8)]),
          enemies=[enemy(3.4, -3.1, 2.3, 1.0)]),  # guarded1-apart#8
    level('Run for it',
          'One character, one monster.',
          layout=room(sit('M', 'b', -1.05), loo('M', 'l', 4.8, 'C')),
          walls=wall_row(-1.2, [(-0.7, 1.5), (2.0, 1.5)]),
          enemies=[enemy(-0.2, 0.5, 2.7, 1.8)]),  # guarded1-apart#5
    level('Long way home',
          'One character, one monster.',
          layout=room(sit('F', 'r', -3.3), loo('F', 't', 1.05, 'T')),
          walls=wall_row(1.4, [(-2.0, 1.3)]),
          enemies=[enemy(-1.7, -0.5, 2.6, 1.1)]),  # guarded1-apart#0
    level('Slow coach',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-0.2, [(0.7, 1.7)]),
          enemies=[enemy(0.3, 1.9, 2.2, 1.4)]),  # guarded2#1
    level('Tortoise',
          'Two characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-0.6, [(-3.3, 1.5), (0.7, 1.6)]),
          enemies=[enemy(-3.7, 1.1, 2.3, 1.2)]),  # guarded2#4
    level('Pasture',
          'Three characters, one monster, fences; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 3.15), loo('M', 't', -1.05, 'C'), loo('F', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T')),
          walls=wall_row(-2.3, [(-2.0, 1.4), (3.3, 1.6)]),
          enemies=[enemy(-2.7, -0.8, 1.7, 6)],
          blockers=fence_row(2.2, [(0.7, 0.5), (2.0, 1.1)])),  # guarded+fences3#0
    level('Hide and seek',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', 3.15), sit('F', 'l', -5.3), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          enemies=[enemy(-1.7, 1.2, 2.5, 1.3)]),  # monsters3#6
    level('Chase',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -0.95), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('M', 't', -3.15, 'C'), loo('F', 't', 1.05, 'C'), loo('F', 't', 3.15, 'T')),
          enemies=[enemy(-1.9, -1.7, 2.5, 1.5)]),  # monsters3#9
    level('Fenced in',
          'Three characters, one monster, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', 3.15, 'C')),
          walls=wall_row(-1.3, [(-0.7, 1.7), (2.0, 1.7)]),
          enemies=[enemy(-1.5, -3.4, 2.3, 1.3)],
          blockers=fence_row(2.0, [(-0.7, 0.6)])),  # guarded+fences3#1
    level('Outrun',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', -1.05), loo('M', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C')),
          walls=wall_row(0.0, [(-3.3, 1.4), (3.3, 1.9)]),
          enemies=[enemy(3.3, -1.4, 2.6, 1.2)]),  # guarded3#6
    level('Run the fence',
          'Three characters, one monster, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 'l', 4.8, 'T'), loo('F', 't', -1.05, 'C'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(-2.1, [(-3.3, 1.9), (2.0, 1.3)]),
          enemies=[enemy(1.7, -0.1, 2.0, 1.7)],
          blockers=fence_row(1.8, [(-0.7, 0.6)])),  # guarded+fences3#5
    level('Three legs',
          'Three characters, one monster; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'C'), loo('F', 't', 1.05, 'T')),
          walls=wall_row(1.4, [(-2.0, 1.3)]),
          enemies=[enemy(-1.7, -0.5, 2.6, 1.1)]),  # guarded3#0
    level('Both kinds',
          'Three characters, two monsters; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'b', 3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', 1.05, 'C')),
          enemies=[enemy(-2.5, -1.5, 1.8, 6), enemy(2.6, -0.3, 1.7, 6)]),  # monsters3#5
    # --- slow: end ---
]
