#!/usr/bin/env python3
"""Writes `loolines sim` traces of every shipped level into a folder, so that two folders made by
two builds compare with `diff -r`; a speed change must leave every trace as it was.

    bench/sim-traces.py BUILD/app/loolines OUT_FOLDER [INDEX]

Four runs a level, most of them lost, so that contacts (which frame, with what) are compared as
well as wins:
  LEVEL.jsonl           the stored solution, drawn as `loolines check` draws it;
  LEVEL-late.jsonl      the same lines with a second between drags, so the walk meets the cars,
                        bees and enemies at other moments;
  LEVEL-straight.jsonl  each character's line straight from its start to its solution's end;
  LEVEL-idle.jsonl      nothing drawn for 20 s: what the moving hazards do to standing characters.
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools" / "levels"))
import levelkit  # noqa: E402


def trace(loolines, path, actions, extra=()):
    with tempfile.NamedTemporaryFile("w", suffix=".json") as script:
        json.dump({"actions": actions}, script)
        script.flush()
        done = subprocess.run([loolines, "sim", str(path), "--input", script.name, *extra], capture_output=True,
                              text=True)
    if done.returncode != 0:
        raise SystemExit(f"{path}: loolines sim exited {done.returncode}: {done.stderr.strip()}")
    return done.stdout


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    loolines, out = sys.argv[1], Path(sys.argv[2])
    index = sys.argv[3] if len(sys.argv) == 4 else levelkit.DEFAULT_INDEX
    out.mkdir(parents=True, exist_ok=True)
    for path in levelkit.level_paths(index):
        level = levelkit.load_level(path)
        lines = [entry["line"] for entry in sorted(level["solution"], key=lambda entry: entry["unit"])]
        runs = {
            "": levelkit.drag_actions(lines)[0],
            "-late": levelkit.drag_actions(lines, gap=1.0)[0],
            "-straight": levelkit.drag_actions([[line[0], line[-1]] for line in lines])[0],
        }
        for suffix, actions in runs.items():
            (out / f"{path.stem}{suffix}.jsonl").write_text(trace(loolines, path, actions))
        (out / f"{path.stem}-idle.jsonl").write_text(trace(loolines, path, [], ["--seconds", "20"]))


if __name__ == "__main__":
    main()
