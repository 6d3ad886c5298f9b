"""Bakes the heroes named on the command line, or all of them with their family picture."""

import importlib
import sys

import driver_clips
import portraits
import robot_clips
from kit import export

NAMES = "merrin", "sweval", "brusko", "flovan", "pettin"
MODELS = "assets/Models/Heroes"


def main(names):
    unknown = [name for name in names if name not in NAMES]
    if unknown:
        sys.exit(f"no hero named {unknown[0]!r}: choose from {', '.join(NAMES)}")
    sitters = []
    for name in names or NAMES:
        hero = importlib.import_module(name).hero()
        model, robot_model = hero.model(), hero.robot.model()
        export(f"{MODELS}/{hero.name}.glb", model, driver_clips.clips(hero))
        export(f"{MODELS}/{hero.name}Robot.glb", robot_model, robot_clips.clips(hero.robot))
        sitters.append(portraits.Sitter(hero, model, robot_model))
        portraits.draw_hero(sitters[-1])
    if not names:
        portraits.draw_family(sitters)


main([name.lower() for name in sys.argv[1:]])
