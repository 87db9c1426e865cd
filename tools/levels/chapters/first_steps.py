"""Characters, genders, walls, timing, toilets for anyone and cabins, then rooms of booths."""

from catalog_parts import C, F, M, T, level, route, wall, wall_row
from rooms import loo, room, sit

FIRST = "*First lesson: straight lines win.*"

TITLE = "First steps"
LEVELS = [
    level('First flush',
          f'Drag a line from the character to the toilet. {FIRST}',
          units=[M(0, -5)],
          toilets=[T(0, 5, 'M')],
          solution=[route(0, 0)],
          tip='Drag a line from the character to the toilet.'),
    level('His and hers',
          f'Men and women have their own toilets. {FIRST}',
          units=[M(-2, -5), F(2, -5)],
          toilets=[T(-2.4, 4.5, 'M'), T(2.4, 4.5, 'F')],
          solution=[route(0, 0), route(1, 1)],
          tip='Blue toilets are for men, pink ones for women.'),
    level('The wall',
          'A wall stops the line being drawn: go through its door.',
          units=[M(1.5, -5.5)],
          toilets=[T(-1.5, 5.5, 'M')],
          walls=wall_row(0, [(-2.6, 1.6)]),
          tip='Brick walls stop the line, and walking into one hurts.'),
    level('Zigzag',
          'Two walls, two doors at opposite ends.',
          units=[F(0, -6)],
          toilets=[T(0, 6, 'F')],
          walls=wall_row(-2.2, [(3.2, 1.6)]) + wall_row(2.2, [(-3.2, 1.6)])),
    level('Side by side',
          'One wide door and two ways through it: pass each other side by side.',
          layout=room(sit('M', 'b', -1.05), sit('F', 't', 1.05), loo('M', 't', -1.05), loo('F', 'b', 1.05)),
          walls=wall_row(0, [(0, 2.6)])),
    level('Cross over',
          'Two ways cross in one door: the one with the longer line walks faster and goes first.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), loo('F', 't', -1.05), loo('M', 't', 1.05)),
          walls=wall_row(0, [(0, 1.6)]),
          tip='Every walk lasts 2 s, so a longer line walks faster: lines may cross where the walkers pass at different moments.'),
]
