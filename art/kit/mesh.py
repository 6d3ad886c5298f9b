"""The mesh value: triangles with all their attributes at the corners. Every operation returns a new mesh."""

import numpy as np

from .material import MATTE
from .space import UP, rotation, swing, unit

# Columns of a corner. CENTRE is the middle of the polygon that the triangle came from; BLEND is the weight of the
# second of the corner's two bones.
POSITION, NORMAL, COLOUR, UV, CENTRE, BLEND = slice(0, 3), slice(3, 6), slice(6, 10), slice(10, 12), slice(12, 15), 15
COLUMNS = 16


class Mesh:
    """`corners` is triangles x 3 x COLUMNS; the cross product of a triangle's first two edges points outwards."""

    def __init__(self, corners=None, materials=None, bones=None):
        self.corners = np.zeros((0, 3, COLUMNS)) if corners is None else corners
        self.materials = np.full(len(self), MATTE, object) if materials is None else materials
        self.bones = np.full((len(self), 2), "", object) if bones is None else bones

    def __len__(self):
        return len(self.corners)

    def __add__(self, other):
        return join([self, other])

    @property
    def points(self):
        return self.corners[..., POSITION].reshape(-1, 3)

    def subset(self, chosen):
        return Mesh(self.corners[chosen], self.materials[chosen], self.bones[chosen])

    def with_columns(self, columns, values):
        corners = self.corners.copy()
        corners[..., columns] = values
        return Mesh(corners, self.materials, self.bones)

    def _at_corners(self, function, columns=POSITION):
        values = np.array([function(point) for point in self.corners[..., columns].reshape(-1, 3)], float)
        return values.reshape(len(self), 3, *values.shape[1:])

    # Placing

    def transform(self, matrix):
        """Applies a 3 x 3 or 4 x 4 matrix."""
        matrix = np.array(matrix, float)
        linear, offset = matrix[:3, :3], matrix[:3, 3] if len(matrix) == 4 else 0
        corners = self.corners.copy()
        for columns in POSITION, CENTRE:
            corners[..., columns] = corners[..., columns] @ linear.T + offset
        corners[..., NORMAL] = unit(corners[..., NORMAL] @ np.linalg.pinv(linear))
        return Mesh(corners[:, ::-1] if np.linalg.det(linear) < 0 else corners, self.materials, self.bones)

    def move(self, x=0, y=0, z=0):
        matrix = np.eye(4)
        matrix[:3, 3] = x, y, z
        return self.transform(matrix)

    def turn(self, x=0, y=0, z=0):
        return self.transform(rotation(x, y, z).to_matrix())

    def aim(self, direction):
        """Turns the mesh so that its y axis, the axis of lathes and cylinders, points along `direction`."""
        return self.transform(swing(UP, direction).to_matrix())

    def scale(self, x, y=None, z=None):
        return self.transform(np.diag((x, x, x) if y is None else (x, y, z)))

    def mirrored(self):
        """The mesh and its reflection in x = 0. Bones named "...R" become "...L" in the reflection."""
        other = self.scale(-1, 1, 1)
        other.bones = np.frompyfunc(lambda bone: bone[:-1] + "L" if bone.endswith("R") else bone, 1, 1)(self.bones)
        return self + other

    def around(self, count):
        """`count` copies spread evenly round the y axis."""
        return join(self.turn(y=360 * i / count) for i in range(count))

    # Shaping

    def warp(self, function, smooth=50):
        """Moves every point to `function(point)`."""
        moved = self.with_columns(POSITION, self._at_corners(function))
        return moved.with_columns(CENTRE, self._at_corners(function, CENTRE)).smooth(smooth)

    def inside_out(self):
        flipped = self.with_columns(NORMAL, -self.corners[..., NORMAL])
        return Mesh(flipped.corners[:, ::-1], self.materials, self.bones)

    def inflate(self, distance):
        return self.with_columns(POSITION, self.corners[..., POSITION] + self.corners[..., NORMAL] * distance)

    def without(self, unwanted):
        """Drops the polygons for whose centre `unwanted(centre)` holds."""
        return self.subset(np.array([not unwanted(centre) for centre in self.corners[:, 0, CENTRE]], bool))

    def clip(self, point, direction):
        """Cuts along a plane and keeps what lies beyond it in `direction`. The cut is left open."""
        heights = np.round((self.corners[..., POSITION] - point) @ unit(direction), 6)
        pieces, sources = [], []
        for index in np.flatnonzero((heights.min(1) < 0) & (heights.max(1) > 0)):
            outline = _clip_triangle(self.corners[index], heights[index])
            pieces += [(outline[0], b, c) for b, c in zip(outline[1:], outline[2:])]
            sources += [index] * (len(outline) - 2)
        cut = Mesh(np.reshape(pieces, (-1, 3, COLUMNS)), self.materials[sources], self.bones[sources])
        return self.subset((heights.min(1) >= 0) & (heights.max(1) > 0)) + cut

    def smooth(self, angle=50):
        """Recomputes normals: polygons that meet at less than `angle` shade as one surface. 0 gives facets.

        Large polygons outweigh small ones, so a flat panel stays flat and its bevel takes the curve.
        """
        positions = self.corners[..., POSITION]
        ahead, behind = np.roll(positions, -1, 1) - positions, np.roll(positions, 1, 1) - positions
        polygon = _groups(self.corners[:, 0, CENTRE])
        areas = np.zeros((len(self), 3))
        np.add.at(areas, polygon, np.cross(ahead[:, 0], behind[:, 0]))
        areas = np.repeat(areas[polygon], 3, 0)
        facing = unit(areas)
        spans = np.arccos(np.clip((unit(ahead) * unit(behind)).sum(-1), -1, 1)).reshape(-1, 1)

        corner, neighbour = _pairs(_groups(self.points))
        joined = (facing[corner] * facing[neighbour]).sum(1) >= np.cos(np.radians(angle)) - 1e-6
        normals = facing * 1e-9
        np.add.at(normals, corner[joined], (areas * spans)[neighbour[joined]])
        return self.with_columns(NORMAL, unit(normals).reshape(-1, 3, 3))

    # Surfaces

    def paint(self, tint, material=None):
        """Colours the mesh; `tint` is a colour, or a function from a point to a colour for gradients."""
        painted = self.with_columns(COLOUR, self._at_corners(tint) if callable(tint) else tint)
        return painted.using(material) if material else painted

    def paint_polygons(self, function):
        """Gives each polygon the flat colour `function(centre)`, or leaves it where that is None."""
        corners = self.corners.copy()
        for triangle in corners:
            tint = function(triangle[0, CENTRE])
            if tint is not None:
                triangle[:, COLOUR] = tint
        return Mesh(corners, self.materials, self.bones)

    def paint_beyond(self, point, direction, tint):
        """Paints what lies beyond a plane, with a crisp edge."""
        return self.clip(point, -np.array(direction)) + self.clip(point, direction).paint(tint)

    def using(self, material):
        return Mesh(self.corners, np.full(len(self), material, object), self.bones)

    def mapped(self, function):
        """Sets texture coordinates to `function(point)`."""
        return self.with_columns(UV, self._at_corners(function))

    def bind(self, bone, second=None, share=None):
        """Skins the mesh to a bone, or to two, where `share(point)` is the weight of the second."""
        bound = self.with_columns(BLEND, np.clip(self._at_corners(share), 0, 1) if second else 0)
        bound.bones = np.tile(np.array([bone, second or bone], object), (len(self), 1))
        return bound


def join(meshes):
    meshes = [Mesh(), *meshes]
    return Mesh(*(np.concatenate([getattr(mesh, field) for mesh in meshes])
                  for field in ("corners", "materials", "bones")))


def _clip_triangle(corners, heights):
    outline = []
    for this, following in (0, 1), (1, 2), (2, 0):
        if heights[this] >= 0:
            outline.append(corners[this])
        if heights[this] * heights[following] < 0:
            share = heights[this] / (heights[this] - heights[following])
            outline.append(corners[this] + (corners[following] - corners[this]) * share)
    return outline


def _groups(points):
    """For each point, a number shared by all points at the same place."""
    return np.unique(np.round(points, 4) + 0.0, axis=0, return_inverse=True)[1]


def _pairs(groups):
    """Every ordered pair of indices within one group, as two arrays."""
    order, sizes = np.argsort(groups, kind="stable"), np.bincount(groups)
    partners = sizes[groups]
    first = np.repeat(np.arange(len(groups)), partners)
    rank = np.arange(len(first)) - np.repeat(np.cumsum(partners) - partners, partners)
    return first, order[(np.cumsum(sizes) - sizes)[groups[first]] + rank]
