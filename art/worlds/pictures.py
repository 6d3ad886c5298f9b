"""The pictures of each level for the map and the briefing, drawn from its models."""
import json
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageOps

import raster
from kit import rotation
from kit.mesh import COLOUR, POSITION, UV
from kit.scene import flatten
from painting import rgb, to_image

FOLDER = Path("assets/Sprites/levels")
BUTTON, VIEW = (144, 144), (600, 300)  # pixels, two to a unit
NEAR, FAR = 1, 900
FINENESS = 3  # samples along each side of a pixel


def _projection(eye, pitch, yaw, field_of_view, aspect):
    axes = np.array(rotation(pitch, yaw).to_matrix()).T
    zoom = 1 / np.tan(np.radians(field_of_view / 2))
    lens = np.array(
        [
            [zoom / aspect, 0, 0, 0],
            [0, zoom, 0, 0],
            [0, 0, (FAR + NEAR) / (FAR - NEAR), 2 * FAR * NEAR / (NEAR - FAR)],
            [0, 0, 1, 0],
        ]
    )
    return lens @ np.vstack([np.column_stack([axes, -axes @ eye]), (0, 0, 0, 1)])


def _fog(world_name):
    light = json.loads(Path(f"assets/Environment/{world_name}.json").read_text())["components"]["Lighting"]
    return rgb(light["fogColor"]), (light["fogStart"], light["fogEnd"])


def _draw(mesh, matrix, fog):
    for material in sorted(set(mesh.materials), key=lambda material: (material.alpha == "BLEND", material.name)):
        corners, adds = mesh.corners[mesh.materials == material], material.shader == "Additive"
        raster.draw(
            matrix,
            corners[..., POSITION],
            np.clip(corners[..., COLOUR][..., :3], 0, 1),
            corners[..., UV],
            material.texture and Image.open(material.texture),
            raster.NO_FOG if adds else fog,
            material.double_sided,
            adds,
        )


def photograph(course, road, sky, size, fraction, height, pitch, turn, field_of_view):
    """From `height` above the middle of the road, looking `turn` degrees to the right of it."""
    eye, heading = course.point(fraction, 0, height), course.circuit.heading(fraction * course.circuit.length)
    matrix = _projection(
        eye, pitch, np.degrees(np.arctan2(heading[0], heading[2])) + turn, field_of_view, size[0] / size[1]
    )
    fine = size[0] * FINENESS, size[1] * FINENESS
    raster.begin(*fine)
    _draw(flatten(sky).move(*eye), matrix, raster.NO_FOG)
    _draw(flatten([node for node in road if not node.name.startswith("Distant")]), matrix, _fog(course.circuit.world))
    return to_image(raster.read(*fine)[::-1, :, :3]).resize(size, Image.LANCZOS)


def _round(picture):
    mask = Image.new("L", (picture.width * 4, picture.height * 4))
    ImageDraw.Draw(mask).ellipse([2, 2, mask.width - 3, mask.height - 3], 255)
    return Image.merge("RGBA", [*picture.convert("RGB").split(), mask.resize(picture.size, Image.BOX)])


def write(course, road, sky):
    name = course.circuit.name.lower()
    fraction, turn = course.viewpoint
    FOLDER.mkdir(parents=True, exist_ok=True)
    view = photograph(course, road, sky, VIEW, fraction, 16, -2, turn / 2, 48)
    view.save(FOLDER / f"view_{name}.jpg", quality=88, subsampling=0)
    button = photograph(course, road, sky, BUTTON, fraction, 16, -6, turn, 44)
    _round(button).save(FOLDER / f"level_{name}.png", optimize=True)
    _round(ImageOps.grayscale(button)).convert("LA").save(FOLDER / f"level_{name}_gray.png", optimize=True)
