"""Shapes to build with. They come white and matte; `smooth` is the angle below which edges are not seen."""

import itertools

import bmesh
import numpy as np
from mathutils import Vector
from mathutils.geometry import tessellate_polygon

from .mesh import CENTRE, COLOUR, COLUMNS, POSITION, Mesh
from .palette import WHITE
from .space import RIGHT, UP, swing, unit

# Outlines and paths


def oval(width, height, count=12, power=2.0, phase=0.0):
    """A 2D outline from +x towards +y: an ellipse that squares off as `power` grows. `phase` is in steps."""
    angles = (np.arange(count) + phase) * 2 * np.pi / count
    circle = np.round(np.stack([np.cos(angles), np.sin(angles)], 1), 9)
    return np.sign(circle) * np.abs(circle) ** (2 / power) * (width / 2, height / 2)


def star(outer, inner, tips=5):
    """A 2D star with one tip up."""
    angles = np.pi / 2 + np.arange(2 * tips) * np.pi / tips
    return np.stack([np.cos(angles), np.sin(angles)], 1) * np.tile([outer, inner], tips)[:, None]


def section(outline, z=0.0, y=0.0, x=0.0):
    """A 2D outline stood up across the z axis: one ring of a loft."""
    return np.array([(u + x, v + y, z) for u, v in outline])


def spline(controls, steps=3):
    """A Catmull-Rom curve through `controls` (numbers, points or whole rings), in `steps` pieces a span."""
    p = np.array(controls, float)
    p = np.concatenate([[2 * p[0] - p[1]], p, [2 * p[-1] - p[-2]]])
    curve = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
             for a, b, c, d in zip(p, p[1:], p[2:], p[3:]) for t in np.arange(steps) / steps]
    return np.array(curve + [p[-2]])


# Surfaces


def polyhedron(points, polygons, smooth=50, tints=None):
    """A mesh of polygons given as indices into `points`, with one colour for each if `tints` is given."""
    points, corners = np.array(points, float), []
    for number, indices in enumerate(polygons):
        outline = points[list(indices)]
        outline = outline[np.abs(outline - np.roll(outline, 1, 0)).max(1) > 1e-7]
        for triangle in _triangulate(outline):
            corner = np.zeros((3, COLUMNS))
            corner[:, POSITION], corner[:, CENTRE] = outline[list(triangle)], outline.mean(0)
            corner[:, COLOUR] = WHITE if tints is None else tints[number]
            corners.append(corner)
    return Mesh(np.array(corners)).smooth(smooth)


def polygon(points):
    """One flat polygon. It faces along the cross product of its first two edges; a 2D outline faces +z."""
    points = section(points) if len(points[0]) == 2 else points
    return polyhedron(points, [range(len(points))])


def grid(rows, smooth=50):
    """An open sheet through rows of points. With rows that run along +x and follow along +z, it faces up."""
    width = len(rows[0])
    quads = [(i, i + width, i + width + 1, i + 1) for i in range((len(rows) - 1) * width) if (i + 1) % width]
    return polyhedron(np.concatenate(rows), quads, smooth)


# Solids


def loft(rings, caps=True, smooth=50, tint=None):
    """A skin over rings of equally many points, facing outwards whichever way they run.

    `tint(band, side)` colours each quad; the caps count as the bands -1 and len(rings) - 1.
    """
    rings = np.array(rings, float)
    count, size = rings.shape[:2]
    places = list(itertools.product(range(count - 1), range(size)))
    polygons = [(b * size + s, b * size + (s + 1) % size, (b + 1) * size + (s + 1) % size, (b + 1) * size + s)
                for b, s in places]
    ends = [range(size)[::-1], range((count - 1) * size, count * size)]
    points = rings.reshape(-1, 3)
    inverted = _volume(points, polygons + ends) < 0
    if caps:
        polygons, places = polygons + ends, places + [(-1, 0), (count - 1, 0)]
    if inverted:
        polygons = [indices[::-1] for indices in polygons]
    return polyhedron(points, polygons, smooth, tint and [tint(*place) for place in places])


def lathe(profile, sides=12, smooth=50, tints=None):
    """Spins (radius, y) points round the y axis. Radius 0 closes an end; `tints` has a colour for each band."""
    rings = [[(x, y, z) for x, z in oval(2 * radius, 2 * radius, sides, phase=0.5)] for radius, y in profile]
    return loft(rings, False, smooth, tints and (lambda band, side: tints[band]))


def cylinder(radius, height, sides=12, top=None, bevel=0.0):
    """Stands on y = 0; `top` is the radius up there, 0 for a cone."""
    top = radius if top is None else top
    wall = [(radius - bevel, 0), (radius, bevel), (top, height - bevel), (max(top - bevel, 0), height)]
    return lathe([(0, 0), *wall, (0, height)], sides, smooth=62)


