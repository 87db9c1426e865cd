"""Cars: they drive all the time, even while the lines are drawn."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Cars"
LEVELS = [
    level('Crosswalk',
          'Through the door, then over the road: the car never stops, so cross when it has gone by.',
          layout=room(sit('M', 'b', -1.05), loo('M', 't', 1.05)),
          walls=wall_row(-2.2, [(3.0, 1.6)]),
          cars=[car((-6, 0.6), (6, 0.6), 3)],
          tip='Cars drive all the time, even while you draw: cross the road when it is clear.'),
    # --- explored ---
    level('Look both ways',
          'One character, one car.',
          layout=room(sit('F', 'l', -5.3), loo('F', 't', 1.05, 'T')),
          walls=wall_row(-3.0, [(-2.0, 1.5), (0.7, 1.7)]),
          cars=[car((-6.0, 2.6), (6.0, 2.6), 3)]),  # doors+road1-apart#8
    level('Car park',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('M', 'l', 4.8, 'C'), loo('F', 't', 1.05, 'T')),
          walls=wall_row(-1.9, [(-2.0, 1.7)]),
          cars=[car((6.0, 1.1), (-6.0, 1.1), 4)]),  # doors+road2#0
    level('Kerb side',
          'One character, two cars.',
          layout=room(sit('F', 'b', 3.15), loo('F', 't', 3.15, 'T')),
          walls=wall_row(-1.5, [(-0.7, 1.9)]),
          cars=[car((6.0, 1.3), (-6.0, 1.3), 3), car((-6.0, 2.5), (6.0, 2.5), 3)]),  # doors+road1-apart#6
    level('Zebra',
          'One character, one car.',
          layout=room(sit('F', 'b', 1.05), loo('F', 't', 3.15, 'T')),
          walls=wall_row(-1.4, [(-2.0, 1.7)]),
          cars=[car((6.0, 2.4), (-6.0, 2.4), 4)]),  # doors+road1-apart#9
    level('Green man',
          'One character, one car.',
          layout=room(sit('M', 'b', -1.05), loo('M', 't', -1.05, 'T')),
          walls=wall_row(-2.0, [(-2.0, 1.8)]),
          cars=[car((6.0, 2.4), (-6.0, 2.4), 2)]),  # doors+road1-apart#5
    level('Side street',
          'One character, two cars.',
          layout=room(sit('M', 'b', -3.15), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-2.6, [(-2.0, 1.7)]),
          cars=[car((-6.0, 1.3), (6.0, 1.3), 3), car((-6.0, 2.5), (6.0, 2.5), 3)]),  # doors+road1-apart#2
    level('Traffic light',
          'One character, two cars.',
          layout=room(sit('M', 'b', -0.95), loo('U', 't', -1.05, 'T')),
          walls=wall_row(-3.1, [(-2.0, 1.7)]),
          cars=[car((6.0, 1.6), (-6.0, 1.6), 2), car((-6.0, 2.8), (6.0, 2.8), 4)]),  # doors+road1-apart#1
    level('Lollipop lady',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('F', 'l', -5.3), sit('M', 'r', -3.3), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T')),
          cars=[car((-6.0, 0.2), (6.0, 0.2), 3)]),  # road2#7
    level('One way',
          'Two characters, two cars; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -3.3), loo('M', 't', 1.05, 'T'), loo('F', 't', -3.15, 'C')),
          cars=[car((6.0, -0.5), (-6.0, -0.5), 2), car((6.0, 0.7), (-6.0, 0.7), 3)]),  # road2#4
    level('Two on the road',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'r', -5.3), loo('M', 't', 1.05, 'T'), loo('F', 'r', 4.8, 'C')),
          cars=[car((6.0, -0.5), (-6.0, -0.5), 3)]),  # road2#6
    level('Bus lane',
          'Three characters, two cars; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('F', 't', -1.05, 'T'), loo('M', 'l', 4.8, 'T'), loo('M', 'r', 2.6, 'T')),
          cars=[car((-6.0, -1.1), (6.0, -1.1), 4), car((-6.0, 0.09999999999999987), (6.0, 0.09999999999999987), 4)]),  # road3#7
    level('Dual carriageway',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'r', -3.3), sit('M', 'b', 1.05), loo('U', 'r', 2.6, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T')),
          cars=[car((-6.0, -0.3), (6.0, -0.3), 3)]),  # road3#2
    level('Tailback',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('F', 'l', -3.3), sit('M', 'b', 3.15), sit('M', 'b', -3.15), loo('F', 'r', 2.6, 'T'), loo('M', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T')),
          cars=[car((6.0, -0.3), (-6.0, -0.3), 2)]),  # road3#3
    level('Pelican crossing',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 'l', 2.6, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          cars=[car((-6.0, 0.5), (6.0, 0.5), 4)]),  # road3#5
    level('Rush hour',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'l', -3.3), loo('M', 't', -3.15, 'C'), loo('F', 'r', 2.6, 'T')),
          cars=[car((6.0, -1.1), (-6.0, -1.1), 2)]),  # road2#1
    level('Gridlock',
          'Two characters, two cars; their ways must cross.',
          layout=room(sit('M', 'l', -3.3), sit('F', 'r', -3.3), loo('M', 'r', 2.6, 'T'), loo('F', 'l', 4.8, 'T')),
          cars=[car((-6.0, -1.0), (6.0, -1.0), 2), car((-6.0, 0.19999999999999996), (6.0, 0.19999999999999996), 3)]),  # road2#3
    level('Crossroads',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -5.3), loo('M', 't', -1.05, 'T'), loo('F', 'l', 4.8, 'C')),
          cars=[car((-6.0, -0.3), (6.0, -0.3), 2)]),  # road2#2
    level('Junction',
          'Three characters, two cars; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'r', -5.3), loo('F', 't', -3.15, 'T'), loo('M', 'r', 4.8, 'T'), loo('U', 'l', 2.6, 'C')),
          cars=[car((6.0, -1.3), (-6.0, -1.3), 4), car((6.0, -0.10000000000000009), (-6.0, -0.10000000000000009), 4)]),  # road3#8
    level('Overtaking lane',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', -3.15), loo('U', 'l', 4.8, 'T'), loo('M', 'r', 4.8, 'T')),
          cars=[car((-6.0, 1.0), (6.0, 1.0), 3)]),  # road2#5
    level('Fenced road',
          'Three characters, two cars, fences; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('M', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T')),
          cars=[car((6.0, -2.8), (-6.0, -2.8), 3), car((6.0, -1.5999999999999999), (-6.0, -1.5999999999999999), 3)],
          blockers=fence_row(2.5, [(-3.3, 1.2)])),  # road+fences3#0
    level('Motorway',
          'Three characters, two cars; their ways must cross.',
          layout=room(sit('F', 'r', -5.3), sit('F', 'b', -1.05), sit('M', 'b', 1.05), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T')),
          cars=[car((-6.0, 0.2), (6.0, 0.2), 3), car((6.0, 1.4), (-6.0, 1.4), 3)]),  # road3#1
    level('Ring road',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'r', -3.3), sit('F', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('M', 't', 3.15, 'C')),
          cars=[car((-6.0, -0.9), (6.0, -0.9), 3)]),  # road3#6
    level('School run',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'C'), loo('F', 't', -1.05, 'T'), loo('M', 'r', 4.8, 'T')),
          cars=[car((6.0, 0.0), (-6.0, 0.0), 4)]),  # road3#9
    level('Roadworks',
          'Two characters, one car; their ways must cross.',
          layout=room(sit('F', 'r', -3.3), sit('M', 'b', 1.05), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          cars=[car((-6.0, -0.2), (6.0, -0.2), 3)]),  # road2#0
    level('Slip road',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'l', -3.3), sit('M', 'b', -1.05), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          cars=[car((6.0, 0.3), (-6.0, 0.3), 2)]),  # road3#4
    # --- end ---
]
