"""The ground of a course: a height field that meets the road, its mesh, and its painted, lit picture."""
import copy

import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates, zoom
from scipy.spatial import Delaunay, cKDTree

from forms import triangles
from kit import unit
from painting import noise, step
from roadway import HALF_WIDTH

CELLS, PICTURE = 384, 1280
MARGIN = 340  # of shaped ground round the circuit
APRON = 900  # of plain ground beyond that, out to the far plane
WATER = -7  # the level of every sea, lake and river
VERGE_DROP = 0.5


def flooded(heights, bed):
    """Sunk under water where `bed` reaches 1."""
    return heights + (WATER - 8 - heights) * np.minimum(bed, 1)


class Land:
    """Fields over a square plan, from which a world works out its relief and its colours.

    `away` is the distance from the centre line and `inward` the same, negative outside the loop. `along` is the
    fraction of the lap at the nearest place on the road, and `level` the road's height spread over the plan.
    """

    def __init__(self, circuit):
        self.circuit = circuit
        distances = np.arange(0, circuit.length, 3)
        line = circuit.point(distances)
        self.size = np.ptp(line[:, ::2], axis=0).max() + 2 * MARGIN
        self.origin = (line[:, ::2].min(0) + line[:, ::2].max(0) - self.size) / 2
        self.x, self.z = np.meshgrid(*(np.linspace(low, low + self.size, CELLS) for low in self.origin), indexing="ij")
        plan = np.stack([self.x, self.z], -1)
        self.away, nearest = cKDTree(line[:, ::2]).query(plan)
        is_left = np.cross(circuit.heading(distances)[nearest][..., ::2], plan - line[nearest][..., ::2]) > 0
        self.inward = self.away * np.where(is_left == is_left[0, 0], -1, 1)
        self.along = distances[nearest] / circuit.length
        self.road_height = line[nearest, 1]
        self.level = gaussian_filter(self.road_height, 12)
        self.height = self.level

    def noise(self, size, seed=0, octaves=2):
        return noise(self.x, self.z, size, seed, octaves)

    def spot(self, fraction, offset, radius):
        """1 at a place beside the road, easing to 0 at `radius` from it."""
        x, _, z = self.circuit.point(fraction * self.circuit.length, offset)
        return step(radius, 0, np.hypot(self.x - x, self.z - z))

    def river(self, fraction, width, source):
        """1 along a winding bed that rises `source` to the left of the road and runs across it off the plan."""
        distance = fraction * self.circuit.length
        (x, _, z), (dx, _, dz) = self.circuit.point(distance), self.circuit.heading(distance)
        upstream = ((self.z - z) * dx - (self.x - x) * dz) * np.sign(source)
        aside = (self.x - x) * dx + (self.z - z) * dz + 22 * np.sin(upstream / 60)
        return step(width, width * 0.25, np.hypot(aside, np.maximum(upstream - abs(source), 0)))

    def stretch(self, start, end, softness=3):
        """1 beside a part of the lap."""
        return gaussian_filter(np.float32((self.along - start) % 1 < (end - start) % 1), softness)

    def enlarged(self):
        """The same fields at the size of the ground's picture, with its `slope` and `normals`."""
        large = copy.copy(self)
        for name in "x", "z", "away", "inward", "level", "height":
            setattr(large, name, zoom(np.float32(getattr(self, name)), PICTURE / CELLS, order=1))
        large.along = zoom(self.along, PICTURE / CELLS, order=0)
        rise_x, rise_z = np.gradient(gaussian_filter(np.maximum(large.height, WATER), 3), self.size / PICTURE)
        large.slope = np.hypot(rise_x, rise_z)
        large.normals = unit(np.stack([-rise_x, np.ones_like(rise_x), -rise_z], -1))
        return large


class Terrain:
    """`relief(land)` gives the natural heights; they are drawn to the road except under `bridges`."""

    def __init__(self, circuit, relief, bridges):
        self.circuit = circuit
        self.land = land = Land(circuit)
        self.bridged = sum((land.stretch(*span) for span in bridges), np.zeros_like(land.x))
        verge = land.road_height - VERGE_DROP
        natural = relief(land)
        hold = step(105, 34, land.away) * np.where(natural > verge, 1, 1 - self.bridged)
        land.height = natural + (verge - natural) * hold

    def sample(self, field, points):
        cells = (np.asarray(points)[..., ::2] - self.land.origin) / self.land.size * (CELLS - 1)
        return map_coordinates(field, cells.reshape(-1, 2).T, order=1, mode="nearest").reshape(cells.shape[:-1])

    def height(self, points):
        """Of the ground, or of the water where that covers it."""
        return np.maximum(self.sample(self.land.height, points), WATER)

    def _plan_points(self):
        """Rows that follow the road, then a grid that thins out with distance and over open water."""
        land, length = self.land, self.circuit.length
        points = []
        for offset, spacing in (HALF_WIDTH - 1, 34), (48, 38), (76, 46):
            for side in -1, 1:
                row = self.circuit.point(np.linspace(0, length, round(length / spacing), endpoint=False), side * offset)
                points.append(row[self.sample(land.away, row) > offset - 3])
        i, j = np.mgrid[:33, :33]
        grid = np.stack([land.origin[0] + i * land.size / 32, 0 * i, land.origin[1] + j * land.size / 32], -1)
        away = self.sample(land.away, grid)
        is_shaped = (away < 250) & (self.sample(gaussian_filter(np.float32(land.height > WATER), 5), grid) > 0.02)
        points.append(grid[(away > 98) & (is_shaped | ((i % 2 == 0) & (j % 2 == 0)))])
        rim = grid[((i % 32 == 0) & (j % 8 == 0)) | ((j % 32 == 0) & (i % 8 == 0))]
        points.append(rim + (rim - rim.mean(0)) * APRON / (land.size / 2))
        return np.concatenate(points)

    def mesh(self):
        points = self._plan_points()
        points[:, 1] = self.height(points)
        corners = points[Delaunay(points[:, ::2]).simplices[:, ::-1]]
        is_hidden = (self.sample(self.land.away, corners) < HALF_WIDTH + 1) & (
            self.sample(self.bridged, corners) < 0.01
        )
        corners = corners[~is_hidden.all(1)]
        uvs = np.clip((corners[..., ::2] - self.land.origin) / self.land.size, 0.004, 0.996)
        return triangles(corners, uvs[..., ::-1])

    def picture(self, paint, lighting):
        land = self.land.enlarged()
        points = np.stack([land.x, np.maximum(land.height, WATER), land.z], -1)
        return lighting.light_picture(paint(land), points, land.normals, 0.8)
