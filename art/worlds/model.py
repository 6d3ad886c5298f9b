"""Turns a finished course and its sky into lit models, cut into pieces that the game can cull."""
from dataclasses import dataclass, replace
from typing import Callable

import numpy as np

import panorama
import roadway
import signs
from course import WHOLE_LAP
from forms import quads, triangles
from kit import Clip, Material, Node, join, rotation
from kit.mesh import CENTRE
from lighting import Daylight, Lighting
from painting import to_image

GROUND_PIECES, ROAD_PIECES = 3, 6  # along a side of the plan; along the lap
SOLID_PIECE = 340
DETAIL_STRETCH = 140
DETAIL_RANGE = 245  # from the camera to the middle of a stretch
BEYOND_SIGHT = 2000
SKY_RADIUS = 800

SOLID = Material("Solid", shader="Unlit", prelit=True)
THIN = Material("Thin", shader="Unlit", prelit=True, double_sided=True)


@dataclass
class World:
    name: str
    daylight: Daylight
    road: roadway.RoadStyle
    sky: Callable  # () -> Panorama
    ground: Callable  # (Land) -> colours
    courses: dict  # circuit name -> (Circuit) -> Course
    is_night: bool = False


def _textured(name, image, folder, quality, subsampling="4:2:0", **settings):
    path = f"{folder}/{name}.jpg"
    image.save(path, quality=quality, subsampling=subsampling, optimize=True)
    return Material(name, texture=path, prelit=True, **{"shader": "Unlit", **settings})


def _grouped(things, keys):
    return [[thing for thing, key in zip(things, keys) if key == wanted] for wanted in sorted(set(keys))]


def _cut(name, mesh, keys):
    """One node for each key; there is a key for each triangle."""
    groups = np.unique(keys, axis=0, return_inverse=True)[1]
    return [Node(f"{name}{group}", mesh.subset(groups == group)) for group in range(groups.max() + 1)]


def _middle(mesh):
    return (mesh.points.min(0) + mesh.points.max(0)) / 2


def sky_model(world, folder):
    bearings, elevations = np.meshgrid(
        np.linspace(0, 360, 25), [panorama.LOWEST, 15, panorama.HIGHEST, 89.9]
    )
    level = np.cos(np.radians(elevations))
    points = np.stack(
        [np.sin(np.radians(bearings)) * level, np.sin(np.radians(elevations)), np.cos(np.radians(bearings)) * level], -1
    )
    rows = np.interp(elevations, (panorama.LOWEST, panorama.HIGHEST), (0.995, 0.005))
    dome = quads(np.dstack([points * SKY_RADIUS, bearings / 360, rows]).swapaxes(0, 1))
    material = _textured("Sky", world.sky().image(), folder, 90, "4:4:4", shader="Sky", fog=False)
    return [Node("Sky", dome.using(material))]


def road_model(world, course, folder):
    """Its nodes and its clips. The pictures that it refers to are written to `folder`."""
    circuit = course.circuit
    road, ground = roadway.mesh(circuit), course.terrain.mesh()
    standing = join([road, *course.solids, *(detail.close for detail in course.details)])
    lighting = Lighting(world.daylight, standing.subset(standing.materials != signs.HALO), course.lamps)
    printed = _textured("Signs", signs.picture(world.road, world.is_night), folder, 86)
    glowing = replace(printed, name="Halo", shader="Additive", alpha="BLEND", double_sided=True)

    def finished(meshes, plain):
        mesh = lighting.light_mesh(join(meshes))
        signed, halos = (mesh.materials == material for material in (signs.SIGN, signs.HALO))
        rest = mesh.subset(~signed & ~halos)
        # Most of a city is signs: the rest shares their picture, which saves a draw call in every piece.
        rest = signs.blank(rest).using(printed) if world.is_night and plain is SOLID else rest.using(plain)
        return join([rest, mesh.subset(signed).using(printed), mesh.subset(halos).using(glowing)])

    road_picture = roadway.RoadPicture(circuit, world.road).paint(course.pavings, lighting)
    road = road.using(_textured("Road", to_image(road_picture), folder, 86))
    ground = ground.using(_textured("Ground", to_image(course.terrain.picture(world.ground, lighting)), folder, 72))
    nodes = _cut("Road", road, np.arange(len(road)) * ROAD_PIECES // len(road))
    nodes += _detail_nodes(course, finished)
    cells = [tuple(_middle(solid)[::2] // SOLID_PIECE) for solid in course.solids]
    nodes += [
        Node(f"Scenery{index}", finished(group, SOLID)) for index, group in enumerate(_grouped(course.solids, cells))
    ]
    land = course.terrain.land
    plan = np.clip(ground.corners[:, 0, CENTRE][:, ::2] - land.origin, 0, land.size - 1)
    nodes += _cut("Ground", ground, plan * GROUND_PIECES // land.size)
    rotors, clips = _rotors(course)
    return nodes + rotors, clips


def _detail_nodes(course, finished):
    """Each stretch of the lap twice, close and distant."""
    middles = course.point(course.fractions(WHOLE_LAP, DETAIL_STRETCH))
    nearest = [np.linalg.norm(middles - _middle(detail.close), axis=1).argmin() for detail in course.details]
    nodes = []
    for index, group in enumerate(_grouped(course.details, nearest)):
        close, distant = (finished([getattr(detail, kind) for detail in group], THIN) for kind in ("close", "distant"))
        # A range is measured to the middle of the bounds, so a triangle of no area gives the two the same ones.
        points = (close + distant).points
        bounds = triangles([[points.min(0), points.min(0), points.max(0)]], 0).using(THIN)
        nodes += [
            Node(f"Close{index}", close + bounds, extras={"range": (0, DETAIL_RANGE)}),
            Node(f"Distant{index}", distant + bounds, extras={"range": (DETAIL_RANGE, BEYOND_SIGHT)}),
        ]
    return nodes


def _rotors(course):
    """The nodes of the things that turn, and the minute-long clip that turns them."""
    nodes = [
        Node(f"Rotor{index}", mesh.using(SOLID), tuple(hub), rotation(y=yaw))
        for index, (mesh, hub, yaw, _) in enumerate(course.rotors)
    ]
    times = np.linspace(0, 60, 121)
    poses = [
        {
            node.name: (node.at, rotation(y=yaw, z=6 * turns * time), node.scale)
            for node, (_, _, yaw, turns) in zip(nodes, course.rotors)
        }
        for time in times
    ]
    return nodes, [Clip("Turn", list(times), poses)] if nodes else []
