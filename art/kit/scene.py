"""The node tree of a model, and the clips that animate it. A model is a list of top-level nodes."""

from dataclasses import dataclass, field
from typing import Optional

import numpy as np
from mathutils import Matrix, Quaternion, Vector

from .mesh import BLEND, Mesh, join


@dataclass(eq=False)
class Node:
    name: str
    mesh: Optional[Mesh] = None
    at: tuple = (0, 0, 0)
    rotation: Quaternion = field(default_factory=Quaternion)
    scale: tuple = (1, 1, 1)
    children: list = field(default_factory=list)
    joints: list = field(default_factory=list)  # the nodes that skin `mesh`, which is then modelled in model space
    extras: dict = field(default_factory=dict)  # for the game, such as the "range" at which it is drawn


@dataclass
class Clip:
    """`poses` has one pose for each of `times`; a pose maps node names to a local (at, rotation, scale)."""

    name: str
    times: list
    poses: list


def walk(nodes):
    for node in nodes:
        yield node
        yield from walk(node.children)


def placements(nodes, pose=None, parent=Matrix()):
    """The model-space matrix of every node, at rest or in a pose."""
    matrices = {}
    for node in nodes:
        at, rotation, scale = (pose or {}).get(node.name, (node.at, node.rotation, node.scale))
        matrices[node] = parent @ Matrix.LocRotScale(Vector(at), rotation, Vector(scale))
        matrices.update(placements(node.children, pose, matrices[node]))
    return matrices


def flatten(nodes, pose=None):
    """The whole model as one mesh, at rest or in a pose."""
    rest, posed = placements(nodes), placements(nodes, pose)
    return join(_skin(node.mesh, {joint.name: posed[joint] @ rest[joint].inverted() for joint in node.joints})
                if node.joints else node.mesh.transform(posed[node]) for node in walk(nodes) if node.mesh)


def _skin(mesh, matrices):
    parts = []
    for pair in sorted(set(map(tuple, mesh.bones))):
        part = mesh.subset((mesh.bones == np.array(pair, object)).all(1))
        first, second = (part.transform(matrices[bone]).corners for bone in pair)
        parts.append(Mesh(first + (second - first) * first[..., BLEND, None], part.materials, part.bones))
    return join(parts)
