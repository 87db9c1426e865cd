#!/usr/bin/env python3
"""Writes the `loolines sim` trace of every shipped level's stored solution, drawn as `loolines
check` draws it, into a folder: one LEVEL.jsonl each. Two folders made by two builds compare with
`diff -r`; a speed change must leave every trace as it was.

    bench/sim-traces.py BUILD/app/loolines OUT_FOLDER [INDEX]
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1] / "tools" / "levels"))
import levelkit  # noqa: E402


def main():
    if len(sys.argv) not in (3, 4):
        raise SystemExit(__doc__)
    loolines, out = sys.argv[1], Path(sys.argv[2])
    index = sys.argv[3] if len(sys.argv) == 4 else levelkit.DEFAULT_INDEX
    out.mkdir(parents=True, exist_ok=True)
    for path in levelkit.level_paths(index):
        level = levelkit.load_level(path)
        lines = [entry["line"] for entry in sorted(level["solution"], key=lambda entry: entry["unit"])]
        actions, _ = levelkit.drag_actions(lines)
        with tempfile.NamedTemporaryFile("w", suffix=".json") as script:
            json.dump({"actions": actions}, script)
            script.flush()
            done = subprocess.run([loolines, "sim", str(path), "--input", script.name], capture_output=True, text=True)
        if done.returncode != 0:
            raise SystemExit(f"{path}: loolines sim exited {done.returncode}: {done.stderr.strip()}")
        (out / (path.stem + ".jsonl")).write_text(done.stdout)


if __name__ == "__main__":
    main()
