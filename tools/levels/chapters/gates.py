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
    # --- explored ---
    level('Lock and key',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('M', 't', -3.15, 'T'), loo('F', 'l', 2.6, 'T')),
          walls=wall_row(-1.5, [(-3.3, 1.3), (-0.7, 1.7)]),
          gates=[gated('green', (-1.8, 1.0), 't', -3.15)]),  # doors-gates2#9
    level('Red and blue',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'r', -3.3), loo('F', 'r', 4.8, 'T'), loo('M', 't', 1.05, 'C')),
          gates=[gated('blue', (0.8, -2.1), 't', 1.05)]),  # plain-gates2#2
    level('Open sesame',
          'One character, one gate.',
          layout=room(sit('F', 'b', 3.25), loo('F', 't', -3.15, 'C')),
          gates=[gated('red', (-0.6, 0.5), 't', -3.15)]),  # plain-gates1-apart#5
    level('Gatekeeper',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), loo('U', 't', 1.05, 'C'), loo('F', 'l', 2.6, 'T')),
          gates=[gated('blue', (-2.7, -3.5), 't', 1.05)]),  # plain-gates2#9
    level('Flip the switch',
          'One character, one gate.',
          layout=room(sit('M', 'b', 0.95), loo('U', 't', 1.05, 'T')),
          gates=[gated('blue', (-0.7, -4.3), 't', 1.05)]),  # plain-gates1-apart#4
    level('Two levers',
          'Two characters, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -3.3), loo('M', 't', 3.15, 'T'), loo('U', 't', -3.15, 'T')),
          gates=[gated('blue', (3.0, 1.1), 't', 3.15), gated('red', (0.5, -3.4), 't', -3.15)]),  # plain-gates2#3
    level('Turnkey',
          'Three characters, one gate; their ways must cross.',
          layout=room(sit('M', 'r', -3.3), sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('U', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 'r', 2.6, 'T')),
          gates=[gated('blue', (-1.3, -3.4), 'r', 2.6)]),  # plain-gates3#0
    level('Lever first',
          'One character, one gate.',
          layout=room(sit('M', 'b', -1.05), loo('U', 't', 3.15, 'T')),
          gates=[gated('red', (-0.9, 0.6), 't', 3.15)]),  # plain-gates1-apart#9
    level('Detour',
          'One character, one gate.',
          layout=room(sit('M', 'r', -5.3), loo('M', 'r', 2.6, 'T')),
          gates=[gated('blue', (-1.3, -3.4), 'r', 2.6)]),  # plain-gates1-apart#1
    level('Bolted',
          'Two characters, two gates; their ways must cross.',
          layout=room(sit('M', 'r', -3.3), sit('F', 'b', -3.15), loo('M', 't', -1.05, 'T'), loo('F', 'r', 2.6, 'T')),
          walls=wall_row(-1.4, [(-3.3, 1.5), (2.0, 1.4)]),
          gates=[gated('red', (1.9, 1.3), 't', -1.05), gated('blue', (2.9, -0.4), 'r', 2.6)]),  # doors-gates2#6
    level('Door and gate',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(-1.4, [(-3.3, 1.4), (0.7, 1.6)]),
          gates=[gated('blue', (3.4, -3.9), 't', 3.15)]),  # doors-gates2#8
    level('Through and open',
          'Two characters, two gates; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', -3.15), loo('M', 't', -3.15, 'C'), loo('U', 't', -1.05, 'T')),
          walls=wall_row(0.1, [(-0.7, 1.5)]),
          gates=[gated('green', (-0.0, -2.4), 't', -1.05), gated('blue', (2.6, -4.0), 't', -3.15)]),  # doors-gates2#2
    level('Who opens what',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', -1.05), loo('U', 't', -1.05, 'C'), loo('F', 'r', 4.8, 'T')),
          gates=[gated('green', (2.1, 0.5), 't', -1.05)]),  # plain-gates2#5
    level('Latch',
          'Two characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          walls=wall_row(-0.8, [(-2.0, 1.3), (0.7, 1.4)]),
          gates=[gated('green', (0.6, -3.8), 't', -3.15)]),  # doors-gates2#7
    level('Back and forth',
          'One character, one gate.',
          layout=room(sit('M', 'b', -0.95), loo('M', 't', 1.05, 'T')),
          gates=[gated('blue', (3.2, -2.6), 't', 1.05)]),  # plain-gates1-apart#0
    level('Open house',
          'Three characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('M', 'r', -3.3), loo('U', 'l', 2.6, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          gates=[gated('green', (-0.9, -2.1), 't', 3.15)]),  # plain-gates3#9
    level('Farm gate',
          'Three characters, one gate, fences; their ways must cross.',
          layout=room(sit('F', 'b', -0.95), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('U', 't', 3.15, 'T')),
          blockers=fence_row(0.0, [(-3.3, 1.0)]),
          gates=[gated('blue', (0.2, -3.9), 't', -1.05)]),  # fences-gates3#8
    level('Just in time',
          'Two characters, two gates; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'C')),
          gates=[gated('blue', (-3.2, -3.8), 't', 3.15), gated('green', (1.5, -3.7), 't', -1.05)]),  # plain-gates2#1
    level('Stile',
          'Three characters, two gates, fences; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'l', -5.3), sit('M', 'b', 1.05), loo('F', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T')),
          blockers=fence_row(-1.0, [(-2.0, 1.0), (2.0, 0.7)]),
          gates=[gated('green', (-1.1, -2.3), 't', 3.15), gated('blue', (3.3, -3.7), 't', -1.05)]),  # fences-gates3#4
    level('Gatehouse',
          'Three characters, one gate; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('U', 't', 3.15, 'T')),
          walls=wall_row(0.0, [(-3.3, 1.6)]),
          gates=[gated('blue', (0.2, -3.9), 't', -1.05)]),  # doors-gates3#9
    level('Open for her',
          'Two characters, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -0.95), sit('M', 'b', 3.15), loo('U', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T')),
          gates=[gated('blue', (-0.7, -4.3), 't', 1.05), gated('green', (0.5, -1.1), 't', -1.05)]),  # plain-gates2#0
    level('Three doors',
          'Three characters, two gates; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'C')),
          gates=[gated('yellow', (3.1, -0.9), 't', -1.05), gated('blue', (-1.0, -3.2), 't', 3.15)]),  # plain-gates3#7
    level('Portcullis',
          'Three characters, two gates; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), sit('M', 'b', 3.15), loo('M', 'l', 2.6, 'C'), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'C')),
          walls=wall_row(-0.8, [(-2.0, 1.3), (0.7, 1.4)]),
          gates=[gated('red', (2.6, 1.4), 't', 1.05), gated('blue', (2.2, -3.3), 'l', 2.6)]),  # doors-gates3#8
    level('Lockdown',
          'Three characters, one gate; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', 3.15), loo('F', 'r', 2.6, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          walls=wall_row(0.1, [(-2.0, 1.6)]),
          gates=[gated('blue', (1.3, -4.5), 'r', 2.6)]),  # doors-gates3#2
    # --- end ---
]
