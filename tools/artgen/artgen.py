#!/usr/bin/env python3
"""Writes the game's SVG pictures (assets/art, the interface's in assets/art/ui) and animator
controllers (assets/anim).

    python3 tools/artgen/artgen.py [--assets DIR]

Deterministic: the same script always writes the same files, which are committed."""

import argparse
import json
import pathlib
import sys

sys.dont_write_bytecode = True  # no __pycache__ beside the committed sources
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import adverts  # noqa: E402
import blocks  # noqa: E402
import characters  # noqa: E402
import furniture  # noqa: E402
import hazards  # noqa: E402
import interface  # noqa: E402

UNIT_SIZE = [1.1, 1.4]
ENEMY_SIZE = [1.3, 1.3]
LEGACY_UNIT_NAMES = {0: "unit-male", 1: "unit-female"}


def pictures():
    art = {}
    for index, skin in enumerate(characters.SKINS):
        art[f"unit-{index}-idle.svg"] = characters.idle_svg(skin)
        art[f"unit-{index}-run-0.svg"] = characters.run_svg(skin, 0)
        art[f"unit-{index}-run-1.svg"] = characters.run_svg(skin, 1)
        art[f"unit-{index}-sit.svg"] = characters.sit_svg(skin)
        art[f"unit-{index}-cabin.svg"] = characters.cabin_svg(skin)
    for index, name in LEGACY_UNIT_NAMES.items():
        art[f"{name}.svg"] = art[f"unit-{index}-idle.svg"]

    art["toilet.svg"] = furniture.toilet_svg()
    art["cabine.svg"] = furniture.cabine_svg()
    for kind in ("male", "female", "universal"):
        art[f"sign-{kind}.svg"] = furniture.sign_svg(kind)
    art["lever-blue.svg"] = furniture.lever_svg("#3d7bff", "#3d7bff")
    art["lever-other.svg"] = furniture.lever_svg("#ff4d4d", "#ffb020")

    art["enemy-idle.svg"] = hazards.monster("idle-0")
    for frame in ("idle-1", "run-0", "run-1"):
        art[f"enemy-{frame}.svg"] = hazards.monster(frame)
    art["enemy.svg"] = art["enemy-idle.svg"]
    art["bee.svg"] = hazards.bee_svg()
    art["car.svg"] = hazards.car_svg()
    art["cloud.svg"] = hazards.cloud_svg()
    art["confetti.svg"] = hazards.confetti_svg()
    art["spark.svg"] = hazards.spark_svg()

    art["rock.svg"] = blocks.rock_svg()
    art["wall.svg"] = blocks.wall_svg()
    art["blocker.svg"] = blocks.blocker_svg()
    art["gate.svg"] = blocks.gate_svg()
    art["ground.svg"] = blocks.ground_svg()
    return art


def interface_pictures():
    return {**interface.pictures(), **adverts.interface_pictures()}


def state(name, frames, size, fps=None, loop=True):
    entry = {"name": name, "frames": [f"../art/{frame}" for frame in frames], "size": size}
    if fps is not None:
        entry["fps"] = fps
    entry["loop"] = loop
    return entry


def unit_controller(index):
    """Arrivals are "any" transitions listed first: a character arrives with Run still set.
    Sitting gives way to a cabin arrival, so neither any-transition keeps firing in the other's
    state; clearing a flag goes back to Idle (and from there to Run if it is still set)."""
    prefix = f"unit-{index}"
    return {
        "parameters": {"Run": False, "SitOnToilet": False, "ArrivedOnCabine": False},
        "default": "Idle",
        "states": [
            state("Idle", [f"{prefix}-idle.svg"], UNIT_SIZE),
            state("Run", [f"{prefix}-run-0.svg", f"{prefix}-run-1.svg"], UNIT_SIZE, fps=8),
            state("Sit", [f"{prefix}-sit.svg"], UNIT_SIZE, loop=False),
            state("Cabin", [f"{prefix}-cabin.svg"], UNIT_SIZE, loop=False),
        ],
        "transitions": [
            {"from": "any", "to": "Cabin", "when": {"ArrivedOnCabine": True}},
            {"from": "any", "to": "Sit", "when": {"SitOnToilet": True, "ArrivedOnCabine": False}},
            {"from": "Sit", "to": "Idle", "when": {"SitOnToilet": False}},
            {"from": "Cabin", "to": "Idle", "when": {"ArrivedOnCabine": False}},
            {"from": "Idle", "to": "Run", "when": {"Run": True}},
            {"from": "Run", "to": "Idle", "when": {"Run": False}},
        ],
    }


def enemy_controller():
    return {
        "parameters": {"Run": False},
        "default": "Idle",
        "states": [
            state("Idle", ["enemy-idle.svg", "enemy-idle-1.svg"], ENEMY_SIZE, fps=2),
            state("Run", ["enemy-run-0.svg", "enemy-run-1.svg"], ENEMY_SIZE, fps=8),
        ],
        "transitions": [
            {"from": "Idle", "to": "Run", "when": {"Run": True}},
            {"from": "Run", "to": "Idle", "when": {"Run": False}},
        ],
    }


def controllers():
    result = {}
    for index in range(len(characters.SKINS)):
        result[f"unit-{index}.json"] = unit_controller(index)
    for index, name in LEGACY_UNIT_NAMES.items():
        result[f"{name}.json"] = unit_controller(index)
    result["enemy.json"] = enemy_controller()
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--assets", type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parents[2] / "assets")
    args = parser.parse_args()
    art_folder, anim_folder = args.assets / "art", args.assets / "anim"
    art_folder.mkdir(parents=True, exist_ok=True)
    anim_folder.mkdir(parents=True, exist_ok=True)
    for name, text in pictures().items():
        (art_folder / name).write_text(text)
    ui_folder = art_folder / "ui"
    ui_folder.mkdir(exist_ok=True)
    for name, text in interface_pictures().items():
        (ui_folder / name).write_text(text)
    feed_folder = args.assets / "ads"
    feed_folder.mkdir(exist_ok=True)
    for name, text in adverts.feed_pictures().items():
        (feed_folder / name).write_text(text)
    for name, document in controllers().items():
        (anim_folder / name).write_text(json.dumps(document, indent=2) + "\n")
    print(f"wrote {len(pictures())} pictures to {art_folder}, {len(interface_pictures())} to {ui_folder} and {len(controllers())} controllers to {anim_folder}")


if __name__ == "__main__":
    main()
