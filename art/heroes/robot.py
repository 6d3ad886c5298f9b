"""A robot: a frame of its own that wears the pieces of its kart, and unfolds from that kart."""

from dataclasses import dataclass, field

import numpy as np
from face import Face
from kit import *
from mathutils import Matrix, Vector
from parts import armour, glossy, glow, middle, soft_shadow, stroke
from rig import MIRROR, REST, Rig, ease, placed, twin

UNFOLD_SECONDS = 0.8


@dataclass
class Robot:
    rig: Rig
    gait: callable  # the looping motion it travels with
    attack: callable
    hover: float = 0.0
    parts: list = field(default_factory=list)
    folded: dict = field(default_factory=dict)  # bone -> its model-space matrix while the robot is still a kart

    def add(self, bone, *meshes):
        """Meshes in the space of a bone; those of a right-hand bone appear on the left too."""
        self.add_one_sided(bone, *meshes)
        if bone.endswith("R"):
            self.add_one_sided(twin(bone), join(meshes).scale(-1, 1, 1))

    def add_one_sided(self, bone, *meshes):
        self.parts.append((bone, glossy(join(meshes)).bind(bone)))

    def wear(self, bone, piece, at, turn=(0, 0, 0), size=1.0):
        """Fixes a piece of the kart to a bone, with its middle at `at`."""
        fitting = placed(at, turn, size) @ Matrix.Translation(-middle(piece))
        self.add(bone, piece.transform(fitting))
        self.folded[bone] = fitting.inverted()
        if bone.endswith("R"):
            self.folded[twin(bone)] = MIRROR @ self.folded[bone] @ MIRROR

    def mount(self, name, piece, parent, at, turn=(0, 0, 0), size=1.0, lying=(0, 0, 0)):
        """Wears a piece on a bone of its own, so that it can fly to its place. `lying` turns it within that bone."""
        self.rig.socket(name, parent, placed(at, turn))
        self.wear(name, piece, (0, 0, 0), lying, size)

    def mount_wheels(self, name, axle, parent, at, turn=(0, 0, 0), size=1.0):
        self.mount(name + "WheelR", axle.wheel.move(*axle.hub), parent, at, turn, size)

    def board(self, kart):
        """The head starts out where the driver's was; the cockpit shrinks away into the chest."""
        self.folded["head"] = placed(vec(*kart.seat) + (0, 0.85, 0.05), size=1.08)
        self.mount("tub", kart.tub, "chest", (0, self.rig.neck / 2, 0), (90, 0, 0), 0.2)

    def model(self):
        rest = self.rig.solve(REST)
        mesh = occlude(join(part.transform(rest[bone]) for bone, part in self.parts), reach=0.7, strength=0.45)
        return [*self.rig.nodes(mesh), Node("RobotShadow", soft_shadow(5.6, 4.6, 0.45))]

    def unfolding(self, bones, time):
        """`bones`, `time` seconds into the change: the kart hops, bursts apart and closes round the frame."""
        hop = Vector((0, 1.6 * ease(time, 0.08, 0.35) - 0.15 * np.sin(np.pi * ease(time, 0, 0.14)), 0))
        packed = placed((0, 0.55, -0.2), size=0.1)
        result = {}
        for bone, matrix in bones.items():
            start, end = _TIMING.get(bone.rstrip("RL"), (0.18, 0.58))
            share = ease(time, start, end)
            at, turn, size = self.folded.get(bone, packed @ matrix).decompose()
            final_at, final_turn, final_size = matrix.decompose()
            burst = Vector((at.x, 0, at.z)) * 0.55 * ease(time, 0.08, 0.3) if bone in self.folded else Vector()
            result[bone] = Matrix.LocRotScale((at + hop + burst).lerp(final_at, share), turn.slerp(final_turn, share),
                                              size.lerp(final_size, share))
        return result


# When each piece leaves its place in the kart and when it arrives on the robot; the frame grows in between.
_TIMING = {
    "tub": (0.2, 0.5), "nose": (0.22, 0.62), "tail": (0.26, 0.68), "forearm": (0.26, 0.64), "ring": (0.2, 0.7),
    "backWheel": (0.32, 0.74), "frontWheel": (0.36, UNFOLD_SECONDS), "head": (0.14, 0.56), "hair": (0.14, 0.56),
    "wing": (0.4, 0.78)}


def joint(radius, width, tint=STEEL):
    """A hinge across the x axis."""
    return lathe([(0, -width / 2), (radius, -width / 2), (radius, width / 2), (0, width / 2)], 7,
                 60).aim(RIGHT).paint(tint)


def strut(length, radius, tint=CHARCOAL):
    """The bare bone of a limb, with a ball at its top."""
    return lathe([(0, radius * 1.2), (radius * 1.2, radius * 0.6), (radius * 1.2, -radius * 0.6),
                  (radius * 0.85, -radius), (radius * 0.85, -length)], 6, 80).paint(tint)


def fist(size, tint, fingers):
    """A clenched right hand that hangs from the origin."""
    palm = armour([(0, 0.56, 0.66), (-0.2, 0.8, 0.98), (-0.62, 0.8, 0.98)], tint)
    finger = prism([(0.44, -0.5), (0.44, -0.82), (0.28, -0.98), (-0.3, -0.98), (-0.46, -0.5)], 0.29)
    thumb = box(0.36, 0.5, 0.26, taper=(1.2, 1.2)).turn(x=-12).move(-0.2, -0.55, 0.56)
    return (palm + (join(finger.move(z=z) for z in (-0.33, 0, 0.33)) + thumb).paint(fingers)).scale(size)


def screen_face(eye, tint, mouth=None):
    """A dark faceplate that fits a driver's helmet, with lit features: the right eye's outline and a mouth's line."""
    face = Face(colour("#14162b"), jaw=0)
    features = face.wrap(glow(eye, tint), 2).mirrored()
    if mouth:
        features += face.wrap(stroke(mouth, 0.055).paint(tint, UNLIT), 2)
    return face.skull() + features
