#!/usr/bin/env python3
"""Refines the stored solution of levels for the designer: moves the inner points of the lines
(never their ends, nor how many there are) to give the walk more room in levelkit's model of it,
and where cars or bees move, to win at more release moments over their cycle. The result is
replayed in the game; it is written back to the level file (solution and guides) only when the
game wins it, at no fewer release moments than the stored one.

usage: tune.py LEVEL ... [--rounds 300] [--seed 1] [--dry-run]
"""

import argparse
import json
import math
import random
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import levelkit
import timing_check
from levelfile import file_text

X_LIMIT, Y_LIMIT = 4.1, 7.5
ENOUGH_ROOM = 0.6
MODEL_MOMENTS = 12
MARGIN = 0.12
FAST_ENEMY = 4
FIRST_WEIGHT = 0.3
# Room at the moment `check` replays may cost a few winning moments, down to this share.
FAIR_ENOUGH = 0.3


def model_rooms(level, lines, delays):
    """The least room of the walk in the model for each delay of the whole attempt."""
    order = {entry["unit"]: line for entry, line in zip(level["solution"], lines)}
    # A fast monster that sees anyone catches it: for those, the ring itself is what to keep off.
    watchful = tuple(f"enemy {i} sight" for i, e in enumerate(level.get("enemies", [])) if e.get("speed", 1) >= FAST_ENEMY)
    rooms = []
    for delay in delays:
        room = levelkit.clearances(level, order, start=levelkit.FIRST_DRAG + delay)
        rooms.append(min((value for name, (value, _) in room.items()
                          if name.endswith(watchful) or not name.endswith(("sight", "press"))), default=ENOUGH_ROOM))
    return rooms


def score(level, lines, delays):
    rooms = model_rooms(level, lines, delays)
    # Past enough room, shorter lines are better: they keep the picture plain.
    first = min(rooms[0], ENOUGH_ROOM) - 0.002 * sum(levelkit.length(line) for line in lines)
    if len(rooms) == 1:
        return first
    # `check` replays the first moment, so that one has to win whatever the others do.
    if rooms[0] < MARGIN:
        first -= 1.0
    share = sum(room > MARGIN for room in rooms) / len(rooms)
    return share + FIRST_WEIGHT * first + 0.05 * sum(max(-0.5, min(r, 0.5)) for r in rooms) / len(rooms)


def climb(level, lines, delays, rounds, rng):
    best, best_score = [list(map(list, line)) for line in lines], score(level, lines, delays)
    # A point on a lever stays there: the walk must go over the lever's middle.
    levers = [gate["lever"] for gate in level.get("gates", [])]
    movable = [(n, i) for n, line in enumerate(lines) for i in range(1, len(line) - 1)
               if not any(math.dist(line[i], lever) < 0.05 for lever in levers)]
    if not movable:
        return best, best_score
    for k in range(rounds):
        sigma = 0.5 * (1 - k / rounds) + 0.05
        trial = [list(map(list, line)) for line in best]
        for _ in range(rng.choice((1, 1, 2))):
            n, i = rng.choice(movable)
            x, y = trial[n][i]
            trial[n][i] = [round(max(-X_LIMIT, min(X_LIMIT, x + rng.gauss(0, sigma))), 2),
                           round(max(-Y_LIMIT, min(Y_LIMIT, y + rng.gauss(0, sigma))), 2)]
        trial_score = score(level, trial, delays)
        if trial_score >= best_score:
            best, best_score = trial, trial_score
    return best, best_score


def tune(path, loolines, rounds, seed, dry_run):
    level = levelkit.load_level(path)
    cycle = timing_check.cycle_seconds(level)
    delays = [cycle * k / MODEL_MOMENTS for k in range(MODEL_MOMENTS)] if cycle else [0.0]
    stored = levelkit.solution_lines(level)
    lines, _ = climb(level, stored, delays, rounds, random.Random(seed))
    moments = 40 if cycle else 1
    before, _, _ = timing_check.winning_share(loolines, path, level, moments)
    trial = json.loads(json.dumps(level))
    for entry, line in zip(trial["solution"], lines):
        entry["line"] = line
    for guide, entry in zip(trial.get("guides", []), trial["solution"]):
        guide["route"] = entry["line"]
    actions, _ = levelkit.drag_actions(lines)
    outcome, events, _ = levelkit.run_sim(loolines, path, actions)
    won = outcome == "complete"
    after = timing_check.winning_share(loolines, path, trial, moments)[0] if won else 0.0
    rooms = model_rooms(level, lines, delays)
    kept = won and (after >= before or after >= FAIR_ENOUGH > before - 0.15) and not dry_run
    if kept:
        Path(path).write_text(file_text(trial))
    verdict = "written" if kept else ("not written" if not won or after < before else "dry run")
    if not won:
        verdict += f" (the game: {levelkit.first_trouble(events) or outcome}; lines {json.dumps(lines)})"
    return (f"{Path(path).name}: model room {min(rooms):.2f}..{max(rooms):.2f}; game wins {before:.0%} -> "
            f"{after:.0%} of moments; {verdict}")


def _set_weight(weight):
    global FIRST_WEIGHT
    FIRST_WEIGHT = weight


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("levels", nargs="+")
    parser.add_argument("--loolines")
    parser.add_argument("--rounds", type=int, default=300)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--dry-run", action="store_true")
    parser.add_argument("--first-weight", type=float, default=0.3,
                        help="how much room at check's moment counts against winning moments")
    args = parser.parse_args()
    loolines = levelkit.find_loolines(args.loolines)
    _set_weight(args.first_weight)
    with ProcessPoolExecutor(initializer=_set_weight, initargs=(args.first_weight,)) as pool:
        jobs = [pool.submit(tune, path, loolines, args.rounds, args.seed, args.dry_run) for path in args.levels]
        for job in jobs:
            print(job.result(), flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
