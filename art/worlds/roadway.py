"""The road itself: one ribbon with a low wall on each side, under one picture as long as the lap."""
from dataclasses import dataclass

import numpy as np
from scipy.ndimage import gaussian_filter

from forms import quads
from kit import UP, unit
from painting import blend, noise, rgb, step

LANE, SURFACE, KERB, HALF_WIDTH, WALL_HEIGHT = 10.5, 22, 24.4, 25.6, 1.9
SURFACE_LEVEL = -0.12  # a little under the path, or the shadow of a kart sinks into the road in a dip
START_LINE = 24
BEND = 1 / 330  # the curvature from which a bend is signed
PICTURE_WIDTH, PICTURE_HEIGHT = 512, 4096

# The cross-section from right to left as (offset, height), and how far round it each point lies from the centre.
# Every lane line lies on an edge of the mesh, or it would kink in the bends.
_HALF = np.array(
    [
        (LANE, SURFACE_LEVEL),
        (KERB, SURFACE_LEVEL),
        (KERB + 0.3, WALL_HEIGHT),
        (HALF_WIDTH, WALL_HEIGHT),
        (HALF_WIDTH, -3),
    ]
)
_HALF_GIRTH = np.array([LANE, KERB, KERB + 3.2, KERB + 4.1, KERB + 6])
SECTION = np.concatenate([_HALF[::-1] * (-1, 1), [(0, SURFACE_LEVEL)], _HALF])
GIRTH = np.concatenate([-_HALF_GIRTH[::-1], [0], _HALF_GIRTH])


@dataclass
class RoadStyle:
    """Display colours; a pair alternates along the road."""

    surface: str
    lines: str
    kerb: tuple
    wall: tuple
    coping: str
    arrows: tuple  # on the outer wall of a bend
    drift: str  # the sand, snow or leaves blown on to the edges
    glows: bool = False  # lines, coping and arrows give their own light


def mesh(circuit):
    """Rows lie closer together where the road bends or crests."""
    fine = np.linspace(0, circuit.length, 1500)
    crest = np.gradient(np.gradient(circuit.point(fine)[:, 1], fine), fine)
    density = np.maximum.reduce(
        [np.sqrt(abs(circuit.curvature(fine)) / 1.1), np.sqrt(abs(crest) / 0.3), 0 * fine + 1 / 30]
    )
    rows = np.concatenate([[0], np.cumsum(density[1:] * np.diff(fine))])
    distances = np.interp(np.linspace(0, rows[-1], round(rows[-1]) + 1), rows, fine)[:, None]
    points = circuit.point(distances, SECTION[:, 0]) + SECTION[:, 1, None] * UP
    uvs = np.stack(np.broadcast_arrays(0.5 + 0.495 * GIRTH / GIRTH[-1], distances / circuit.length), -1)
    return quads(np.concatenate([points, uvs], -1))


