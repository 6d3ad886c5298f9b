"""Brusko, the heavy: a green and orange buggy on huge tyres, and a broad brawler of a robot."""

import driver_clips
import robot_clips
from driver import Outfit, dress, driver_rig, torso
from face import Face, helmet
from hero import Axle, Hero, Kart
from kit import *
from parts import *
from rig import Rig
from robot import Robot, fist, screen_face, strut

SKIN, BEARD = colour("#f7b58c"), colour("#e8621a")
LIVERY = {STRIPE: ORANGE, SILL: FOREST}


def _nose():
    snout = shell([(0.7, 2.0, 0.85, 2.0), (2.1, 1.85, 0.9, 1.9), (2.45, 1.7, 1.0, 1.72)], GREEN, LIVERY, SQUARE)
    maw = flat(oval(1.3, 0.36, 8, 5, 0.5), BLACK).move(0, 1.22, 2.465)
    teeth = join(flat([(x - 0.13, 1.38), (x + 0.13, 1.38), (x, 1.14)], WHITE)
                 for x in (-0.42, -0.14, 0.14, 0.42)).move(z=2.48)
    bumper = box(2.1, 0.34, 0.4, 0.08).paint(ORANGE).move(0, 0.86, 2.52)
    tusk = spike([(0.8, 0.9, 2.6), (0.9, 1.1, 2.86), (0.9, 1.5, 2.92)], 0.16, CREAM)
    return snout + maw + teeth + bumper + (lamp(0.22, YELLOW, CHARCOAL, 0.35).move(0.56, 1.72, 2.46) + tusk).mirrored()


def _tub():
    body = shell([(-1.25, 2.0, 0.85, 2.0), (0.7, 2.0, 0.85, 2.0)], GREEN, LIVERY, SQUARE)
    return body + cockpit(1.6, 1.6, CHARCOAL, BROWN).move(0, 2.02, -0.2)


def _pod():
    drum = lathe([(0, -0.5), (0.42, -0.5), (0.48, -0.4), (0.48, -0.15), (0.48, 0.15), (0.48, 0.4), (0.42, 0.5),
                  (0, 0.5)], 8, tints=[CHARCOAL, ORANGE, ORANGE, CREAM, ORANGE, ORANGE, CHARCOAL])
    return drum.aim(FORWARD).move(1.2, 1.5, 0.02)


def _tail():
    bed = shell([(-2.5, 1.75, 0.95, 1.75), (-2.35, 1.9, 0.85, 1.85), (-1.25, 2.0, 0.85, 2.0)], GREEN, LIVERY, SQUARE)
    hoop = tube([(-0.95, 1.8, -1.2), (-1.12, 3.0, -1.38), (-0.8, 3.4, -1.45), (0.8, 3.4, -1.45), (1.12, 3.0, -1.38),
                 (0.95, 1.8, -1.2)], 0.12, 5, False, 89).paint(ORANGE)
    brace = rod((1.1, 2.95, -1.38), (0.8, 1.75, -2.3), 0.1, ORANGE)
    stack = nozzle(0.28, 0.6, sides=8, collar=CHARCOAL).aim((0.15, 1, -0.55)).move(0.68, 2.6, -2.72)
    stack += rod((0.55, 1.3, -2.3), (0.62, 2.2, -2.5), 0.17, STEEL, 6)
    beacon = lamp(0.19, YELLOW, CHARCOAL, 0.22, 6).move(1.12, 3.42, -1.3)
    light = glow(oval(0.34, 0.34, 6), BRAKE_LIGHT).scale(1, 1, -1).move(0.6, 1.42, -2.52)
    chevrons = join(flat([(x - 0.17, 0.73), (x, 0.73), (x + 0.17, 0.99), (x, 0.99)], BLACK) for x in (0.22, 0.55, 0.85))
    bumper = box(2.2, 0.4, 0.36, 0.07).paint(YELLOW).move(0, 0.86, -2.56)
    return (bed + hoop + bumper + engine_block(0.9, 0.8, ORANGE).move(0, 1.9, -1.85)
            + number_plate(3, CREAM).move(0, 1.42, -2.54) +
            (brace + stack + beacon + light + chevrons.scale(1, 1, -1).move(z=-2.75)).mirrored())


def _kart():
    tyre = wheel(0.92, 0.92, ORANGE, CREAM, spokes=4, rim_size=0.52, knobs=0.11, sides=12)
    return Kart(_nose(), _tub(), _pod(), _tail(), seat=(0, 1.86, -0.35), steering=(0, 2.32, 0.72),
                front=Axle(tyre.scale(0.92), (1.42, 0.89, 1.6)), back=Axle(tyre.scale(1.06), (1.48, 1.02, -1.55)))


def _helmet(trim):
    horn = spike([(0.62, 0.36, 0), (0.98, 0.42, 0.02), (1.22, 0.68, 0.08), (1.18, 1.08, 0.16)], 0.2, CREAM, 6)
    socket = rod((0.6, 0.35, 0), (0.84, 0.39, 0.01), 0.25, ORANGE, 6)
    return helmet(GREEN, trim, ORANGE, 0.14, opening=60).scale(1.04, 0.94, 1) + glossy((horn + socket).mirrored())


