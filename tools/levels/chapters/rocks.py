"""Rocks: lines pass over them, walkers blow up on them."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Rocks"
LEVELS = [
    level('Rocky road',
          'A row of rocks with one gap: the line may cross a rock, the walker may not.',
          units=[M(1.5, -6)],
          toilets=[T(1.5, 6, 'M')],
          rocks=[rock(-2.6, 0.0, 3.8, 1.1), rock(2.5, 0.0, 4.0, 1.1, 0)],
          tip='Lines pass over rocks, but walking into one hurts.'),
    # --- explored ---
    level('Rock and roll',
          'Two characters, four rocks; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'C')),
          rocks=[rock(-3.5, 1.5, 1.9, 1.0), rock(-1.6, 1.5, 1.9, 1.0), rock(0.2, 1.5, 1.9, 1.0), rock(3.6, 1.5, 1.7, 1.0)]),  # rocks2#7
    level('Quarry',
          'Two characters, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', -3.25), sit('M', 'l', -3.3), loo('U', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          rocks=[rock(-2.9, 0.3, 3.1, 0.9), rock(2.9, 0.3, 3.1, 1.1)]),  # rocks2#3
    level('Cobbles',
          'One character, four rocks.',
          layout=room(sit('F', 'b', 1.05), loo('F', 't', 1.05, 'T')),
          rocks=[rock(-3.6, -2.4, 1.8, 1.0), rock(-0.4, -2.4, 1.9, 0.9), rock(1.6, -2.4, 1.9, 1.1), rock(3.5, -2.4, 1.9, 1.1)],
          walls=wall_row(1.1, [(-0.6, 3.6)])),  # rocks+wings1-apart#8
    level('Boulder field',
          'One character, three rocks.',
          layout=room(sit('F', 'b', -1.05), loo('F', 't', -3.15, 'T')),
          rocks=[rock(-3.0, -1.5, 3.0, 1.2), rock(1.2, -1.5, 2.2, 1.0), rock(3.4, -1.5, 2.2, 0.9)],
          walls=wall_row(1.9, [(-0.2, 5.0)])),  # rocks+wings1-apart#3
    level('Scree',
          'One character, three rocks.',
          layout=room(sit('M', 'b', 1.05), loo('M', 'r', 4.8, 'T')),
          rocks=[rock(-1.5, -1.3, 2.4, 1.2), rock(0.9, -1.3, 2.4, 0.9), rock(3.3, -1.3, 2.4, 1.0)],
          walls=wall_row(1.3, [(-0.7, 4.0)])),  # rocks+wings1-apart#5
    level('Pebble dash',
          'One character, two rocks.',
          layout=room(sit('M', 'b', -3.15), loo('M', 't', -1.05, 'C')),
          rocks=[rock(-3.0, -2.9, 3.0, 1.1), rock(1.3, -2.9, 2.6, 1.1)],
          walls=wall_row(2.0, [(0.0, 3.5)])),  # rocks+wings1-apart#0
    level('Gravel pit',
          'Two characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'r', -5.3), sit('M', 'l', -5.3), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          rocks=[rock(-3.3, -0.4, 2.4, 1.1), rock(-1.0, -0.4, 2.4, 0.9), rock(1.4, -0.4, 2.4, 0.9)]),  # rocks2#9
    level('Stone wall',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('M', 't', -3.15, 'C'), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          rocks=[rock(-3.3, -3.0, 2.4, 0.9), rock(-1.0, -3.0, 2.4, 1.1), rock(1.4, -3.0, 2.4, 1.1)],
          walls=wall_row(1.3, [(0.7, 1.8), (3.3, 1.7)])),  # rocks+doors3#3
    level('Rubble',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'l', -5.3), sit('M', 'r', -3.3), sit('M', 'b', 1.05), loo('M', 't', 3.15, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'C')),
          rocks=[rock(-3.3, -0.4, 2.4, 1.1), rock(-1.0, -0.4, 2.4, 0.9), rock(1.4, -0.4, 2.4, 0.9)]),  # rocks3#9
    level('Pass and gap',
          'Three characters, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', -3.15, 'C'), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          rocks=[rock(-3.0, -2.9, 3.0, 1.1), rock(1.3, -2.9, 2.6, 1.1)],
          walls=wall_row(2.0, [(-3.3, 1.3)])),  # rocks+doors3#0
    level('Rock band',
          'Three characters, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('M', 'b', -3.15), loo('M', 't', 1.05, 'T'), loo('M', 'r', 4.8, 'T'), loo('F', 'l', 2.6, 'T')),
          rocks=[rock(-3.0, -1.0, 3.0, 1.1), rock(1.3, -1.0, 2.6, 1.1)]),  # rocks3#0
    level('Flint',
          'Two characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'r', -5.3), sit('F', 'b', -3.15), loo('U', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T')),
          rocks=[rock(-3.0, 1.1, 3.0, 1.1), rock(1.2, 1.1, 2.2, 1.0), rock(3.4, 1.1, 2.2, 0.8)]),  # rocks2#6
    level('Between the stones',
          'Two characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 'l', 2.6, 'T'), loo('M', 't', 1.05, 'T')),
          rocks=[rock(-3.4, -0.3, 2.2, 0.9), rock(-1.2, -0.3, 2.2, 1.1), rock(3.0, -0.3, 3.0, 0.9)]),  # rocks2#1
    level('Stepping out',
          'Two characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T')),
          rocks=[rock(-3.4, 1.3, 2.2, 0.8), rock(-1.2, 1.3, 2.2, 0.8), rock(3.6, 1.3, 1.7, 1.1)]),  # rocks2#2
    level('Three stones',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('M', 'b', -3.15), sit('F', 'r', -3.3), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T')),
          rocks=[rock(-2.0, 1.0, 1.1, 0.8), rock(1.1, 1.0, 2.2, 1.2), rock(3.4, 1.0, 2.2, 1.1)]),  # rocks3#8
    level('Slate',
          'Three characters, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -1.05), sit('M', 'b', 1.05), loo('F', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'C')),
          rocks=[rock(-3.0, -2.6, 3.0, 1.0), rock(1.3, -2.6, 2.5, 0.8)],
          walls=wall_row(1.8, [(-3.3, 1.9), (-2.0, 1.3)])),  # rocks+doors3#7
    level('Landslide',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('M', 'l', -5.3), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('U', 't', -1.05, 'C'), loo('M', 't', 1.05, 'C'), loo('F', 'l', 4.8, 'T')),
          rocks=[rock(-1.4, 0.9, 2.4, 1.1), rock(1.0, 0.9, 2.4, 1.2), rock(3.3, 0.9, 2.4, 1.1)]),  # rocks3#3
    level('Cairn',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'r', -5.3), sit('M', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'C')),
          rocks=[rock(-2.9, 0.5, 3.1, 0.8), rock(1.1, 0.5, 2.3, 0.8), rock(3.4, 0.5, 2.2, 1.0)]),  # rocks3#4
    level('Rocky door',
          'Three characters, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -3.15), sit('M', 'b', -1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T')),
          rocks=[rock(-3.6, -2.0, 1.8, 1.1), rock(-0.7, -2.0, 1.2, 1.0), rock(3.0, -2.0, 3.0, 0.8)],
          walls=wall_row(1.7, [(0.7, 1.5)])),  # rocks+doors3#5
    # --- end ---
]
