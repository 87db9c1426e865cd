#!/usr/bin/env python3
"""Records `loolines sim` traces of every shipped level's stored solution, the benchmark levels
(also over 30 s) and every test fixture level with every fixture script, one file per run, so
that a change meant to keep behaviour can be checked against traces taken before it:

    scripts/sim-traces.py build/app/loolines /tmp/before
    (change, rebuild)
    scripts/sim-traces.py build/app/loolines /tmp/after && diff -r /tmp/before /tmp/after
"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[1]
sys.path.insert(0, str(REPO / "tools" / "levels"))
import levelkit  # noqa: E402


def solution_script(level_path, folder):
    lines = levelkit.solution_lines(levelkit.load_level(level_path))
    if not lines:
        return None
    actions, _ = levelkit.drag_actions(lines)
    script = Path(folder) / f"{Path(level_path).parent.name}-{Path(level_path).stem}.json"
    script.write_text(json.dumps({"actions": actions}))
    return script


def runs(folder):
    for path in levelkit.level_paths(levelkit.DEFAULT_INDEX):
        yield f"level-{path.stem}", path, solution_script(path, folder), []
    for path in sorted((REPO / "bench" / "levels").glob("*.json")):
        script = solution_script(path, folder)
        yield f"bench-{path.stem}", path, script, []
        yield f"bench-{path.stem}-30s", path, script, ["--seconds", "30"]
    yield "bench-solo-input", REPO / "bench/levels/solo.json", REPO / "bench/input/solo.json", []
    fixtures = REPO / "tests" / "fixtures"
    for level in sorted((fixtures / "levels").glob("*.json")):
        yield f"fixture-{level.stem}-solution", level, solution_script(level, folder), []
        for script in sorted((fixtures / "input").glob("*.json")):
            yield f"fixture-{level.stem}--{script.stem}", level, script, []


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    loolines, out = sys.argv[1], Path(sys.argv[2])
    out.mkdir(parents=True, exist_ok=True)
    count = 0
    with tempfile.TemporaryDirectory() as folder:
        for name, level, script, extra in runs(folder):
            if script is None:
                continue
            done = subprocess.run([loolines, "sim", str(level), "--input", str(script), *extra], capture_output=True)
            (out / f"{name}.trace").write_bytes(done.stdout + f"exit {done.returncode}\n".encode() + done.stderr)
            count += 1
    print(f"{count} traces in {out}")


if __name__ == "__main__":
    main()
