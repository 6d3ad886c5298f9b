"""The modelling kit shared by every 3D art family. It runs inside Blender: see `art/kit/run`.

Everything is in game space (x right, y up, z forward, angles in degrees). Shapes are immutable values that are
transformed, painted and added together:

    crate = box(2, 2, 2, bevel=0.2).paint(WOOD).paint_beyond((0, 0.6, 0), UP, RED).move(y=1)
    model = [Node("Crate", occlude(crate, ground=0))]
    export("assets/Models/Props/Crate.glb", model)
    preview("/tmp/crate.png", model)
"""

from .gltf import export
from .material import ADDITIVE, MATTE, PAINT, SKY, UNLIT, Material
from .mesh import Mesh, join
from .occlusion import occlude
from .palette import *
from .render import View, preview, render
from .scene import Clip, Node
from .shapes import (box, cylinder, grid, hull, lathe, loft, oval, polygon, polyhedron, prism, section, sphere, spline,
                     star, torus, tube)
from .space import BACK, DOWN, FORWARD, LEFT, RIGHT, UP, rotation, unit, vec
