"""The two-legged skeleton that drivers and robots share, and the poses that move it.

A pose is a dictionary of channels. Hands and feet are placed, not rotated, in fractions of the limb's length and with
x pointing away from the body, so one pose suits every build and either side.
"""

from dataclasses import dataclass, field

import numpy as np
from kit import Clip, Node, rotation, vec
from mathutils import Matrix, Vector

FRAME_RATE = 30
MIRROR = Matrix.Diagonal((-1, 1, 1, 1))
SIDES = {"R": Matrix(), "L": MIRROR}

_BODY = {
    "place": (0, 0, 0), "spin": 0, "size": 1, "shift": (0, 0, 0), "hips": (0, 0, 0), "chest": (0, 0, 0),
    "head": (0, 0, 0)}
_LIMBS = {
    "hand": (0.8, -0.6, 0), "elbow": (0.35, -0.45, -0.8), "wrist": (0, 0, 0), "grip": 0, "handle": (0, 0, 0),
    "foot": (0, 0, 0), "ankle": (0, 0, 0)}


class Pose(dict):
    """Channels left out are zero. A limb channel named without its R or L sets both."""
    def but(self, **changes):
        changed = Pose(self)
        for name, value in changes.items():
            for channel in (name + "R", name + "L") if name in _LIMBS else (name, ):
                changed[channel] = np.array(value, float)
        return changed

    def plus(self, **offsets):
        return self.but(**{name: self.get(name, 0) + value for name, value in Pose().but(**offsets).items()})

    def towards(self, other, share):
        return Pose({name: self.get(name, 0) * (1 - share) + other.get(name, 0) * share for name in {*self, *other}})


REST = Pose().but(**_BODY, **_LIMBS)


def ease(time, start, end):
    share = min(max((time - start) / (end - start), 0), 1)
    return share * share * (3 - 2 * share)


def wave(time, period, phase=0.0):
    return np.sin(2 * np.pi * (time / period + phase))


@dataclass
class Motion:
    length: float
    at: callable  # seconds -> Pose

    def plus(self, offsets):
        """Adds the channels that `offsets(seconds)` returns."""
        return Motion(self.length, lambda time: self.at(time).plus(**offsets(time)))

    def swaying(self, channel, reach, period, phase=0.0):
        """Adds an oscillation to one channel."""
        return self.plus(lambda time: {channel: vec(*reach) * wave(time, period, phase)})

    def shaking(self, channel, reach, period, start, end):
        """Adds an oscillation that swells in at `start` and has died away at `end`."""

        def swell(time):
            return ease(time, start, start + 0.15) - ease(time, end - 0.15, end)

        return self.plus(lambda time: {channel: vec(*reach) * wave(time - start, period) * swell(time)})


def keyed(*keys):
    """A motion that eases through (seconds, pose) keys."""
    def at(time):
        (start, first), (end, second) = next((pair for pair in zip(keys, keys[1:]) if time <= pair[1][0]), keys[-2:])
        return first.towards(second, ease(time, start, end))

    return Motion(keys[-1][0], at)


def held(pose, length):
    return Motion(length, lambda time: pose)


def placed(at=(0, 0, 0), turn=(0, 0, 0), size=1.0):
    return Matrix.LocRotScale(Vector(at), rotation(*turn), Vector((size, size, size)))


