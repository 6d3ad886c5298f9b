"""The ten circuits: their plans, the way-points the game drives on, and the loop those smooth into.

A plan is a polygon of (x, z, radius) corners in driving order, whose closing side runs along +z
through the origin, and a height profile of (fraction of the lap, height) keys.
"""
from dataclasses import dataclass
from functools import cached_property

import numpy as np
from scipy.interpolate import PchipInterpolator
from scipy.ndimage import gaussian_filter1d
from scipy.spatial import cKDTree

WAY_POINT_SPACING = 50
SAMPLES_PER_WAY_POINT = 100
LAP_RANGE = (2500, 4000)
MIN_RADIUS = 75
MAX_SLOPE = 0.125
MIN_CLEARANCE = 130  # between stretches that are not neighbours along the lap
START_STRAIGHT = (-50, 150)  # level, along +z: the grid and the opening orbit stand here


def _rounded(corners):
    """The polygon with its corners rounded, as a dense polyline from the origin back to it."""
    points = [np.zeros(2)]
    for before, (x, z, radius), after in zip(np.roll(corners, 1, 0), corners, np.roll(corners, -1, 0)):
        at = np.array([x, z], float)
        come, go = (v / np.linalg.norm(v) for v in (at - before[:2], after[:2] - at))
        turn = np.arctan2(come[0] * go[1] - come[1] * go[0], come @ go)
        inward = np.sign(turn) * np.array([-come[1], come[0]])
        entry = at - come * radius * np.tan(abs(turn) / 2)
        if (entry - points[-1]) @ come < -1:
            raise ValueError(f"the bend at {x}, {z} starts before the previous one ends")
        points += [entry + radius * (come * np.sin(a) + inward * (1 - np.cos(a))) for a in np.linspace(0, abs(turn), 40)]
    return np.array(points + [np.zeros(2)])


def _lengths(points):
    return np.concatenate([[0], np.cumsum(np.linalg.norm(np.diff(points, axis=0), axis=1))])


def _along(points, lengths, distances):
    return np.stack([np.interp(distances, lengths, axis) for axis in points.T], -1)


def _catmull_rom(way_points):
    """The same samples as the game's QuilletPath::GetSmoothPath gives for the closed loop."""
    count = len(way_points)
    t = np.linspace(0, count, SAMPLES_PER_WAY_POINT * (count + 1) + 1)
    segment = np.minimum(t.astype(int), count - 1)
    u = (t - segment)[:, None]
    a, b, c, d = (way_points[(segment + k) % count] for k in (-1, 0, 1, 2))
    return 0.5 * (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u**2 + (3 * b - a - 3 * c + d) * u**3)


@dataclass
class Circuit:
    name: str
    title: str
    corners: list
    heights: list

    @property
    def world(self):
        return self.name[:-1]

    @cached_property
    def way_points(self):
        outline = _rounded(np.array(self.corners, float))
        lengths = _lengths(outline)
        count = round(lengths[-1] / WAY_POINT_SPACING)
        dense = _along(outline, lengths, np.linspace(0, lengths[-1], count * 10, endpoint=False))
        plan = gaussian_filter1d(dense, 3, axis=0, mode="wrap")[::10]  # eases into the bends
        profile = PchipInterpolator(*zip((0, 0), (0.08, 0), *self.heights, (0.955, 0), (1, 0)))
        return np.round(np.column_stack([plan[:, 0], profile(np.arange(count) / count), plan[:, 1]]), 2) + 0.0

    @cached_property
    def _loop(self):
        samples = _catmull_rom(self.way_points)
        return samples, _lengths(samples)

    @property
    def length(self):
        return self._loop[1][-1]

    def heading(self, distance):
        """The level unit vector of travel."""
        step = (self.point(np.add(distance, 0.5)) - self.point(np.subtract(distance, 0.5))) * (1, 0, 1)
        return step / np.linalg.norm(step, axis=-1, keepdims=True)

    def point(self, distance, offset=None):
        """The point that far along the lap and `offset` to the left of the centre line."""
        centre = _along(*self._loop, np.mod(distance, self.length))
        if offset is None:
            return centre
        return centre + np.cross(self.heading(distance), (0, 1, 0)) * np.asarray(offset)[..., None]

    def curvature(self, distance):
        """One over the radius; positive in a left-hand bend."""
        reach = 12
        before, after = self.heading(np.subtract(distance, reach)), self.heading(np.add(distance, reach))
        return np.arcsin(np.cross(after, before)[..., 1]) / (2 * reach)

    def check(self):
        """Raises if the circuit cannot be raced; otherwise returns its measurements as a line of text."""
        distances = np.arange(0, self.length, 4)
        points = self.point(distances)
        radius = 1 / np.abs(self.curvature(distances)).max()
        slope = np.abs(np.diff(points[:, 1]) / 4).max()
        apart = np.abs(np.diff(distances[cKDTree(points[:, ::2]).query_pairs(MIN_CLEARANCE, output_type="ndarray")]))
        report = f"{self.name}: lap {self.length:.0f}, tightest radius {radius:.0f}, steepest slope {slope:.3f}"
        for is_sound, fault in (
            (LAP_RANGE[0] <= self.length <= LAP_RANGE[1], "lap length out of range"),
            (radius >= MIN_RADIUS, "bend too tight"),
            (slope <= MAX_SLOPE, "too steep"),
            (np.minimum(apart, self.length - apart).max() < 2 * MIN_CLEARANCE, "runs too close to itself"),
            (np.abs(self.point(np.arange(*START_STRAIGHT))[:, :2]).max() < 0.1, "start is not straight and level"),
        ):
            if not is_sound:
                raise ValueError(f"{report}: {fault}")
        return report


