"""Sun, sky and lamp light, worked out once and baked into pictures and vertex colours."""
from dataclasses import dataclass

import numpy as np
from scipy.ndimage import gaussian_filter, map_coordinates

import raster
from kit import MATTE, UP, rotation, unit
from kit.mesh import COLOUR, NORMAL, POSITION
from painting import GAMMA, step

SUN_MAP, SKY_MAP, SKY_DIRECTIONS = 3072, 1024, 14
LAMP_CELL = 2
FILL_SHARE = 0.27  # of the sun
DARKEST_SKY = 0.5  # the share of sky light that reaches a fully covered place


@dataclass
class Daylight:
    """Linear light colours. The sun stands at `bearing` (from +z towards +x) and `elevation`."""

    bearing: float
    elevation: float
    sun: tuple
    sky: tuple
    bounce: tuple


def _towards(bearing, elevation):
    return np.array(rotation(-elevation, bearing).to_matrix())[:, 2]


class _ShadowMap:
    def __init__(self, corners, direction, size):
        across = unit(np.cross(UP, direction))
        axes = np.array([across, np.cross(direction, across), -direction])
        local = corners.reshape(-1, 3) @ axes.T
        low, span = local.min(0) - 8, np.ptp(local, axis=0) + 16
        matrix = np.eye(4)
        matrix[:3] = np.column_stack([axes * 2 / span[:, None], -1 - 2 * low / span])
        raster.begin(size, size)
        raster.draw(matrix, corners)
        depths = raster.read(size, size)[..., 3]
        self.depths = np.where(depths < 1, depths * span[2], np.inf)
        scale = np.array([size / span[0], size / span[1], 1])
        self.axes, self.low = np.float32(axes.T * scale), np.float32(low * scale)

    def is_lit(self, points):
        local = np.float32(points) @ self.axes - self.low
        column, row = (np.clip(local[..., axis].astype(int), 0, len(self.depths) - 1) for axis in (0, 1))
        return np.float32(local[..., 2] <= self.depths[row, column])


class Lighting:
    """The light of one course, shadowed by `occluders`. A lamp is (position, linear colour, reach)."""

    def __init__(self, daylight, occluders, lamps):
        self.daylight = daylight
        self.sun = _towards(daylight.bearing, daylight.elevation)
        self.fill = _towards(daylight.bearing + 140, 20)
        corners = np.float32(occluders.corners[..., POSITION])
        self.sun_map = _ShadowMap(corners, self.sun, SUN_MAP)
        rises = np.degrees(np.arcsin(np.linspace(0.45, 0.97, SKY_DIRECTIONS)))
        self.sky_maps = [_ShadowMap(corners, _towards(137.5 * i, rise), SKY_MAP) for i, rise in enumerate(rises)]
        self._pool_lamps(lamps, occluders.points[:, ::2])

    def _pool_lamps(self, lamps, extent):
        """Adds the lamps up on a plan: their colour, and that colour's weight times their height."""
        self.origin = extent.min(0) - 100
        x, z = (np.arange(low, high + 100, LAMP_CELL) for low, high in zip(self.origin, extent.max(0)))
        self.pools = np.zeros((5, len(x), len(z)), np.float32)
        for at, tint, reach in lamps:
            rows, columns = np.flatnonzero(abs(x - at[0]) < reach), np.flatnonzero(abs(z - at[2]) < reach)
            share = step(reach, 0, np.hypot(x[rows, None] - at[0], z[columns] - at[2])) ** 1.5
            self.pools[:, rows[:, None], columns] += np.multiply.outer([*tint[:3], 1, at[1]], share)

    def _lamplight(self, points):
        cells = np.moveaxis((points[..., ::2] - self.origin) / LAMP_CELL, -1, 0)
        *tint, weight, height = (map_coordinates(layer, cells, order=1) for layer in self.pools)
        return np.stack(tint, -1) * step(45, 14, np.abs(points[..., 1] - height / (weight + 1e-6)))[..., None]

    def _light(self, points, normals, sunlit, open_sky):
        upward = normals[..., 1:2] * 0.5 + 0.5
        ambient = upward * self.daylight.sky + (1 - upward) * self.daylight.bounce
        direct = np.clip((normals @ self.sun + 0.2) / 1.2, 0, 1) * sunlit
        covered = DARKEST_SKY + (1 - DARKEST_SKY) * open_sky
        return direct[..., None] * self.daylight.sun + ambient * covered[..., None] + self._lamplight(points)

    def _open_sky(self, points):
        return sum(sky_map.is_lit(points) for sky_map in self.sky_maps) / SKY_DIRECTIONS

    def light_picture(self, colours, points, normals, softness):
        """Lights a picture whose pixels lie at `points`; `softness` blurs its shadows, in pixels."""
        sunlit = gaussian_filter(self.sun_map.is_lit(points + normals * 0.7), softness)
        open_sky = self._open_sky((points + normals * 2.2)[::2, ::2]).repeat(2, 0).repeat(2, 1)
        light = self._light(points, normals, sunlit, gaussian_filter(open_sky, np.multiply(softness, 2.5)))
        return colours * light ** (1 / GAMMA)

    def light_mesh(self, mesh):
        """Lights the matte surfaces of a mesh; the others glow as they are."""
        points, normals = mesh.corners[..., POSITION], mesh.corners[..., NORMAL]
        sunlit = sum(self.sun_map.is_lit(points + normals * lift + self.sun * 2) for lift in (1, 2.5, 5)) / 3
        light = self._light(
            points, normals, 0.25 + 0.75 * sunlit, np.minimum(self._open_sky(points + normals * 3) * 1.4, 1)
        )
        # A fill from the side keeps shapes apart in the shade.
        light += (
            np.multiply.outer(
                (np.clip(normals @ self.fill, -0.5, 1) + 0.5) * step(0.6, -0.2, normals @ self.sun), self.daylight.sun
            )
            * FILL_SHARE
        )
        colours = mesh.corners[..., COLOUR].copy()
        matte = mesh.materials == MATTE
        lit = colours[matte, :, :3] * light[matte]
        colours[matte, :, :3] = lit / np.maximum(lit.max(-1, keepdims=True), 1) ** 0.7
        return mesh.with_columns(COLOUR, colours)