@dataclass
class Rig:
    """Lengths of a build. In a limb bone's own space the limb hangs down the y axis and faces +z."""

    ankle: float
    shin: float
    thigh: float
    hip_width: float
    waist: float  # hips to chest joint
    neck: float  # chest joint to head joint
    shoulder: tuple  # from the chest joint
    upper_arm: float
    forearm: float
    without: tuple = ()  # "hand" or "foot", where the part is rigid and its bones are better spent elsewhere
    # Further bones: name -> (parent, matrix). The channel of that name turns one, and name + "At" moves it.
    sockets: dict = field(default_factory=dict)

    @property
    def leg(self):
        return self.shin + self.thigh

    @property
    def parents(self):
        parents = {"hips": None, "chest": "hips", "head": "chest"}
        for side in SIDES:
            for root, chain in ("chest", ("arm", "forearm", "hand")), ("hips", ("thigh", "shin", "foot")):
                bones = [bone + side for bone in chain if bone not in self.without]
                parents.update(zip(bones, [root, *bones]))
        return parents | {name: parent for name, (parent, _) in self.sockets.items()}

    def socket(self, name, parent, matrix):
        """Adds a bone; one named "...R" gets its twin on the left."""
        self.sockets[name] = parent, matrix
        if name.endswith("R"):
            self.sockets[twin(name)] = twin(parent), MIRROR @ matrix @ MIRROR

    def solve(self, pose):
        """The model-space matrix of every bone."""
        hips = placed(vec(0, self.ankle + self.leg, 0) + pose["shift"] * self.leg, pose["hips"])
        chest = hips @ placed((0, self.waist, 0), pose["chest"])
        bones = {"hips": hips, "chest": chest, "head": chest @ placed((0, self.neck, 0), pose["head"])}
        for side, flip in SIDES.items():
            limb = {name: pose[name + side] for name in _LIMBS}
            solved = self._arm(flip @ chest @ flip, limb) | self._leg(flip @ hips @ flip, limb)
            bones.update({bone + side: flip @ matrix @ flip for bone, matrix in solved.items()})
        for name, (parent, matrix) in self.sockets.items():
            bones[name] = bones[parent] @ matrix @ placed(*(pose.get(name + end, (0, 0, 0)) for end in ("At", "")))
        root = placed(pose["place"], (0, pose["spin"], 0), float(pose["size"]))
        return {bone: root @ bones[bone] for bone in self.parents}

    def _arm(self, chest, limb):
        free = chest @ Vector(self.shoulder + limb["hand"] * (self.upper_arm + self.forearm))
        target = free.lerp(Vector(limb["handle"]), float(limb["grip"]))
        arm, forearm = _reach(chest @ Vector(self.shoulder), target,
                              chest.to_3x3() @ Vector(limb["elbow"]), self.upper_arm, self.forearm, 1)
        return {"arm": arm, "forearm": forearm, "hand": forearm @ placed((0, -self.forearm, 0), limb["wrist"])}

    def _leg(self, hips, limb):
        target = Vector(vec(self.hip_width, self.ankle, 0) + limb["foot"] * self.leg)
        knee = rotation(y=limb["ankle"][1]) @ Vector((0, 0.25, 1))
        thigh, shin = _reach(hips @ Vector((self.hip_width, 0, 0)), target, knee, self.thigh, self.shin, -1)
        return {"thigh": thigh, "shin": shin, "foot": placed(shin @ Vector((0, -self.shin, 0)), limb["ankle"])}

    def nodes(self, mesh):
        """The skinned mesh and the root of its skeleton."""
        joints = {bone: Node(bone, None, *local) for bone, local in self.locals(self.solve(REST)).items()}
        for bone, parent in self.parents.items():
            if parent:
                joints[parent].children.append(joints[bone])
        return [Node("Skin", mesh, joints=list(joints.values())), joints["hips"]]

    def locals(self, bones):
        return {
            bone: (bones[parent].inverted() @ bones[bone] if parent else bones[bone]).decompose()
            for bone, parent in self.parents.items()}


def twin(bone):
    return bone[:-1] + "L" if bone.endswith("R") else bone


def sample(name, length, local_pose_at):
    times = np.linspace(0, length, round(length * FRAME_RATE) + 1)
    return Clip(name, times, [local_pose_at(time) for time in times])


def _reach(origin, target, bend, upper, lower, front):
    """The two bones of a limb whose middle joint bulges towards `bend`."""
    heading = (target - origin).normalized()
    span = min(max((target - origin).length, abs(upper - lower) + 0.01), upper + lower)
    along = (span * span + upper * upper - lower * lower) / (2 * span)
    hinge = heading.cross(bend).normalized()
    joint = origin + heading * along + hinge.cross(heading) * max(upper * upper - along * along, 0)**0.5

    def bone(start, end):
        x, y = hinge * front, (start - end).normalized()
        return Matrix.Translation(start) @ Matrix((x, y, x.cross(y))).transposed().to_4x4()

    return bone(origin, joint), bone(joint, origin + heading * span)