# In the order of their ids in the road table.
CIRCUITS = [
    Circuit("Coast1", "Palm Bay",
            [(0, 470, 190), (400, 600, 200), (720, 300, 220), (540, 20, 200), (600, -340, 150), (0, -330, 180)],
            [(0.2, 7), (0.33, 20), (0.46, 6), (0.58, 0), (0.72, 10), (0.84, 4)]),
    Circuit("Coast2", "Lagoon Run",
            [(0, 420, 140), (-330, 480, 170), (-480, 230, 190), (-860, 240, 140), (-880, -230, 190), (-520, -420, 220),
             (-290, -270, 200), (0, -360, 120)],
            [(0.17, 4), (0.28, 0), (0.42, 18), (0.52, 24), (0.66, 2), (0.8, 8)]),
    Circuit("Canyon1", "Arch Gulch",
            [(0, 480, 160), (-380, 580, 170), (-520, 260, 210), (-790, 20, 170), (-560, -400, 200), (-300, -280, 200),
             (0, -380, 120)],
            [(0.2, 10), (0.38, 32), (0.5, 32), (0.66, 8), (0.78, 14)]),
    Circuit("Canyon2", "Old Mine Pass",
            [(0, 400, 130), (310, 420, 130), (400, 150, 130), (690, 330, 130), (950, 60, 170), (720, -400, 220),
             (380, -250, 210), (0, -400, 130)],
            [(0.18, 8), (0.3, 0), (0.5, 34), (0.62, 38), (0.8, 8)]),
    Circuit("Snow1", "Pine Village",
            [(0, 440, 170), (330, 640, 160), (640, 420, 190), (520, 110, 190), (760, -200, 160), (420, -460, 210),
             (0, -320, 170)],
            [(0.22, 14), (0.36, 30), (0.52, 12), (0.64, 18), (0.82, 2)]),
    Circuit("Snow2", "Glacier Gap",
            [(0, 520, 130), (-320, 560, 130), (-330, 190, 130), (-640, 300, 130), (-900, 10, 170), (-660, -400, 190),
             (-340, -260, 190), (0, -400, 125)],
            [(0.2, 14), (0.36, 22), (0.52, 46), (0.62, 44), (0.82, 10)]),
    Circuit("Valley1", "Windmill Farm",
            [(0, 500, 200), (-420, 560, 190), (-520, 220, 240), (-760, -60, 170), (-480, -380, 210), (0, -320, 170)],
            [(0.18, 12), (0.28, 4), (0.42, 18), (0.56, 2), (0.7, 14), (0.84, 2)]),
    Circuit("Valley2", "Castle Orchard",
            [(0, 400, 170), (260, 600, 150), (500, 400, 170), (860, 420, 140), (880, 20, 170), (560, -80, 160),
             (440, -430, 150), (0, -330, 140)],
            [(0.18, 6), (0.36, 28), (0.48, 30), (0.64, 4), (0.76, 12), (0.86, 4)]),
    Circuit("City1", "Neon Avenue",
            [(0, 520, 130), (400, 520, 120), (400, 220, 120), (740, 220, 130), (740, -340, 170), (0, -340, 150)],
            [(0.3, 0), (0.42, 2), (0.56, 24), (0.7, 24), (0.86, 0)]),
    Circuit("City2", "Harbour Skyway",
            [(0, 440, 140), (-300, 600, 140), (-520, 330, 170), (-880, 300, 140), (-880, -360, 190), (-480, -360, 130),
             (-330, -140, 110), (-190, -400, 95), (0, -330, 100)],
            [(0.14, 0), (0.32, 26), (0.5, 36), (0.64, 26), (0.8, 0)]),
]


def road_table():
    """The text of Data/RoadData.csv."""
    rows = ["Id,Note,Type,Content"]
    for road_id, circuit in enumerate(CIRCUITS, 1):
        content = "^".join("*".join(f"{value:g}" for value in point) for point in circuit.way_points)
        rows.append(f"{road_id},{circuit.title},{circuit.name},{content}")
    return "".join(row + "\r\n" for row in rows)
