"""Cheap building blocks for scenery. Things stand on y = 0 and show their front to -z, where the racers come from."""
from dataclasses import dataclass, field

import numpy as np

from kit import UP, WHITE, Mesh, box, join, lathe, loft, oval, polygon, polyhedron, sphere, tube, unit
from kit.mesh import CENTRE, COLOUR, COLUMNS, NORMAL, POSITION, UV


@dataclass
class Detail:
    """A thing that is drawn in full only from close by; further off `distant` stands in for it."""

    close: Mesh
    distant: Mesh = field(default_factory=Mesh)


@dataclass
class Spinner:
    """A `base` with a `rotor` that turns about the z axis at `hub`, `turns` times a minute. The rotor is not lit."""

    base: Mesh
    rotor: Mesh
    hub: tuple
    turns: int


def triangles(positions, uvs):
    """A white, mapped mesh straight from arrays of corners."""
    corners = np.zeros((len(positions), 3, COLUMNS))
    corners[..., POSITION], corners[..., UV], corners[..., COLOUR] = positions, uvs, WHITE
    corners[..., CENTRE] = np.mean(positions, 1, keepdims=True)
    corners[..., NORMAL] = unit(np.cross(corners[:, 1, :3] - corners[:, 0, :3], corners[:, 2, :3] - corners[:, 0, :3]))[:, None]
    return Mesh(corners)


def quads(rows):
    """A mapped sheet through an array of (x, y, z, u, v) rows: two triangles for each cell, row after row."""
    a, b, c, d = rows[:-1, :-1], rows[:-1, 1:], rows[1:, 1:], rows[1:, :-1]
    corners = np.stack([a, b, c, a, c, d], 2).reshape(-1, 3, 5)
    return triangles(corners[..., :3], corners[..., 3:])


def graded(mesh, low, high):
    """Coloured from `low` at its foot to `high` at its top."""
    heights = mesh.corners[..., 1:2]
    return mesh.with_columns(COLOUR, low + (high - low) * (heights - heights.min()) / np.ptp(heights))


def both_sides(mesh):
    return mesh + mesh.inside_out()


def sheet(points, tint):
    """A thin polygon, lit as if it faced the sky, as cloth and leaves seem to be."""
    return polygon(points).paint(tint).with_columns(NORMAL, UP)


def block(width, height, depth, tint, taper=(1, 1)):
    """A box with no underside."""
    return box(width, height, depth, taper=taper).move(y=height / 2).without(lambda centre: centre[1] < 1e-4).paint(tint)


def post(radius, height, tint, sides=4, top=None):
    """An open column, or a cone if `top` is 0."""
    return lathe([(radius, 0), (radius if top is None else top, height)], sides, smooth=100).paint(tint)


def beam(start, end, radius, tint, sides=4):
    return tube([start, end], radius, sides, caps=False, smooth=100 if sides != 4 else 50).paint(tint)


def ball(radius, tint, sides=6, bands=4):
    return sphere(radius, sides, bands).paint(tint)


def striped(profile, sides, tints, smooth=60):
    """A lathe whose gores take the colours in turn."""
    rings = [[(x, y, z) for x, z in oval(2 * radius, 2 * radius, sides)] for radius, y in profile]
    return loft(rings, False, smooth, lambda band, side: tints[side % len(tints)])


def roughened(mesh, amount, seed, smooth=20):
    """With every point shaken by up to `amount`."""
    random, shifts = np.random.default_rng(seed), {}
    return mesh.warp(lambda point: point + shifts.setdefault(tuple(np.round(point, 2) + 0.0), random.uniform(-1, 1, 3) * amount), smooth)


def crag(profile, tints, seed, sides=7, smooth=25):
    """A rock of irregular plan through (radius, y) points, with a colour for each band."""
    random = np.random.default_rng(seed)
    plan = oval(2, 2, sides) * random.uniform(0.75, 1.2, (sides, 1))
    rings = [[(x, y, z) for x, z in plan * radius * random.uniform(0.93, 1.07, (sides, 1))] for radius, y in profile]
    return loft(rings, False, smooth, lambda band, side: tints[band])


def window(width, height, tint, material=None):
    """A rectangle that faces -z, centred on the origin."""
    return polygon(np.array([(-1, -1, 0), (-1, 1, 0), (1, 1, 0), (1, -1, 0)]) * (width / 2, height / 2, 0)).paint(tint, material)


def gable_roof(width, rise, depth, tint, thickness=1.0):
    """Two slabs that meet in a ridge along z."""
    outline = [(-width / 2, 0), (-width / 2, thickness), (0, rise + thickness), (width / 2, thickness), (width / 2, 0), (0, rise)]
    return loft([[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)], smooth=10).paint(tint)


def house(width, height, depth, wall, roof, panes, glow=None, thickness=1.0):
    """Its gable and door face -z; every wall has windows."""
    rise, half = width * 0.42, width / 2
    outline = [(-half, -4), (-half, height), (0, height + rise), (half, height), (half, -4)]
    points = [(x, y, z) for z in (-depth / 2, depth / 2) for x, y in outline]
    walls = polyhedron(points, [range(5), range(9, 4, -1), (0, 5, 6, 1), (4, 3, 8, 9)], 10).paint(wall)
    pane = window(width * 0.2, height * 0.32, WHITE) + window(width * 0.15, height * 0.25, panes, glow).move(z=-0.15)
    end = pane.move(width * 0.29, height * 0.55).mirrored() + pane.move(y=height + rise * 0.25)
    side = pane.move(depth * 0.24, height * 0.55).mirrored().move(z=-half - 0.2).turn(y=90)
    door = window(width * 0.2, height * 0.62, roof * (0.5, 0.4, 0.4, 1)).move(y=height * 0.31)
    return join([walls, (end + door).move(z=-depth / 2 - 0.2), side.mirrored(),
                 gable_roof(width * 1.24, rise * 1.24, depth + 3, roof, thickness).move(y=height - rise * 0.24)])


def arc(width, height, steps, power=2.0):
    """Points of an arch across the x axis, from its right foot to its left."""
    return np.array([(x, y, 0) for x, y in oval(width, 2 * height, 2 * steps, power)[:steps + 1]])
