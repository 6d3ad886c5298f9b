"""Cheap building blocks for scenery. Things stand on y = 0 and show their front to -z, where the racers come from."""
from dataclasses import dataclass, field

import numpy as np

from kit import UP, WHITE, Mesh, box, join, lathe, loft, oval, polygon, polyhedron, shade, sphere, tube, unit
from kit.mesh import CENTRE, COLOUR, COLUMNS, NORMAL, POSITION, UV


@dataclass
class Detail:
    """A thing that is drawn in full only from close by; further off `distant` stands in for it."""

    close: Mesh
    distant: Mesh = field(default_factory=Mesh)

    def __add__(self, other):
        """With another detail, or with a mesh that is seen from any distance."""
        other = other if isinstance(other, Detail) else Detail(other, other)
        return Detail(self.close + other.close, self.distant + other.distant)

    def transform(self, matrix):
        return Detail(self.close.transform(matrix), self.distant.transform(matrix))

    def move(self, *offset):
        return Detail(self.close.move(*offset), self.distant.move(*offset))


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
    corners[..., NORMAL] = unit(np.cross(corners[:, 1, :3] - corners[:, 0, :3], corners[:, 2, :3] - corners[:, 0, :3]))[
        :, None
    ]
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


def sunlit(mesh):
    """Lit as if it faced the sky, as cloth, leaves and smoke seem to be."""
    return mesh.with_columns(NORMAL, UP)


def sheet(points, tint):
    return sunlit(polygon(points).paint(tint))


def block(width, height, depth, tint, taper=(1, 1)):
    """A box with no underside."""
    return (
        box(width, height, depth, taper=taper).move(y=height / 2).without(lambda centre: centre[1] < 1e-4).paint(tint)
    )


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
    return mesh.warp(
        lambda point: point + shifts.setdefault(tuple(np.round(point, 2) + 0.0), random.uniform(-1, 1, 3) * amount),
        smooth,
    )


def crag(profile, tints, seed, sides=7, smooth=25, fluting=0.0):
    """A rock of irregular plan through (radius, y) points, a colour for each band; `fluting` cuts gullies."""
    random = np.random.default_rng(seed)
    plan = oval(2, 2, sides) * (random.uniform(0.8, 1.2, sides) - fluting * (np.arange(sides) % 2))[:, None]
    tilt = random.uniform(0.94, 1.06, sides)
    rings = [
        np.insert(plan * radius * random.uniform(0.94, 1.06, (sides, 1)), 1, y * (tilt if radius else 1), 1)
        for radius, y in profile
    ]
    return loft(rings, False, smooth, lambda band, side: tints[band])


def window(width, height, tint, material=None):
    """A rectangle that faces -z, centred on the origin."""
    corners = np.array([(-1, -1, 0), (-1, 1, 0), (1, 1, 0), (1, -1, 0)]) * (width / 2, height / 2, 0)
    return polygon(corners).paint(tint, material)


def gable_roof(width, rise, depth, tint, thickness=1.0):
    """Two slabs that meet in a ridge along z."""
    outline = [
        (-width / 2, 0),
        (-width / 2, thickness),
        (0, rise + thickness),
        (width / 2, thickness),
        (width / 2, 0),
        (0, rise),
    ]
    return loft([[(x, y, z) for x, y in outline] for z in (-depth / 2, depth / 2)], smooth=10).paint(tint)


def house(width, height, depth, wall, roof, trim, panes, glow=None, thickness=1.0):
    """Its gable and door face -z; every wall has shuttered windows between beams of `trim`."""
    rise, half = width * 0.42, width / 2
    outline = [(-half, -4), (-half, height), (0, height + rise), (half, height), (half, -4)]
    points = [(x, y, z) for z in (-depth / 2, depth / 2) for x, y in outline]
    walls = graded(
        polyhedron(points, [range(5), range(9, 4, -1), (0, 5, 6, 1), (4, 3, 8, 9)], 10), shade(wall, 0.8), wall
    )
    slabs = gable_roof(width * 1.24, rise * 1.24, depth + 3, roof, thickness).move(y=height - rise * 0.24)
    slabs = graded(slabs, shade(roof, 0.72), roof)
    size = min(width * 0.16, height * 0.3)
    pane = join(
        [
            window(size * 1.7, size * 1.15, trim),
            window(size, size, panes, glow).move(z=-0.1),
            window(size * 0.1, size, WHITE).move(z=-0.2),
        ]
    )

    def beams(length):
        return (
            window(length, 0.9, trim).move(y=height - 0.9)
            + window(1, height, trim).move(length / 2 - 0.5, height / 2 - 0.5).mirrored()
        )

    door = polygon(arc(width * 0.2, height * 0.66, 4, 5)[::-1]).paint(shade(trim, 0.6))
    end = join(
        [pane.move(width * 0.29, height * 0.52).mirrored(), pane.move(y=height + rise * 0.3), door, beams(width)]
    ).move(z=-depth / 2 - 0.15)
    side = (pane.move(depth * 0.22, height * 0.5).mirrored() + beams(depth)).move(z=-half - 0.15).turn(y=90)
    return Detail(join([walls, slabs, end, side.mirrored()]), walls + slabs)


def peak(radius, height, seed, sides=12):
    """A mountain of ridges and gullies, in facets."""
    random = np.random.default_rng(seed)
    ridges = np.tile([1.12, 0.76], sides // 2) * random.uniform(0.85, 1.15, sides)
    rings = [
        [
            (x, height * (y + random.uniform(-0.05, 0.05) * (share > 0)), z)
            for x, z in oval(2, 2, sides) * (ridges * share * radius * random.uniform(0.88, 1.12, sides))[:, None]
        ]
        for share, y in ((1, -0.12), (0.64, 0.24), (0.4, 0.5), (0.2, 0.76), (0, 1))
    ]
    return loft(rings, False, 5)


def arc(width, height, steps, power=2.0):
    """Points of an arch across the x axis, from its right foot to its left."""
    return np.array([(x, y, 0) for x, y in oval(width, 2 * height, 2 * steps, power)[: steps + 1]])
