"""Fences: they stop lines like walls, but brushing them is safe."""

from catalog_parts import F, M, T, bee, car, enemy, fence, fence_row, level, rock, wall, wall_row
from rooms import gated, loo, room, sit

TITLE = "Fences"
LEVELS = [
    level('Tight squeeze',
          'A gap in the fence narrower than a walker: the line fits, and brushing a fence is safe.',
          units=[M(2.5, -5.5)],
          toilets=[T(-2.5, 5.5, 'M')],
          blockers=fence_row(0, [(-0.4, 0.5)]),
          tip='Green fences only stop lines: brushing past them is safe, unlike brick walls.'),
    level('Fence or wall',
          'A wall and a fence side by side with one gap between them: keep to the fence side.',
          units=[F(-2.2, -6)],
          toilets=[T(2.2, 6, 'F')],
          walls=[wall(-2.15, 0.5, 4.7, 0.4)],
          blockers=[fence(2.75, 0.5, 3.5, 0.4)]),
    # --- explored ---
    level('Garden gate',
          'One character, fences.',
          layout=room(sit('M', 'b', -3.15), loo('M', 't', 3.15, 'T')),
          blockers=fence_row(-3.1, [(-2.0, 1.7)]),
          walls=wall_row(2.6, [(0.3, 4.9)])),  # fences+wings1-apart#3
    level('Hedge row',
          'One character, fences.',
          layout=room(sit('M', 'b', 1.05), loo('M', 't', -1.05, 'T')),
          blockers=fence_row(-3.1, [(2.0, 1.7)]),
          walls=wall_row(2.1, [(0.2, 3.4)])),  # fences+wings1-apart#4
    level('Neighbours',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'l', -3.3), loo('U', 't', -3.15, 'T'), loo('M', 't', 3.15, 'T')),
          blockers=fence_row(-0.0, [(-2.0, 1.4), (-0.7, 1.5)])),  # fences2#5
    level('Picket line',
          'One character, fences.',
          layout=room(sit('M', 'b', 3.15), loo('U', 't', -3.15, 'T')),
          blockers=fence_row(-2.9, [(-0.7, 1.6), (3.3, 1.4)]),
          walls=wall_row(2.6, [(0.5, 4.0)])),  # fences+wings1-apart#0
    level('Brush past',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', 3.15), sit('F', 'b', 1.05), loo('F', 't', 3.15, 'T'), loo('M', 't', -3.15, 'T')),
          blockers=fence_row(-3.0, [(-2.0, 1.6)]),
          walls=wall_row(2.5, [(-3.3, 1.7)])),  # fences+doors2#5
    level('Green belt',
          'One character, fences.',
          layout=room(sit('M', 'b', 3.25), loo('M', 't', -3.15, 'T')),
          blockers=fence_row(-2.4, [(-2.0, 1.4), (3.3, 1.5)]),
          walls=wall_row(1.4, [(0.2, 4.6)])),  # fences+wings1-apart#9
    level('Turnstile',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('M', 't', 3.15, 'C')),
          blockers=fence_row(-1.6, [(2.0, 1.8)]),
          walls=wall_row(2.8, [(3.3, 1.5)])),  # fences+doors2#8
    level('Double fence',
          'Three characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', 1.05), sit('F', 'b', 3.15), loo('F', 't', -3.15, 'T'), loo('F', 't', 3.15, 'T'), loo('M', 't', -1.05, 'T')),
          blockers=fence_row(-2.8, [(3.3, 0.8)]) + fence_row(2.9, [(-0.7, 0.7), (2.0, 0.7)])),  # fences+fences3#2
    level('Three gaps',
          'Three characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), sit('M', 'r', -5.3), loo('U', 't', -3.15, 'T'), loo('M', 'l', 2.6, 'T'), loo('F', 't', -1.05, 'T')),
          blockers=fence_row(-1.5, [(2.0, 1.7)])),  # fences3#0
    level('Maze of hedges',
          'Three characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', 1.05), sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('U', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          blockers=fence_row(-1.9, [(-3.3, 1.0)]) + fence_row(2.1, [(-2.0, 1.3), (-0.7, 1.3)])),  # fences+fences3#1
    level('Back gardens',
          'Three characters, fences; their ways must cross.',
          layout=room(sit('F', 'r', -5.3), sit('M', 'b', -3.15), sit('M', 'b', -1.05), loo('F', 't', 1.05, 'T'), loo('M', 't', -1.05, 'C'), loo('U', 'r', 4.8, 'T')),
          blockers=fence_row(-2.7, [(0.7, 0.6), (3.3, 0.9)]) + fence_row(1.8, [(-0.7, 1.1), (2.0, 1.1)])),  # fences+fences3#6
    level('Slip through',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 1.05), loo('M', 't', 3.15, 'T'), loo('F', 't', -1.05, 'T')),
          blockers=fence_row(-1.9, [(0.7, 1.4), (2.0, 1.4)]),
          walls=wall_row(2.5, [(-3.3, 1.3), (3.3, 1.8)])),  # fences+doors2#7
    level('Allotments',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', -1.05), sit('M', 'r', -5.3), loo('U', 't', 1.05, 'T'), loo('F', 't', 3.15, 'T')),
          blockers=fence_row(0.3, [(0.7, 1.6), (3.3, 1.4)])),  # fences2#3
    level('Paddock',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -3.15), sit('F', 'b', -1.05), loo('U', 't', -1.05, 'C'), loo('M', 't', 3.15, 'T')),
          blockers=fence_row(-2.4, [(-3.3, 1.6)]),
          walls=wall_row(1.2, [(0.7, 1.7), (2.0, 1.6)])),  # fences+doors2#3
    level('Cattle grid',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), loo('F', 't', 1.05, 'C'), loo('M', 't', 3.15, 'T')),
          blockers=fence_row(-0.0, [(2.0, 1.4)])),  # fences2#2
    level('Fence and wall',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('F', 'b', -3.15), sit('M', 'b', 3.15), loo('F', 't', 3.15, 'C'), loo('M', 't', 1.05, 'T')),
          blockers=fence_row(-1.6, [(-0.7, 1.8), (3.3, 1.7)]),
          walls=wall_row(2.8, [(-3.3, 1.6), (2.0, 1.8)])),  # fences+doors2#9
    level('Over the fence',
          'Two characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', 1.05), sit('F', 'b', -3.15), loo('F', 't', 3.15, 'C'), loo('M', 't', -3.15, 'T')),
          blockers=fence_row(0.7, [(-0.7, 1.3)])),  # fences2#0
    level('Sheep pen',
          'Three characters, fences; their ways must cross.',
          layout=room(sit('M', 'b', -1.05), sit('F', 'b', 3.15), sit('M', 'b', 1.05), loo('F', 't', -3.15, 'C'), loo('M', 't', 1.05, 'T'), loo('M', 't', 3.15, 'T')),
          blockers=fence_row(-0.7, [(-0.7, 1.5), (2.0, 1.8)])),  # fences3#3
    # --- end ---
]
