"""Merrin, the eager rookie: a red and white wedge with a tall wing, and a lean runner of a robot."""

import driver_clips
import numpy as np
import robot_clips
from driver import Outfit, dress, driver_rig, torso
from face import Face, ear_cups, helmet
from hero import Axle, Hero, Kart
from kit import *
from parts import *
from rig import Rig, placed
from robot import Robot, fist, joint, screen_face, strut

HAIR = colour("#7a3b17")
LIVERY = {STRIPE: WHITE, SILL: MAROON}


def _nose():
    wedge = shell([(0.55, 2.0, 0.35, 1.42), (1.2, 1.9, 0.32, 1.27), (2.0, 1.6, 0.3, 0.95), (2.6, 1.15, 0.3, 0.66),
                   (2.85, 0.7, 0.36, 0.5)], RED, LIVERY)
    light = decal(wedge, on_deck(glow([(0.24, -2.5), (0.47, -2.42), (0.66, -1.9), (0.36, -2.1)], YELLOW)), lift=0.04)
    roundel = on_deck(fan(oval(0.86, 0.8, 12)).paint(WHITE)).move(z=1.5)
    number = on_deck(digit(1, 0.55, RED)).move(z=1.5)
    blade = plate(symmetric([(0.5, 2.8), (1.35, 2.58), (1.35, 2.2), (0.5, 2.2)]), 0.12, WHITE).move(y=0.34)
    tip = fin([(2.15, 0.24), (2.72, 0.24), (2.6, 0.5), (2.15, 0.68)], 0.1, RED).move(1.38)
    badge = decal(wedge, roundel, lift=0.035) + decal(wedge, number, lift=0.065)
    return wedge + badge + blade + (light + tip).mirrored()


def _tub():
    body = shell([(-1.35, 1.95, 0.35, 1.36), (0.55, 2.0, 0.35, 1.42)], RED, LIVERY)
    return body + cockpit(1.35, 1.6, WHITE, CHARCOAL).move(0, 1.42, -0.35) + windscreen(1.3, 0.42).move(0, 1.3, 0.95)


def _pod():
    pod = armour([(-0.8, 0.5, 0.5), (-0.55, 0.72, 0.72), (0.3, 0.82, 0.8), (0.55, 0.82, 0.8), (0.72, 0.7, 0.68)],
                 [WHITE, WHITE, RED, WHITE], corner=0.28)
    intake = on_deck(flat(oval(0.56, 0.54, 8, 3, 0.5), BLACK)).move(y=0.735)
    return (pod + intake).turn(x=90).move(1.24, 0.74, 0.02)


def _tail():
    cover = shell([(-2.5, 1.7, 0.5, 1.28), (-2.36, 1.9, 0.4, 1.42), (-1.35, 1.95, 0.35, 1.36)], RED, LIVERY, SQUARE,
                  CHARCOAL)
    engine = engine_block(0.95, 0.8, YELLOW).move(0, 1.36, -1.85)
    section_of_wing = np.array([(-1.8, 2.5), (-2.0, 2.62), (-2.75, 2.6), (-2.92, 2.7), (-2.9, 2.46)])
    spans = (-1.55, -0.62, -0.44, -0.26, 0.26, 0.44, 0.62, 1.55)
    wing = loft([[(x, y, z) for z, y in section_of_wing] for x in spans], False, 60, lambda band, side: WHITE
                if band in (1, 3, 5) else RED)
    end_plate = fin([(-1.68, 2.3), (-1.9, 2.72), (-3.05, 3.02), (-2.95, 2.3)], 0.14, WHITE, 0.04).move(1.58)
    pylon = fin([(-1.75, 1.35), (-2.15, 2.5), (-2.6, 2.5), (-2.25, 1.35)], 0.14, WHITE).move(0.68)
    exhaust = nozzle(0.3, 0.6).aim((0.08, 0.22, -1)).move(0.56, 0.66, -2.92)
    light = glow([(0.36, 1.02), (0.8, 1.0), (0.76, 1.22), (0.36, 1.24)], BRAKE_LIGHT).scale(1, 1, -1).move(z=-2.52)
    vane = fin([(-2.2, 0.5), (-2.75, 0.5), (-2.7, 0.24), (-2.2, 0.24)], 0.07, CHARCOAL).move(0.14)
    return (cover + engine + wing + number_plate(1, WHITE, RED, 0.54).turn(x=12).move(0, 1.08, -2.57) +
            (end_plate + pylon + exhaust + light + vane).mirrored())


def _kart():
    return Kart(_nose(), _tub(), _pod(), _tail(), seat=(0, 1.3, -0.5), steering=(0, 1.72, 0.42),
                front=Axle(wheel(0.58, 0.6, WHITE, RED, sides=12),
                           (1.42, 0.58, 1.5)), back=Axle(wheel(0.74, 0.86, WHITE, RED), (1.42, 0.74, -1.65)))


def _helmet(trim):
    peak = plate(symmetric([(0.22, 0.4), (0.46, 0.22), (0.52, -0.22)]), 0.09, WHITE, 0.03).turn(x=4).move(0, 0.66, 0.54)
    blade = fin([(0.1, 0), (-0.25, 0.42), (-0.7, 0.62), (-0.32, 0.02)], 0.1, YELLOW).turn(z=-20).move(0.78, 0.05, -0.08)
    return helmet(RED, trim, WHITE) + ear_cups(WHITE, RED) + glossy(peak + blade.mirrored())


