"""Vectors and rotations of game space: x right, y up, z forward."""

import numpy as np
from mathutils import Euler, Vector


def vec(*values):
    return np.array(values, float)


RIGHT, UP, FORWARD = np.eye(3)
LEFT, DOWN, BACK = -np.eye(3)


def unit(vectors):
    """One vector, or an array of them, scaled to length 1. A zero vector stays zero."""
    vectors = np.asarray(vectors, float)
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-12)


def rotation(x=0, y=0, z=0):
    """The quaternion of the game's Euler angles: roll about z, then pitch about x, then yaw about y.

    Positive x dips the nose, positive y turns it to the right, positive z lifts the right side.
    """
    return Euler(np.radians((x, y, z)), "ZXY").to_quaternion()


def swing(start, end):
    """The shortest rotation that takes one direction to another."""
    return Vector(start).rotation_difference(Vector(end))
