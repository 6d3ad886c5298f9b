"""Bakes the road table, and the sky, road models and level pictures of the named worlds or roads, or of all."""
import sys
import tempfile
from pathlib import Path

import canyon
import city
import coast
import model
import pictures
import snow
import valley
from circuits import CIRCUITS, road_table
from kit import export

WORLDS = {module.WORLD.name: module.WORLD for module in (coast, canyon, snow, valley, city)}


def bake(circuit, folder):
    print(circuit.check())
    world = WORLDS[circuit.world]
    course = world.courses[circuit.name](circuit)
    course.check()
    sky = model.sky_model(world, folder)
    road, clips = model.road_model(world, course, folder)
    export(f"assets/Models/Worlds/{world.name}.glb", sky)
    export(f"assets/Models/Roads/{circuit.name}.glb", road, clips)
    pictures.write(course, road, sky)


def main(names):
    unknown = set(names) - set(WORLDS) - {circuit.name for circuit in CIRCUITS}
    if unknown:
        raise ValueError(f"no world or road is named {', '.join(sorted(unknown))}")
    Path("assets/Data/RoadData.csv").write_bytes(road_table().encode())
    for circuit in CIRCUITS:
        if not names or circuit.name in names or circuit.world in names:
            with tempfile.TemporaryDirectory() as folder:
                bake(circuit, folder)


if __name__ == "__main__":
    main(sys.argv[1:])