def sphere(radius, sides=12, bands=None):
    angles = np.linspace(0, np.pi, (bands or max(sides // 2, 3)) + 1)
    return lathe(np.stack([np.sin(angles), -np.cos(angles)], 1) * radius, sides, smooth=89)


def torus(radius, thickness, sides=16, around=6):
    """Lies flat round the y axis; `thickness` is the radius of its tube."""
    profile = oval(2 * thickness, 2 * thickness, around) + (radius, 0)
    return lathe([*profile, profile[0]], sides, smooth=95)


def tube(path, radius, sides=6, caps=True, smooth=75, tint=None):
    """A pipe along a path; `radius` is one number or one for each point."""
    path = np.array(path, float)
    steps = unit(np.diff(path, axis=0))
    headings = unit(np.concatenate([steps[:1], steps[:-1] + steps[1:], steps[-1:]]))
    across = unit(np.cross(UP if abs(headings[0][1]) < 0.95 else RIGHT, headings[0]))
    rings, previous = [], headings[0]
    for point, heading, size in zip(path, headings, np.broadcast_to(radius, len(path))):
        across, previous = np.array(swing(previous, heading) @ Vector(across)), heading
        rings.append(point + oval(2 * size, 2 * size, sides) @ np.array([across, np.cross(heading, across)]))
    return loft(rings, caps, smooth, tint)


def hull(points, bevel=0.0, steps=1):
    """The convex solid round some points, its edges rounded off by `bevel` in `steps` strips."""
    solid = bmesh.new()
    for point in np.unique(np.round(np.array(points, float), 5) + 0.0, axis=0):
        solid.verts.new(point)
    bmesh.ops.convex_hull(solid, input=solid.verts)
    bmesh.ops.delete(solid, geom=[vertex for vertex in solid.verts if not vertex.link_faces])
    bmesh.ops.recalc_face_normals(solid, faces=solid.faces)
    bmesh.ops.dissolve_limit(solid, angle_limit=0.02, verts=solid.verts, edges=solid.edges)
    if bevel:
        sharp = [edge for edge in solid.edges if edge.calc_face_angle(0) > np.radians(25)]
        bmesh.ops.bevel(solid, geom=sharp, offset=bevel, segments=steps, profile=0.5, affect="EDGES",
                        clamp_overlap=True)
    solid.verts.index_update()
    return polyhedron([vertex.co[:] for vertex in solid.verts],
                      [[vertex.index for vertex in face.verts] for face in solid.faces], 62 if bevel else 25)


def box(width, height, depth, bevel=0.0, steps=1, taper=(1, 1)):
    """Centred on the origin; `taper` scales the width and depth of its top."""
    corners = np.array(list(itertools.product((-0.5, 0.5), repeat=3))) * (width, height, depth)
    corners[corners[:, 1] > 0] *= taper[0], 1, taper[1]
    return hull(corners, bevel, steps)


def prism(outline, depth, bevel=0.0):
    """A 2D outline, which may be concave, made `depth` thick along z."""
    outline = np.array(outline, float)
    if not bevel:
        return loft([section(outline, -depth / 2), section(outline, depth / 2)], smooth=35)
    inner, face, wall = _inset(outline, bevel), depth / 2, max(depth / 2 - bevel, 0)
    return loft([section(inner, -face), section(outline, -wall), section(outline, wall), section(inner, face)])


def _inset(outline, distance):
    edges = unit(np.roll(outline, -1, 0) - outline)
    inwards = edges[:, ::-1] * (-1, 1) * np.sign(np.cross(outline, np.roll(outline, -1, 0)).sum())
    before = np.roll(inwards, 1, 0)
    return outline + (inwards + before) * distance / np.maximum(1 + (inwards * before).sum(1, keepdims=True), 0.3)


def _volume(points, polygons):
    points = points - points.mean(0)
    fans = np.array([(indices[0], b, c) for indices in polygons for b, c in zip(indices[1:], indices[2:])])
    return np.linalg.det(points[fans]).sum()


def _triangulate(outline):
    if len(outline) <= 3:
        return [(0, 1, 2)] if len(outline) == 3 else []
    normal = np.cross(outline - outline[0], np.roll(outline, -1, 0) - outline[0]).sum(0)

    def facing(a, b, c):
        return np.cross(outline[b] - outline[a], outline[c] - outline[a]) @ normal

    if len(outline) == 4:
        # The shorter diagonal keeps symmetric shapes symmetric.
        splits = sorted(([(0, 1, 2), (0, 2, 3)], [(1, 2, 3), (1, 3, 0)]),
                        key=lambda split: round(np.linalg.norm(outline[split[0][0]] - outline[split[0][2]]), 6))
        return next((split for split in splits if min(facing(*half) for half in split) > 0), splits[0])
    triangles = tessellate_polygon([[Vector(point) for point in outline]])
    return [triangle if facing(*triangle) > 0 else triangle[::-1] for triangle in triangles]
