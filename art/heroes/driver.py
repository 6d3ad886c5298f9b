"""A driver: a big head on a small body, dressed in a racing suit."""

from dataclasses import dataclass

import numpy as np
from face import EXPRESSIONS
from kit import *
from parts import armour, glossy
from rig import REST, Rig, placed

HEAD_CENTRE = vec(0, 0.56, 0.03)  # from the neck


@dataclass
class Driver:
    rig: Rig
    mesh: Mesh


@dataclass
class Outfit:
    jacket: np.ndarray
    sleeves: np.ndarray
    trousers: np.ndarray
    trim: np.ndarray
    gloves: np.ndarray
    boots: np.ndarray
    belt: np.ndarray


def driver_rig(chest=0.42, leg=0.74, arm=0.82):
    rig = Rig(ankle=0.24, shin=leg / 2, thigh=leg / 2, hip_width=chest * 0.5, waist=0.16, neck=0.62,
              shoulder=(chest * 0.92, 0.44, 0), upper_arm=arm / 2, forearm=arm / 2)
    for expression in EXPRESSIONS:
        rig.socket(expression, "head", placed(HEAD_CENTRE))
    return rig


def torso(outfit, chest=0.42, waist=0.36, seat=0.39):
    """In the space of the chest bone, with a bib down the front."""
    profile = [(0, -0.36), (seat * 0.85, -0.3), (seat, -0.12), (waist + 0.02, -0.04), (waist + 0.02, 0.07),
               (chest, 0.34), (chest * 0.86, 0.54), (0.2, 0.66)]
    tints = [outfit.trousers] * 3 + [outfit.belt] + [outfit.jacket] * 3
    rings = [[(x, y, z) for x, z in oval(2 * radius, 1.66 * radius, 10, 2.3)] for radius, y in profile]
    body = loft(rings, False, 80, lambda band, side: outfit.trim if side == 2 and band > 3 else tints[band])
    buckle = prism(oval(0.22, 0.17, 6), 0.06).paint(GOLD).move(0, 0.015, waist * 0.83 + 0.02)
    return body + buckle


def dress(rig, outfit, head, body, tail=Mesh(), limbs=1.0, fists=1.0):
    """`head` is modelled round its centre, `body` in the chest's space and `tail` in the space of that socket."""
    rest = rig.solve(REST)

    def on(bone, mesh):
        unbound = mesh.bones[:, 0] == ""
        return (mesh.subset(unbound).bind(bone) + mesh.subset(~unbound)).transform(rest[bone])

    right = (on("armR", _limb("armR", "forearmR", rig.upper_arm, rig.forearm, 0.135 * limbs, outfit.sleeves))
             + on("handR",
                  _glove(outfit.gloves).scale(fists))
             + on("thighR", _limb("thighR", "shinR", rig.thigh, rig.shin, 0.17 * limbs**0.5, outfit.trousers))
             + on("footR", _boot(outfit.boots, outfit.trim, rig.ankle, fists**0.6)))
    figure = (on("head", head.move(*HEAD_CENTRE)) + on("chest", body.bind("hips", "chest", lambda p: 0.4 + p[1] / 0.3))
              + right.mirrored())
    return Driver(rig, figure + on("tail", tail) if tail else figure)


def _limb(upper_bone, lower_bone, upper, lower, radius, tint):
    profile = [(0, radius * 0.9), (radius * 1.15, 0), (radius * 1.05, -upper * 0.55), (radius, -upper),
               (radius * 0.95, -upper - lower * 0.4), (radius * 0.62, -upper - lower)]
    limb = lathe(profile, 6, smooth=89).paint(tint)
    return limb.bind(upper_bone, lower_bone, lambda p: 0.5 - (p[1] + upper) / (upper * 0.8))


def _glove(tint):
    fist = lathe([(0.1, 0.06), (0.175, 0.07), (0.15, -0.02), (0.205, -0.13), (0.195, -0.26), (0.11, -0.34), (0, -0.35)],
                 7, smooth=89)
    thumb = tube([(-0.02, -0.08, 0.1), (-0.04, -0.13, 0.24), (-0.05, -0.2, 0.3)], [0.085, 0.08, 0], 4, False, 120)
    return (fist.scale(0.92, 1, 1.05) + thumb).paint(tint)


def _boot(tint, sole, ankle, size):
    stations = [(0, 0.38, 0.62, 0.1), (0.07, 0.41, 0.66, 0.1), (0.21, 0.37, 0.57, 0.09), (0.29, 0.3, 0.33, 0),
                (0.42, 0.4, 0.44, 0.02)]
    boot = armour(stations, [sole, tint, tint, tint], corner=0.3).smooth(70)
    return glossy(boot.scale(size, 1, size).move(y=-ankle))
