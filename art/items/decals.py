"""Flat shapes stuck onto a body: windows, lamps, number plates and badges for a few triangles each."""

import numpy as np
from mathutils import Vector

from kit import *
from kit.occlusion import ray_target

REAR, LEFT_SIDE, FRONT, RIGHT_SIDE = 0, 90, 180, 270  # the yaw of a camera that sees that face
LIFT = 0.03


def flat(outline, tint, x=0, y=0, layer=1):
    """A shape as seen from behind. Higher layers lie on top of lower ones."""
    return polygon(np.array(outline)[::-1]).move(x, y, -layer * LIFT).paint(tint)


def plate(width, height, tint, x=0, y=0, layer=1):
    corners = np.array([(1, -1), (1, 1), (-1, 1), (-1, -1)]) * (width / 2, height / 2)
    return flat(corners, tint, x, y, layer)


def rounded(width, height, tint, x=0, y=0, layer=1):
    cut = min(width, height) * 0.22
    quarter = np.array([(width / 2, height / 2 - cut), (width / 2 - cut, height / 2)])
    upper = np.concatenate([quarter, quarter[::-1] * (-1, 1)])
    return flat(np.concatenate([upper, -upper]), tint, x, y, layer)


def disc(radius, tint, x=0, y=0, layer=1, sides=8):
    return flat(oval(2 * radius, 2 * radius, sides, phase=0.5), tint, x, y, layer)


def stick(body, shapes, yaw=REAR):
    """The shapes projected onto the face of `body` that a camera at `yaw` sees."""
    target = ray_target(body.turn(y=-yaw))

    def project(point):
        hit = target.ray_cast(Vector((point[0], point[1], -100)), Vector(FORWARD))[0]
        if hit is None:
            raise ValueError(f"a decal overhangs its body at {point[:2]}")
        return vec(*hit) + FORWARD * point[2]

    return shapes.warp(project).turn(y=yaw)


def stick_sides(body, shapes):
    """The shapes on both flanks; their x runs towards the nose."""
    return stick(body, shapes, RIGHT_SIDE).mirrored()
