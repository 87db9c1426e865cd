"""Grand tour: everything together, to the grand finale."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Grand tour"
LEVELS = [
    # --- explored ---
    level('Crossing guard',
          'Three characters, one car, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('M', 'b', -1.05), loo('F', 't', -3.15, 'C'), loo('U', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T')),
          cars=[car((-6.0, -1.8), (6.0, -1.8), 3)],
          walls=wall_row(2.8, [(-0.7, 1.6), (2.0, 1.5)]),
          enemies=[enemy(-1.3, 1.6, 1.8, 6)]),  # road+guarded3#0
    level('Monster truck',
          'Three characters, one car, one monster; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'b', 3.15), loo('M', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          cars=[car((-6.0, -1.8), (6.0, -1.8), 3)],
          walls=wall_row(1.6, [(-2.0, 1.3), (2.0, 1.7)]),
          enemies=[enemy(-1.5, -0.2, 1.8, 6)]),  # road+guarded3#7
    level('Swarm and stalker',
          'Three characters, one bee, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T')),
          walls=wall_row(-2.4, [(-2.0, 1.4), (2.0, 1.8)]),
          enemies=[enemy(-2.4, -0.2, 2.7, 1.0)],
          bees=[bee((3.85, 1.5), (-3.85, 1.5), 1.7)]),  # lured+bees3#7
    level('Royal jelly',
          'Three characters, one bee, one monster, two gates; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -1.05), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          bees=[bee((-3.85, -1.5), (3.85, -1.5), 2.1)],
          walls=wall_row(2.3, [(2.0, 1.9), (3.3, 1.6)]),
          enemies=[enemy(3.4, 0.5, 2.5, 1.2)],
          gates=[gated('red', (1.2, -1.5), 't', -1.05), gated('blue', (-2.5, 0.3), 't', 3.15)]),  # bees+guarded-gates3#6
    level('Flower show',
          'Three characters, one bee, one gate, fences; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('M', 'b', 3.15), sit('F', 'b', -3.15), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C'), loo('U', 't', -3.15, 'T')),
          blockers=fence_row(-2.0, [(3.3, 1.0)]),
          bees=[bee((3.85, 1.8), (-3.85, 1.8), 1.2)],
          gates=[gated('yellow', (2.8, -1.3), 't', -1.05)]),  # fences+bees-gates3#3
    level('Border post',
          'Three characters, one car, one gate, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'r', -5.3), sit('M', 'b', -3.15), loo('M', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          rocks=[rock(-3.4, -1.4, 2.2, 1.2), rock(-1.2, -1.4, 2.2, 1.1), rock(3.0, -1.4, 3.0, 0.9)],
          cars=[car((-6.0, 2.2), (6.0, 2.2), 2)],
          gates=[gated('blue', (0.2, -1.3), 't', -1.05)]),  # rocks+road-gates3#2
    level('Honey trap',
          'Three characters, one bee, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('U', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C')),
          bees=[bee((-3.85, -2.1), (3.85, -2.1), 1.4)],
          walls=wall_row(1.6, [(-2.0, 1.8), (2.0, 1.5)]),
          enemies=[enemy(2.6, 3.1, 2.2, 1.4)]),  # bees+lured3#8
    level('Rockfall',
          'Three characters, one car, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          cars=[car((6.0, -3.0), (-6.0, -3.0), 2)],
          rocks=[rock(-2.9, 2.6, 3.2, 0.8), rock(1.2, 2.6, 2.6, 0.9)]),  # road+rocks3#4
    level('Sting in the tail',
          'Three characters, two bees, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'l', -5.3), sit('F', 'b', 3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          bees=[bee((3.85, -2.9), (-3.85, -2.9), 2.0), bee((-3.85, -1.5999999999999999), (3.85, -1.5999999999999999), 1.7)],
          walls=wall_row(1.8, [(-0.7, 1.7)]),
          enemies=[enemy(-0.1, 3.9, 2.7, 1.2)]),  # bees+lured3#6
    level('Bee and beast',
          'Three characters, one bee, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', 3.15), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          bees=[bee((3.85, -2.3), (-3.85, -2.3), 2.0)],
          walls=wall_row(1.2, [(-2.0, 1.6), (2.0, 1.8)]),
          enemies=[enemy(-2.8, 2.5, 2.1, 1.7)]),  # bees+lured3#7
    level('Walled garden',
          'Three characters, one bee, one gate, fences; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('F', 't', 1.05, 'C'), loo('M', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          blockers=fence_row(-1.8, [(0.7, 1.0)]),
          bees=[bee((3.85, 2.4), (-3.85, 2.4), 1.3)],
          gates=[gated('blue', (0.2, -1.3), 't', -1.05)]),  # fences+bees-gates3#5
    level('Beekeeper',
          'Three characters, one bee, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', 1.05), sit('M', 'b', -1.05), loo('M', 't', -3.15, 'T'), loo('M', 't', 3.15, 'C'), loo('F', 't', -1.05, 'T')),
          walls=wall_row(-1.9, [(-2.0, 1.9), (3.3, 1.7)]),
          enemies=[enemy(-1.3, 0.4, 2.3, 1.2)],
          bees=[bee((3.85, 1.1), (-3.85, 1.1), 1.5)]),  # lured+bees3#8
    level('Toll gate',
          'Three characters, one car, two gates, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('M', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T')),
          rocks=[rock(-3.6, -2.1, 1.8, 1.1), rock(-0.0, -2.1, 2.7, 0.8), rock(3.6, -2.1, 1.8, 0.9)],
          cars=[car((-6.0, 1.4), (6.0, 1.4), 4)],
          gates=[gated('blue', (-0.2, -3.9), 't', 1.05), gated('green', (1.8, 1.2), 't', -3.15)]),  # rocks+road-gates3#9
    level('Mountain road',
          'Three characters, one car, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('F', 'b', -3.15), loo('M', 't', -3.15, 'T'), loo('U', 't', -1.05, 'C'), loo('F', 't', 3.15, 'T')),
          cars=[car((-6.0, -3.0), (6.0, -3.0), 3)],
          rocks=[rock(-3.6, 1.5, 1.8, 0.9), rock(1.2, 1.5, 2.2, 1.1), rock(3.4, 1.5, 2.2, 1.1)]),  # road+rocks3#8
    level('Orchard',
          'Three characters, one bee, two gates, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T')),
          blockers=fence_row(-2.4, [(0.7, 0.8)]),
          bees=[bee((3.85, 2.6), (-3.85, 2.6), 1.7)],
          gates=[gated('red', (0.4, -3.4), 't', 1.05), gated('blue', (1.2, 0.8), 't', -1.05)]),  # fences+bees-gates3#4
    level('Quarry gate',
          'Three characters, one car, two gates, four rocks; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -3.15), sit('F', 'b', 3.15), loo('U', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 'l', 4.8, 'C')),
          rocks=[rock(-3.6, -1.7, 1.8, 1.1), rock(-0.3, -1.7, 1.9, 1.1), rock(1.6, -1.7, 1.9, 1.1), rock(3.5, -1.7, 1.9, 1.1)],
          cars=[car((-6.0, 2.0), (6.0, 2.0), 3)],
          gates=[gated('blue', (-0.1, -3.2), 't', -1.05), gated('red', (2.4, -0.0), 't', 1.05)]),  # rocks+road-gates3#1
    level('Buzz off',
          'Three characters, one bee, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -3.15), sit('M', 'b', 3.15), loo('F', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-2.4, [(-2.0, 1.7), (0.7, 1.6)]),
          enemies=[enemy(-2.3, -0.8, 2.3, 1.2)],
          bees=[bee((-3.85, 2.5), (3.85, 2.5), 1.3)]),  # lured+bees3#3
    level('Night drive',
          'Three characters, one car, one monster; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', -3.15), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          cars=[car((-6.0, -1.5), (6.0, -1.5), 3)],
          walls=wall_row(1.5, [(-2.0, 1.7), (0.7, 1.4)]),
          enemies=[enemy(0.9, 3.2, 1.2, 6)]),  # road+guarded3#5
    level('Hive keeper',
          'Three characters, one bee, one monster, two gates; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), sit('F', 'b', 1.05), loo('F', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T')),
          bees=[bee((-3.85, -2.9), (3.85, -2.9), 1.4)],
          walls=wall_row(1.9, [(-2.0, 1.8), (0.7, 1.8)]),
          enemies=[enemy(-2.1, 3.2, 2.2, 1.3)],
          gates=[gated('red', (-1.1, -2.7), 't', 1.05), gated('blue', (-1.2, -0.3), 't', -1.05)]),  # bees+guarded-gates3#8
    level('Hit and run',
          'Three characters, one car, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', 3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', -3.15, 'T')),
          cars=[car((-6.0, -2.8), (6.0, -2.8), 3)],
          walls=wall_row(1.9, [(-0.7, 1.7), (0.7, 1.6)]),
          enemies=[enemy(0.4, 4.1, 2.6, 1.8)]),  # road+lured3#3
    level('Palace guard',
          'Three characters, one bee, one monster, one gate; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('F', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'C')),
          bees=[bee((3.85, -2.9), (-3.85, -2.9), 2.1)],
          walls=wall_row(1.0, [(0.7, 1.7), (2.0, 1.4)]),
          enemies=[enemy(2.2, 2.7, 1.5, 6)],
          gates=[gated('blue', (1.3, -4.1), 't', -1.05)]),  # bees+guarded-gates3#1
    level('Four on the pass',
          'Four characters, one car, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 1.05), sit('M', 'b', 3.15), sit('M', 'b', -1.05), loo('M', 't', -3.15, 'C'), loo('M', 't', -1.05, 'C'), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'C')),
          cars=[car((-6.0, -1.8), (6.0, -1.8), 3)],
          rocks=[rock(-3.3, 2.5, 2.4, 0.9), rock(-0.9, 2.5, 2.4, 1.1), rock(1.5, 2.5, 2.4, 1.1)]),  # road+rocks4#6
    level('Last stop',
          'Four characters, one car, one gate, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', 3.15), sit('M', 'b', -3.15), sit('M', 'b', -1.05), loo('M', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'C'), loo('M', 't', -1.05, 'T')),
          rocks=[rock(-3.0, -3.1, 3.0, 0.8), rock(1.3, -3.1, 2.4, 1.1)],
          cars=[car((6.0, 1.5), (-6.0, 1.5), 4)],
          gates=[gated('yellow', (3.0, -0.6), 't', 3.15)]),  # rocks+road-gates4#0
    level('Grand finale',
          'Four characters, one car, one gate, four rocks; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', -3.15), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'C'), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T')),
          rocks=[rock(-3.6, -1.4, 1.8, 1.1), rock(-0.4, -1.4, 1.9, 1.2), rock(1.6, -1.4, 1.9, 1.2), rock(3.5, -1.4, 1.9, 1.0)],
          cars=[car((6.0, 1.9), (-6.0, 1.9), 4)],
          gates=[gated('blue', (-0.5, -3.9), 't', -3.15)]),  # rocks+road-gates4#2
    level('Avalanche',
          'Four characters, one car, four rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), sit('M', 'r', -5.3), sit('F', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          cars=[car((-6.0, -2.8), (6.0, -2.8), 3)],
          rocks=[rock(-3.6, 1.8, 1.8, 0.8), rock(-0.3, 1.8, 1.9, 1.1), rock(1.6, 1.8, 1.9, 1.2), rock(3.5, 1.8, 1.9, 1.1)]),  # road+rocks4#7
    level('Convoy',
          'Four characters, two cars, one monster; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('F', 'l', -5.3), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          cars=[car((-6.0, -2.9), (6.0, -2.9), 3), car((6.0, -1.7), (-6.0, -1.7), 3)],
          walls=wall_row(1.0, [(-2.0, 1.8), (3.3, 1.5)]),
          enemies=[enemy(3.7, 2.4, 1.7, 6)]),  # road+guarded4#5
    level('Road block',
          'Four characters, one car, one monster; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -1.05), sit('F', 'r', -5.3), sit('F', 'b', -3.15), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T'), loo('F', 't', -3.15, 'T')),
          cars=[car((-6.0, -2.3), (6.0, -2.3), 2)],
          walls=wall_row(1.4, [(-3.3, 1.3), (0.7, 1.7)]),
          enemies=[enemy(-3.4, 2.7, 2.6, 1.7)]),  # road+guarded4#4
    level('Village green',
          'Four characters, one bee, two gates, fences; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'b', 3.15), loo('F', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 'r', 4.8, 'T'), loo('M', 't', -1.05, 'T')),
          blockers=fence_row(-2.1, [(-3.3, 1.3)]),
          bees=[bee((3.85, 2.6), (-3.85, 2.6), 1.4)],
          gates=[gated('blue', (1.3, -2.2), 't', -3.15), gated('green', (1.6, -4.2), 'r', 4.8)]),  # fences+bees-gates4#7
    level('Farmyard',
          'Four characters, one monster, fences; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('M', 'b', 1.05), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'C'), loo('F', 't', 1.05, 'T')),
          blockers=fence_row(-2.0, [(-3.3, 1.1), (2.0, 1.4)]),
          walls=wall_row(3.0, [(0.7, 1.7), (2.0, 1.7)]),
          enemies=[enemy(1.5, 1.3, 2.8, 1.4)]),  # fences+guarded4#2
    level('Garden gate party',
          'Four characters, one bee, one gate, fences; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 1.05), sit('M', 'b', -1.05), sit('M', 'b', 3.15), loo('M', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', 3.15, 'T')),
          blockers=fence_row(-1.8, [(-0.7, 0.9)]),
          bees=[bee((-3.85, 1.2), (3.85, 1.2), 1.7)],
          gates=[gated('blue', (-0.7, 0.1), 't', 3.15)]),  # fences+bees-gates4#4
    # --- end ---
]
