"""Traffic: cars, bees, fences and rocks together, three and four characters."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Traffic"
LEVELS = [
    # --- explored ---
    level('Stony meadow',
          'Three characters, one bee, four rocks; their ways must cross.',
          layout=room(sit('M', 'l', -5.3), sit('F', 'b', 3.15), sit('F', 'b', 1.05), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          bees=[bee((-3.85, -1.5), (3.85, -1.5), 1.6)],
          rocks=[rock(-3.5, 2.4, 1.9, 0.8), rock(-1.6, 2.4, 1.9, 1.2), rock(0.3, 2.4, 1.9, 0.9), rock(3.6, 2.4, 1.8, 1.1)]),  # bees+rocks3#6
    level('Wasp nest',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('F', 'b', 1.05), sit('M', 'b', -3.15), loo('F', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T')),
          walls=wall_row(-2.7, [(2.0, 1.8), (3.3, 1.8)]),
          bees=[bee((3.85, 1.3), (-3.85, 1.3), 1.1)]),  # doors+bees3#6
    level('Traffic and bees',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'r', -5.3), sit('F', 'r', -3.3), loo('F', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 'r', 4.8, 'T')),
          cars=[car((-6.0, -1.2), (6.0, -1.2), 2)],
          bees=[bee((-3.85, 1.6), (3.85, 1.6), 1.4)]),  # road+bees3#5
    level('Buzzing doors',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('M', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T')),
          walls=wall_row(-2.3, [(-3.3, 1.9)]),
          bees=[bee((-3.85, 1.7), (3.85, 1.7), 2.0)]),  # doors+bees3#9
    level('Bees in the quarry',
          'Three characters, one bee, four rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'C')),
          bees=[bee((-3.85, -1.8), (3.85, -1.8), 1.6)],
          rocks=[rock(-3.5, 1.9, 1.9, 0.9), rock(-1.6, 1.9, 1.9, 0.9), rock(0.2, 1.9, 1.9, 0.9), rock(3.6, 1.9, 1.7, 0.8)]),  # bees+rocks3#2
    level('Coach party',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'l', -3.3), sit('F', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'C'), loo('M', 't', 1.05, 'T'), loo('F', 'r', 4.8, 'T')),
          cars=[car((6.0, 0.8), (-6.0, 0.8), 3)]),  # road4#0
    level('Bus stop',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'C'), loo('M', 'l', 2.6, 'C'), loo('F', 'r', 2.6, 'T'), loo('F', 't', 1.05, 'T')),
          cars=[car((-6.0, -1.4), (6.0, -1.4), 2)]),  # road4#9
    level('Farm track',
          'Three characters, two cars, fences; their ways must cross.',
          layout=room(sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('F', 'l', 4.8, 'C'), loo('F', 't', 3.15, 'C'), loo('M', 't', -1.05, 'T')),
          cars=[car((-6.0, -3.0), (6.0, -3.0), 4), car((-6.0, -1.8), (6.0, -1.8), 4)],
          blockers=fence_row(2.3, [(-2.0, 0.9), (-0.7, 0.9)])),  # road+fences3#4
    level('Rockery',
          'Three characters, one bee, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', 3.15), loo('F', 't', -3.15, 'C'), loo('U', 'r', 4.8, 'C'), loo('M', 't', 1.05, 'T')),
          bees=[bee((3.85, -1.2), (-3.85, -1.2), 1.9)],
          rocks=[rock(-3.5, 1.7, 1.9, 0.9), rock(-0.4, 1.7, 2.0, 1.1), rock(1.6, 1.7, 2.0, 0.9)]),  # bees+rocks3#0
    level('Stone bees',
          'Three characters, one bee, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'C')),
          bees=[bee((3.85, -2.6), (-3.85, -2.6), 1.9)],
          rocks=[rock(-1.3, 1.2, 2.3, 1.1), rock(1.0, 1.2, 2.3, 1.1), rock(3.3, 1.2, 2.3, 1.1)]),  # bees+rocks3#9
    level('Bumble rocks',
          'Three characters, two bees, two rocks; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('M', 'b', -3.15), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T'), loo('M', 't', 3.15, 'T')),
          bees=[bee((-3.85, -3.1), (3.85, -3.1), 1.2), bee((3.85, -1.8), (-3.85, -1.8), 1.6)],
          rocks=[rock(-1.4, 2.7, 2.4, 1.1), rock(3.0, 2.7, 3.0, 1.1)]),  # bees+rocks3#3
    level('Bees on the road',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -3.15), sit('M', 'b', -1.05), loo('M', 't', 1.05, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T')),
          cars=[car((6.0, -2.7), (-6.0, -2.7), 4)],
          bees=[bee((-3.85, 1.7), (3.85, 1.7), 1.8)]),  # road+bees3#1
    level('Hive door',
          'Three characters, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('M', 'b', -3.15), sit('F', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 't', -3.15, 'T')),
          walls=wall_row(-2.1, [(-0.7, 1.8), (0.7, 1.8)]),
          bees=[bee((-3.85, 2.3), (3.85, 2.3), 1.8)]),  # doors+bees3#0
    level('Honey run',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', -1.05), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'C')),
          cars=[car((6.0, -2.6), (-6.0, -2.6), 3)],
          bees=[bee((3.85, 1.3), (-3.85, 1.3), 1.9)]),  # road+bees3#3
    level('Bee and boulder',
          'Three characters, one bee, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('M', 't', -1.05, 'C'), loo('F', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          bees=[bee((3.85, -2.8), (-3.85, -2.8), 1.9)],
          rocks=[rock(-3.6, 1.6, 1.8, 1.2), rock(1.2, 1.6, 2.2, 1.2), rock(3.4, 1.6, 2.2, 0.9)]),  # bees+rocks3#4
    level('Rush and buzz',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), sit('M', 'b', -1.05), loo('M', 't', 3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', -1.05, 'T')),
          cars=[car((-6.0, -2.1), (6.0, -2.1), 4)],
          bees=[bee((3.85, 2.4), (-3.85, 2.4), 1.5)]),  # road+bees3#2
    level('Road to the hive',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('M', 'r', -5.3), sit('F', 'b', -1.05), sit('F', 'l', -5.3), loo('M', 't', -3.15, 'T'), loo('F', 't', 1.05, 'C'), loo('F', 't', -1.05, 'T')),
          cars=[car((6.0, -2.1), (-6.0, -2.1), 3)],
          bees=[bee((-3.85, 2.8), (3.85, 2.8), 2.2)]),  # road+bees3#0
    level('Swarm and stones',
          'Three characters, one bee, three rocks; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('M', 'b', 1.05), sit('F', 'b', -1.05), loo('M', 't', 1.05, 'C'), loo('M', 't', 3.15, 'C'), loo('U', 'l', 4.8, 'T')),
          bees=[bee((3.85, -2.8), (-3.85, -2.8), 1.0)],
          rocks=[rock(-3.0, 2.4, 3.0, 1.2), rock(1.1, 2.4, 2.2, 0.9), rock(3.4, 2.4, 2.2, 0.9)]),  # bees+rocks3#5
    level('Hedge lane',
          'Three characters, one car, fences; their ways must cross.',
          layout=room(sit('F', 'r', -5.3), sit('M', 'b', 1.05), sit('F', 'b', -1.05), loo('F', 'r', 4.8, 'T'), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T')),
          cars=[car((6.0, -2.9), (-6.0, -2.9), 4)],
          blockers=fence_row(1.1, [(-3.3, 1.0), (-2.0, 0.8)])),  # road+fences3#8
    level('Country lane',
          'Three characters, one car, fences; their ways must cross.',
          layout=room(sit('M', 'l', -5.3), sit('F', 'b', 1.05), sit('M', 'b', -1.05), loo('U', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'T')),
          cars=[car((6.0, -2.6), (-6.0, -2.6), 3)],
          blockers=fence_row(2.8, [(-0.7, 1.2), (2.0, 0.9)])),  # road+fences3#9
    level('Three to cross',
          'Three characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('F', 'b', -3.15), sit('M', 'b', 1.05), loo('F', 't', 1.05, 'C'), loo('M', 't', -1.05, 'T'), loo('F', 'l', 4.8, 'T')),
          cars=[car((6.0, -0.9), (-6.0, -0.9), 2)]),  # road3#0
    level('Busy junction',
          'Three characters, one car, one bee; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('M', 'l', -5.3), sit('F', 'b', -1.05), loo('M', 't', -3.15, 'T'), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          cars=[car((6.0, -2.5), (-6.0, -2.5), 3)],
          bees=[bee((-3.85, 2.1), (3.85, 2.1), 1.7)]),  # road+bees3#4
    level('Rocky bees',
          'Three characters, one bee, three rocks; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'r', -5.3), sit('M', 'b', -3.15), loo('M', 't', 1.05, 'T'), loo('F', 't', 3.15, 'C'), loo('M', 't', -3.15, 'C')),
          bees=[bee((-3.85, -2.1), (3.85, -2.1), 1.6)],
          rocks=[rock(-3.3, 1.1, 2.4, 1.1), rock(-1.0, 1.1, 2.4, 1.1), rock(1.4, 1.1, 2.4, 0.8)]),  # bees+rocks3#1
    level('Four lanes',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', -1.05), sit('F', 'l', -3.3), sit('M', 'b', 1.05), loo('M', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T'), loo('U', 'r', 4.8, 'T'), loo('F', 't', 1.05, 'T')),
          cars=[car((6.0, 0.4), (-6.0, 0.4), 3)]),  # road4#6
    level('Carpool',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('F', 'b', -1.05), sit('F', 'b', -3.15), loo('F', 't', 1.05, 'T'), loo('F', 'r', 4.8, 'T'), loo('U', 't', -3.15, 'T'), loo('F', 't', -1.05, 'C')),
          cars=[car((-6.0, 1.1), (6.0, 1.1), 4)]),  # road4#7
    level('School crossing',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('M', 'b', -3.15), sit('F', 'b', 3.15), sit('F', 'b', -1.05), loo('F', 'l', 4.8, 'C'), loo('M', 't', 3.15, 'C'), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'T')),
          cars=[car((-6.0, 0.0), (6.0, 0.0), 2)]),  # road4#4
    level('Swarm',
          'Four characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 3.15), sit('M', 'l', -3.3), sit('M', 'b', -1.05), loo('M', 't', -1.05, 'T'), loo('F', 't', 1.05, 'T'), loo('M', 'r', 2.6, 'C'), loo('U', 'l', 4.8, 'T')),
          bees=[bee((3.85, -0.1), (-3.85, -0.1), 1.7)]),  # bees4#0
    level('Beehive',
          'Four characters, one bee; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 3.15), sit('F', 'b', 1.05), sit('F', 'l', -3.3), loo('U', 't', -3.15, 'T'), loo('M', 't', -1.05, 'C'), loo('F', 'r', 4.8, 'T'), loo('F', 't', 1.05, 'T')),
          bees=[bee((3.85, 1.0), (-3.85, 1.0), 1.5)]),  # bees4#1
    level('Gridlock again',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('F', 'b', 3.15), sit('M', 'b', -3.15), sit('M', 'l', -3.3), loo('F', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -3.15, 'T'), loo('M', 't', -1.05, 'T')),
          cars=[car((6.0, 0.8), (-6.0, 0.8), 3)]),  # road4#3
    level('Taxi rank',
          'Four characters, one car; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', 3.15), sit('M', 'b', -1.05), sit('F', 'l', -5.3), loo('F', 't', -3.15, 'T'), loo('F', 't', -1.05, 'T'), loo('M', 't', 1.05, 'C'), loo('M', 't', 3.15, 'T')),
          cars=[car((6.0, 0.8), (-6.0, 0.8), 3)]),  # road4#5
    # --- end ---
]