class RoadPicture:
    """Rows are distances along the lap; columns run round the cross-section."""

    def __init__(self, circuit, style):
        self.circuit, self.style = circuit, style
        self.distance = (np.arange(PICTURE_HEIGHT)[:, None] + 0.5) / PICTURE_HEIGHT * circuit.length
        self.girth = ((np.arange(PICTURE_WIDTH) + 0.5) / PICTURE_WIDTH - 0.5) / 0.495 * GIRTH[-1]
        self.out = abs(self.girth)
        self.bend = circuit.curvature(self.distance)

    def _stripes(self, period, shift=0, share=0.5):
        """1 for `share` of each period, which is stretched to fit the lap."""
        phase = (self.distance + shift) * round(self.circuit.length / period) / self.circuit.length % 1
        return step(0.3, -0.3, (abs(phase - 0.5) - share / 2) * period)

    def _line(self, offset, width):
        return step(0.07, -0.07, abs(self.girth - offset) - width / 2)

    def _band(self, inner, outer):
        return step(0.07, -0.07, abs(self.out - (inner + outer) / 2) - (outer - inner) / 2)

    def _noise(self, size, seed, stretch=1, octaves=2):
        return noise(self.girth, self.distance / stretch, size, seed, octaves)

    def _tarmac(self):
        grain = gaussian_filter(np.random.default_rng(1).normal(0, 0.055, (PICTURE_HEIGHT, PICTURE_WIDTH)), (1.6, 1.1))
        wear = 0.035 * np.cos(self.girth / LANE * 2 * np.pi) + 0.03 * self._noise(6, 2, 5, 3)
        racing_line = gaussian_filter(self.bend, (60, 0), mode="wrap") * 1300
        skids = sum(
            self._line(racing_line + lane + wheel + 2 * np.sin(self.distance / 45 + lane), 0.6)
            * step(0.1, 0.7, noise(self.distance, lane, 50, 4))
            for lane in (-7, 0, 6)
            for wheel in (-1.4, 1.4)
        )
        return (
            rgb(self.style.surface)
            * (1 + grain + wear - 0.14 * skids * step(BEND / 2, BEND, abs(self.bend)))[..., None]
        )

    def _paving(self, tint, length, width):
        """Planks or flagstones, each in a shade of its own."""
        row = np.floor(self.distance / length)
        across = self.girth / width + row * 0.5
        tone = 1 + 0.09 * noise(np.floor(across), row, 1, 6, 1)
        joints = np.maximum(step(0.7, 0.2, self.distance % length), step(0.22, 0.05, across % 1 * width))
        return rgb(tint) * (tone - 0.25 * joints)[..., None]

    def _lane_paint(self):
        dashes = sum(self._line(offset, 0.55) for offset in (-LANE, 0, LANE)) * self._stripes(26, share=0.45)
        on_grid = (self.distance < START_LINE + 10) | (self.distance > self.circuit.length - 12)
        return dashes * ~on_grid + self._band(20.6, 21.3)

    def _lay(self, colours, tint, cover):
        return blend(colours, tint, cover * np.ones(colours.shape[:2]))

    def _markings(self, colours):
        style = self.style
        foot, top, back = _HALF_GIRTH[1:4]
        is_outer = (abs(self.bend) > BEND) & (self.bend * self.girth < 0)
        arrows = blend(*style.arrows, self._stripes(9, abs(self.out - (foot + top) / 2) * 2.2, 0.45))
        colours = self._lay(colours, arrows, is_outer * self._band(foot + 0.2, top))
        return self._lay(
            self._lay(colours, style.coping, self._band(top - 0.35, back + 0.2)), style.lines, self._lane_paint() * 0.92
        )

    def _light(self, colours, lighting):
        offsets, heights = (np.interp(self.girth, GIRTH, axis) for axis in SECTION.T)
        points = self.circuit.point(self.distance, offsets) + heights[:, None] * UP
        normals = unit(np.cross(np.gradient(points, axis=1), self.circuit.heading(self.distance)) + 1e-6 * UP)
        return lighting.light_picture(colours, points, normals, (0.9, 3.5))

    def paint(self, pavings, lighting):
        """A paving is (start, end, colour, length, width): a part of the lap that is not tarmac."""
        style, fraction = self.style, self.distance / self.circuit.length
        colours = self._tarmac()
        for start, end, *pattern in pavings:
            colours = self._lay(colours, self._paving(*pattern), (start < fraction) & (fraction < end))
        colours = self._lay(colours, style.drift, 0.55 * step(17.5, 23.5, self.out + 2.4 * self._noise(3, 7, 5, 3)))
        colours = self._lay(colours, blend(*style.kerb, self._stripes(12)), self._band(SURFACE, KERB + 1))
        colours = self._lay(colours, blend(*style.wall, self._stripes(24)), self._band(KERB, 99))
        colours *= 1 - 0.22 * step(0.7, 0, abs(self.out - KERB))[:, None]
        if style.glows:
            return self._markings(self._light(colours, lighting))
        return self._light(self._markings(colours), lighting)
