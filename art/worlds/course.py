"""A course under construction: a circuit on its terrain, and the things placed round it.

Places are given as a fraction of the lap and an offset to the left of the centre line.
"""
import zlib

import numpy as np
from scipy.spatial import cKDTree

import roadway
from forms import Detail, Spinner
from kit import UP, join, loft, rotation
from kit.mesh import POSITION
from signs import HALO
from terrain import WATER, Terrain

LEFT_SIDE, RIGHT_SIDE, BOTH_SIDES = (1,), (-1,), (1, -1)
WHOLE_LAP = (0, 1)
KART_ROOM, CAMERA_ROOM = 4, 12  # heights kept free: from wall to wall, and as far out as a kart can steer
STEERING_REACH = 20


def _footprint(thing):
    """The radius of what stands near the ground."""
    points = (thing.close if isinstance(thing, Detail) else thing.base if isinstance(thing, Spinner) else thing).points
    return np.linalg.norm(
        points[points[:, 1] <= points[:, 1].min() + np.ptp(points[:, 1]) * 0.48][:, ::2], axis=1
    ).max()


class Course:
    def __init__(self, circuit, relief, bridges=()):
        self.circuit = circuit
        self.bridges = bridges
        self.terrain = Terrain(circuit, relief, bridges)
        self.random = np.random.default_rng(zlib.crc32(circuit.name.encode()))
        self.solids, self.details, self.lamps, self.pavings, self.tunnels = [], [], [], [], []
        self.rotors = []  # (mesh, hub, yaw, turns a minute)
        self.viewpoint = (0, 0)  # for its pictures: a fraction of the lap, and degrees to the right of the road
        self.claims = np.zeros((0, 3))  # x, z, radius

    def point(self, fraction, offset=0, height=0):
        return self.circuit.point(np.multiply(fraction, self.circuit.length), offset) + np.multiply.outer(height, UP)

    def fractions(self, span, spacing):
        """Evenly spread over a span of the lap, both ends included unless they are the same place."""
        count = max(round((span[1] - span[0]) * self.circuit.length / spacing), 1)
        return np.linspace(*span, count + 1)[: -1 if span == WHOLE_LAP else None]

    def is_bridged(self, fraction):
        return any(start - 0.006 < fraction % 1 < end + 0.006 for start, end in self.bridges)

    def add(self, thing):
        """Adds what is already in its place."""
        (self.details if isinstance(thing, Detail) else self.solids).append(thing)

    def put(self, thing, fraction, offset=0, turn=0, scale=1, height=None):
        """Stands a thing on the ground, or `height` above the road, turned `turn` degrees to face the road."""
        at, heading = self.point(fraction, offset, height or 0), self.circuit.heading(fraction * self.circuit.length)
        radius = _footprint(thing) * np.max(np.broadcast_to(scale, 3)[::2])
        if height is None:
            at[1] = (
                self.terrain.height(at + np.array([(1, 0, 0), (-1, 0, 0), (0, 0, 1), (0, 0, -1)]) * radius * 0.6).min()
                - 0.2
            )
            self.claim(at, radius)
        matrix = np.eye(4)
        yaw = np.degrees(np.arctan2(heading[0], heading[2])) - np.copysign(1, offset) * turn
        matrix[:3] = np.column_stack([np.array(rotation(y=yaw).to_matrix()) * scale, at])
        if isinstance(thing, Spinner):
            self.add(thing.base.transform(matrix))
            self.rotors.append((thing.rotor.scale(scale), matrix[:3] @ (*thing.hub, 1), yaw, thing.turns))
        else:
            self.add(thing.transform(matrix))

    def straddle(self, thing, fraction, turn=0):
        """Stands a thing across the road and keeps the ground round its feet clear."""
        self.put(thing, fraction, 0, turn, height=0)
        self.keep_clear((fraction, fraction), 38, 14)

    def claim(self, at, radius):
        self.claims = np.vstack([self.claims, (at[0], at[2], radius)])

    def keep_clear(self, span, offset, radius):
        for fraction in self.fractions(span, radius):
            for side in BOTH_SIDES:
                self.claim(self.point(fraction, side * offset), radius)

    def lamp(self, fraction, offset, tint, reach):
        self.lamps.append((self.point(fraction, offset, 4), tint, reach))

    def has_room(self, at, radius, afloat=False):
        land, sample = self.terrain.land, self.terrain.sample
        depth = WATER - sample(land.height, at)
        return (
            (depth > 3 if afloat else depth < -1.2)
            and sample(land.away, at) > roadway.HALF_WIDTH + radius
            and (np.linalg.norm(self.claims[:, :2] - at[::2], axis=1) > (self.claims[:, 2] + radius) * 0.8).all()
        )

    def line(self, things, spacing, offset, span=WHOLE_LAP, sides=BOTH_SIDES, turn=0, scales=(1, 1)):
        """A row beside the road, with gaps where there is no room. The things take turns; `turn` None is any way."""
        for index, fraction in enumerate(self.fractions(span, spacing)):
            for side in sides:
                thing, scale = things[(index + (side < 0)) % len(things)], self.random.uniform(*scales)
                if not self.is_bridged(fraction) and self.has_room(
                    self.point(fraction, side * offset), _footprint(thing) * scale * 0.8
                ):
                    self.put(
                        thing, fraction, side * offset, self.random.uniform(0, 360) if turn is None else turn, scale
                    )

    def scatter(self, things, count, offsets, span=WHOLE_LAP, sides=BOTH_SIDES, scales=(0.8, 1.25), afloat=False):
        """Up to `count` things at random, wherever there is room."""
        random = self.random
        for _ in range(count * 12):
            thing, scale = things[random.integers(len(things))], random.uniform(*scales)
            fraction, offset = random.uniform(*span), random.uniform(*offsets) * random.choice(sides)
            if count and self.has_room(self.point(fraction, offset), _footprint(thing) * scale, afloat):
                self.put(thing, fraction, offset, random.uniform(0, 360), scale)
                count -= 1

    def check(self):
        """Raises if the ground or anything placed reaches into the space that the racers and their camera use."""
        standing = join([self.terrain.mesh(), *self.solids, *(detail.close for detail in self.details)])
        shares = np.random.default_rng(0).dirichlet((0.5, 0.5, 0.5), 40)
        points = (shares @ standing.subset(standing.materials != HALO).corners[..., POSITION]).reshape(-1, 3)
        fractions = self.fractions(WHOLE_LAP, 1)
        line = self.point(fractions)
        away, nearest = cKDTree(line[:, ::2]).query(points[:, ::2])
        height = points[:, 1] - line[nearest, 1]
        in_the_way = (height > 0.1) & (
            ((away < roadway.KERB) & (height < KART_ROOM)) | ((away < STEERING_REACH) & (height < CAMERA_ROOM))
        )
        if in_the_way.any():
            places = np.unique(fractions[nearest[in_the_way]].round(3))
            raise ValueError(f"{self.circuit.name}: the road is blocked at {places} of the lap")

    def sweep(self, outline, span, spacing, tint, smooth=30):
        """A solid of one (offset, height) outline along a span; `tint(band, side)` colours it."""
        offsets, heights = np.array(outline, float).T
        return loft(
            [self.point(fraction, offsets, heights) for fraction in self.fractions(span, spacing)], True, smooth, tint
        )