def _head():
    face = Face(SKIN, width=0.7, height=0.62, jaw=0.22)
    jawline = [(-0.68, -0.02, 0.18), (-0.56, -0.36, 0.32), (-0.28, -0.56, 0.44), (0, -0.62, 0.48)]
    beard = tube(jawline + [(-x, y, z) for x, y, z in jawline[-2::-1]], [0.08, 0.19, 0.22, 0.24, 0.22, 0.19, 0.08], 5,
                 False, 89)
    tufts = join(
        spike([(x, -0.6, 0.48), (x * 1.1, -0.78, 0.56), (x * 1.15, -1.0 + abs(x) * 0.5, 0.58)], 0.17, BEARD, 4)
        for x in (-0.26, 0, 0.26))
    return (face.skull() + face.nose(0.135, -0.06) + face.eyes(FOREST, 0.26, 0.12, 0.24, 0.27, lid=0.62, slant=0.3)
            + face.brows(BEARD, 0.28, 0.05, 0.11) + face.mouth(0.62, 0.17, -0.22, teeth=0.55) + beard.paint(BEARD)
            + tufts + _helmet(CHARCOAL))


def _driver():
    rig = driver_rig(chest=0.68, leg=0.62, arm=0.92)
    rig.neck, rig.shoulder = 0.8, (0.66, 0.56, 0)
    outfit = Outfit(jacket=GREEN, sleeves=SKIN, trousers=FOREST, trim=CREAM, gloves=ORANGE, boots=BROWN, belt=BROWN)
    pad = lathe([(0.3, 0), (0.27, 0.15), (0.12, 0.25), (0, 0.44)], 6, tints=[ORANGE, ORANGE, CREAM]).aim((0.7, 1, 0))
    body = torso(outfit, 0.68, 0.6, 0.54).scale(1, 1.22, 1) + glossy(pad.move(0.66, 0.6).mirrored())
    return dress(rig, outfit, _head(), body, limbs=1.6, fists=1.35)


def _robot(kart):
    rig = Rig(ankle=0.55, shin=1.05, thigh=0.95, hip_width=0.88, waist=0.45, neck=2.35, shoulder=(2.15, 1.75, 0),
              upper_arm=1.35, forearm=1.5, without=("hand", ))
    robot = Robot(rig, robot_clips.stomp, robot_clips.slam)
    face = screen_face([(0.1, 0.08), (0.18, -0.02), (0.4, 0.02), (0.46, 0.24)], YELLOW)
    jaw = armour([(-0.68, 1.0, 0.8, 0.36), (-0.5, 1.4, 1.0, 0.32), (-0.22, 1.45, 1.0, 0.34)], ORANGE)
    teeth = join(cylinder(0.11, 0.24, 4, top=0).move(x, -0.23, 0.72) for x in (-0.42, -0.14, 0.14, 0.42))
    robot.add("head", (face + _helmet(FOREST) + jaw + teeth).scale(1.1).move(0, 0.6, 0.35))
    robot.add(
        "chest",
        armour([(-0.3, 1.5, 1.2), (0.4, 1.7, 1.4), (0.7, 2.6, 1.8), (1.9, 3.6, 2.1), (2.4, 2.5, 1.5)],
               [CHARCOAL, FOREST, GREEN, GREEN]))
    robot.add("hips", armour([(-0.55, 0.7, 0.9), (0, 2.0, 1.5), (0.35, 2.0, 1.5)], [FOREST, ORANGE]))
    robot.add("armR", strut(1.4, 0.48, SLATE))
    robot.add("forearmR", armour([(0.25, 0.9, 0.9), (-0.1, 1.3, 1.35), (-0.7, 1.3, 1.35)], GREEN),
              fist(1.55, GREEN, ORANGE).move(y=-1.3))
    robot.add("thighR", strut(1.0, 0.46, SLATE))
    robot.add("shinR", armour([(0.2, 0.9, 0.9, 0.1), (-0.1, 1.2, 1.3, 0.05), (-1.0, 1.3, 1.4)], [ORANGE, GREEN]))
    robot.add("footR",
              armour([(-0.55, 1.5, 2.1, 0.25), (-0.3, 1.55, 2.15, 0.25), (0.08, 1.3, 1.7, 0.15)], [CHARCOAL, ORANGE]))
    robot.wear("forearmR", kart.pod, (0, -1.0, 0), (90, 0, 0), 1.3)
    robot.mount("nose", kart.nose, "chest", (0, 1.15, 0.55), (8, 0, 0), 1.12)
    robot.mount("tail", kart.tail, "chest", (0, 2.0, -1.2), (0, 0, 0), 1.12)
    robot.mount_wheels("back", kart.back, "chest", (2.4, 2.15, 0), (0, -18, 30), 1.0)
    robot.mount_wheels("front", kart.front, "shinR", (0.82, -0.55, -0.1), size=0.72)
    robot.board(kart)
    return robot


def hero():
    kart = _kart()
    stance = driver_clips.STAND.but(hand=(0.5, -0.68, 0.22), elbow=(1, 0, -0.6), foot=(0.22, 0, 0), chest=(-4, 0, 0))
    return Hero("Brusko", kart, _driver(), _robot(kart), stance, (driver_clips.flex, driver_clips.laugh))
