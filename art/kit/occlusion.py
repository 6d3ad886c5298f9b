"""Ambient occlusion, baked into vertex colours."""

import numpy as np
from mathutils import Vector
from mathutils.bvhtree import BVHTree

from .mesh import COLOUR, NORMAL, POSITION, Mesh
from .space import FORWARD, swing

# Shadows lean towards blue, which keeps bright paint from going muddy.
SHADOW_DEPTH = np.array([1.0, 0.97, 0.85])


def ray_target(mesh):
    """A tree that casts rays against the mesh."""
    return BVHTree.FromPolygons(mesh.points.tolist(), np.arange(3 * len(mesh)).reshape(-1, 3).tolist())


def occlude(mesh, others=Mesh(), ground=None, reach=1.5, strength=0.7, rays=32):
    """Darkens lit surfaces by how much of `mesh`, `others` and the plane y = `ground` lies within `reach`."""
    target = ray_target(mesh + others)
    lit = np.array([material.shader == "Lit" for material in mesh.materials], bool)
    places = np.concatenate([mesh.corners[lit][..., POSITION], mesh.corners[lit][..., NORMAL]], -1).reshape(-1, 6)
    places, place_of_corner = np.unique(np.round(places, 4) + 0.0, axis=0, return_inverse=True)
    directions = _hemisphere(rays)

    def cover(point, normal):
        origin, frame, total = Vector(point + normal * reach * 0.02), swing(FORWARD, normal), 0
        for direction in directions:
            direction = frame @ direction
            distance = target.ray_cast(origin, direction, reach)[3] or reach
            if ground is not None and direction.y < 0:
                distance = min(distance, max(origin.y - ground, 0) / -direction.y)
            total += 1 - (distance / reach) ** 2
        return total / rays

    covers = np.array([cover(place[:3], place[3:]) for place in places])[place_of_corner]
    colours = mesh.corners[..., COLOUR].copy()
    colours[lit, :, :3] *= 1 - strength * covers.reshape(-1, 3, 1) * SHADOW_DEPTH
    return mesh.with_columns(COLOUR, colours)


def _hemisphere(count):
    """Cosine-weighted directions round +z, on a sunflower spiral."""
    radii, angles = np.sqrt((np.arange(count) + 0.5) / count), np.arange(count) * np.pi * (3 - np.sqrt(5))
    return [Vector((r * np.cos(a), r * np.sin(a), np.sqrt(1 - r * r))) for r, a in zip(radii, angles)]
