"""Exports the traffic and the items, or those named on the command line."""

import sys

import pickups
import traffic
import weapons
from kit import export

FOLDERS = {"Traffic": traffic.MODELS, "Items": pickups.MODELS | weapons.MODELS}

known = {name: folder for folder, models in FOLDERS.items() for name in models}
for name in sys.argv[1:] or known:
    if name not in known:
        sys.exit(f"art/items/bake: no model named '{name}'")
    export(f"assets/Models/{known[name]}/{name}.glb", FOLDERS[known[name]][name](), weapons.CLIPS.get(name, ()))