def _head():
    face = Face(colour("#ffc9a0"))
    fringe = join(
        spike([face.surface(x, 0.54),
               face.surface(x + sweep * 0.4, 0.44, 0.04),
               face.surface(x + sweep, tip, 0.03)], 0.13, HAIR, 4)
        for x, sweep, tip in ((-0.3, -0.22, 0.2), (-0.1, -0.08, 0.33), (0.08, -0.08, 0.27), (0.3, 0.22, 0.2)))
    freckles = join(
        flat(oval(0.035, 0.035, 4), colour("#d9814f")).move(x, y)
        for x, y in ((0.34, -0.22), (0.42, -0.19), (0.41, -0.27)))
    return (face.skull() + face.nose(0.075) + face.eyes(BLUE) + face.brows(HAIR, 0.29, -0.01, 0.05)
            + face.mouth(0.44, 0.2, -0.27) + face.wrap(freckles, 0).mirrored() + fringe + _helmet(CHARCOAL))


def _driver():
    rig = driver_rig()
    rig.socket("tail", "chest", placed((0.12, 0.6, -0.28)))
    outfit = Outfit(jacket=RED, sleeves=RED, trousers=RED, trim=WHITE, gloves=WHITE, boots=WHITE, belt=CHARCOAL)
    scarf = torus(0.27, 0.11, 8, 4).paint(YELLOW).move(y=0.6)
    ends = join(
        spike([(0, 0, 0), (x * 0.4, -0.18, -0.16), (x * 0.8, -0.42, -0.2), (x * 1.1, -0.75, -0.3)], 0.15, YELLOW, 4)
        for x in (0.62, 0.2))
    return dress(rig, outfit, _head(), torso(outfit) + scarf, ends)


def _robot_head():
    face = screen_face([(0.12, -0.04), (0.38, -0.04), (0.42, 0.14), (0.32, 0.28), (0.18, 0.27), (0.1, 0.12)], CYAN,
                       [(-0.2, -0.2), (-0.08, -0.28), (0.08, -0.28), (0.2, -0.2)])
    return (face + _helmet(WHITE)).move(y=0.62)


def _robot(kart):
    rig = Rig(ankle=0.5, shin=1.6, thigh=1.35, hip_width=0.56, waist=0.45, neck=1.85, shoulder=(1.42, 1.35, 0),
              upper_arm=1.15, forearm=1.4, without=("hand", ))
    robot = Robot(rig, robot_clips.sprint, robot_clips.flurry)
    robot.add("head", _robot_head().scale(1.05))
    robot.add(
        "chest",
        armour([(-0.3, 0.85, 0.75), (0.4, 1.05, 0.9), (0.6, 1.5, 1.1), (1.55, 2.2, 1.25), (1.85, 1.4, 0.9)],
               [CHARCOAL, WHITE, WHITE, RED]))
    shoulder = armour([(-0.25, 1.0, 1.15), (0.2, 1.1, 1.2), (0.5, 0.75, 0.85)], [RED, WHITE])
    robot.add("chest", shoulder.turn(z=12).move(1.5, 1.5).mirrored())
    robot.add("hips", armour([(-0.45, 0.4, 0.6), (0.05, 1.3, 1.0), (0.3, 1.35, 1.0)], [RED, WHITE]),
              lamp(0.17, CYAN, GOLD, sides=6).move(0, 0.12, 0.54))
    robot.add("armR", strut(1.2, 0.29, SLATE), joint(0.3, 0.62).move(y=-1.15))
    robot.add("forearmR", fist(0.95, RED, SILVER).move(y=-1.35))
    robot.add("thighR", strut(0.6, 0.28), armour([(-0.25, 0.72, 0.82), (-0.6, 0.8, 0.9), (-1.2, 0.58, 0.66)], WHITE),
              joint(0.3, 0.66).move(y=-1.35))
    robot.add(
        "shinR",
        armour([(-0.1, 0.62, 0.7), (-0.5, 0.88, 1.05, -0.06), (-1.25, 0.68, 0.74),
                (-1.55, 0.8, 0.86)], [RED, RED, WHITE]),
        armour([(-0.5, 0.4, 0.2, 0.46), (-0.1, 0.6, 0.4, 0.44), (0.4, 0.25, 0.15, 0.56)], RED))
    robot.add(
        "footR",
        armour([(-0.5, 0.9, 1.7, 0.28), (-0.34, 0.94, 1.75, 0.28), (-0.1, 0.8, 1.35, 0.18), (0.15, 0.55, 0.6)],
               [WHITE, RED, RED]))
    robot.wear("forearmR", kart.pod, (0, -0.72, 0), (90, 0, 0))
    robot.mount("nose", kart.nose, "chest", (0, 0.92, 0.62), (80, 0, 0), 0.76)
    robot.mount("tail", kart.tail, "chest", (0, 1.25, -1.05), (-8, 0, 0), 1.0)
    robot.mount_wheels("back", kart.back, "chest", (2.08, 1.52, 0), (0, -10, 14), 0.8)
    robot.mount_wheels("front", kart.front, "shinR", (0.52, -1.05, -0.12), size=0.8)
    robot.board(kart)
    return robot


def hero():
    kart = _kart()
    return Hero("Merrin", kart, _driver(), _robot(kart), driver_clips.STAND, (driver_clips.leap, driver_clips.greet),
                slipstream=(55, -25, 0))
