"""Sweval, the show-off: a long gold and black hot rod bristling with pipes, and a robot that soars on wings."""

import driver_clips
import numpy as np
import robot_clips
from driver import Outfit, dress, driver_rig, torso
from face import INK, Face, helmet
from hero import Axle, Hero, Kart
from kit import *
from parts import *
from rig import Rig, placed
from robot import Robot, fist, joint, screen_face, strut

JET = colour("#2e2b40")
HAIR = colour("#2b2547")
LIVERY = {SILL: JET, STRIPE: JET}


def _nose():
    bonnet = shell([(0.2, 1.75, 0.42, 1.55), (1.3, 1.5, 0.42, 1.48), (2.35, 1.25, 0.42, 1.36)], GOLD,
                   {**LIVERY, FLANK: JET}, SQUARE)
    surround = shell([(2.3, 1.34, 0.34, 1.45), (2.56, 1.3, 0.34, 1.42), (2.66, 1.06, 0.44, 1.3)], SILVER, None, ROUND,
                     BLACK)
    bars = join(stroke([(x, 0.48), (x, 1.26 - x * x * 1.1)], 0.08)
                for x in (-0.34, -0.17, 0, 0.17, 0.34)).paint(GOLD).move(z=2.68)
    tongues = [(2.28, 0.64), (1.6, 0.66), (1.1, 0.74), (1.7, 0.8), (0.7, 0.96), (1.65, 0.94), (1.2, 1.1), (2.28, 1.04)]
    flames = flat(tongues, ORANGE).paint(lambda p: mix(RED, YELLOW, (p[0] - 0.3) / 1.6))
    flames = flames.turn(y=-90).inside_out().move(0.7)
    blower = armour([(1.4, 0.66, 0.8), (1.66, 0.58, 0.72)], STEEL).move(z=1.45)
    scoop = armour([(-0.4, 0.5, 0.2), (0, 0.8, 0.34), (0.45, 0.84, 0.36)], SILVER, 0.3).turn(x=90).move(0, 1.8, 1.45)
    flaps = join(flat(oval(0.22, 0.22, 6), RED).move(x, 1.8, 1.915) for x in (-0.25, 0, 0.25))
    headlamp = lamp(0.22, YELLOW, depth=0.3).move(0.88, 1.22, 2.5)
    return bonnet + surround + bars + blower + scoop + flaps + (decal(bonnet, flames, LEFT) + headlamp).mirrored()


def _tub():
    body = shell([(-1.6, 2.0, 0.42, 1.55), (-0.5, 2.0, 0.42, 1.55), (0.2, 1.75, 0.42, 1.55)], GOLD,
                 {**LIVERY, FLANK: JET}, SQUARE)
    return body + cockpit(1.4, 1.5, JET, MAROON).move(0, 1.58, -0.72) + windscreen(1.4, 0.4).move(0, 1.53, 0.5)


def _pod():
    muffler = lathe([(0, 0.85), (0.2, 0.75), (0.27, 0.3), (0.27, -0.2)], 8, tints=[SILVER, SILVER, GOLD]).aim(FORWARD)
    mouth = nozzle(0.3, 0.45, sides=8).aim(BACK).move(z=-0.62)
    headers = join(
        tube([(-0.55, 0.55, z + 0.3), (-0.2, 0.48, z + 0.2), (0, 0.1, z)], 0.11, 5, False).paint(SILVER)
        for z in (-0.05, 0.3, 0.65))
    return (muffler + mouth + headers).move(1.25, 0.58, 0.4)


def _tail():
    boot = shell([(-2.72, 1.25, 0.58, 1.12), (-2.55, 1.7, 0.46, 1.38), (-2.15, 1.95, 0.42, 1.52),
                  (-1.6, 2.0, 0.42, 1.55)], GOLD, LIVERY, SQUARE, JET)
    badge = decal(boot, on_deck(fan(star(0.34, 0.15))).paint(WHITE).move(0, 1.5, -2.18), lift=0.06)
    pipes = Mesh()
    roots = (0.62, 1.2, -2.2), (0.8, 1.2, -1.95), (0.85, 1.3, -1.7)
    mouths = (0.86, 2.2, -2.7), (1.3, 2.45, -2.35), (1.66, 2.62, -1.95)
    for root, mouth in zip(roots, mouths):
        along = unit(vec(*mouth) - root)
        pipes += rod(root, mouth - along * 0.4, 0.13, SILVER, 6)
        pipes += nozzle(0.21, 0.5, GOLD, sides=7, collar=SILVER).aim(along).move(*mouth)
    light = lamp(0.17, BRAKE_LIGHT, depth=0.3, sides=7).turn(y=180).move(0.62, 0.98, -2.8)
    bumper = tube([(-1, 0.5, -2.5), (-0.7, 0.5, -2.85), (0.7, 0.5, -2.85), (1, 0.5, -2.5)], 0.11, 5).paint(SILVER)
    return boot + badge + bumper + number_plate(2, GOLD).turn(x=10).move(0, 0.88, -2.78) + (pipes + light).mirrored()


def _kart():
    return Kart(_nose(), _tub(), _pod(), _tail(), seat=(0, 1.45, -0.85), steering=(0, 1.88, 0.07),
                front=Axle(wheel(0.52, 0.44, GOLD, SILVER, WHITE, 6, 0.55, sides=12), (1.32, 0.52, 2.05)),
                back=Axle(wheel(0.86, 0.86, GOLD, SILVER, WHITE, 6, 0.55), (1.45, 0.86, -1.35)))


def _helmet(trim):
    feathers = fin([(0.2, -0.1), (0.12, 0.3), (-0.55, 0.78), (-0.42, 0.42), (-0.74, 0.42), (-0.46, 0.16), (-0.66, 0.04),
                    (-0.2, -0.18)], 0.1, GOLD).turn(0, -18, -16).move(0.76, 0, -0.05)
    dome = helmet(JET, trim, radius=0.77, opening=62)
    badge = decal(dome,
                  fan(star(0.4, 0.18)).paint(GOLD).turn(y=180).turn(x=25).move(0, 0.36, -0.7), (0, -0.42, 0.9), 0.035)
    return dome + glossy(feathers.mirrored() + badge)


def _quiff(tint, streak):
    """Three rolls of hair that surge forwards over the brow."""
    path = np.array([(0, -0.05, -0.55), (0, 0.1, -0.15), (0, 0.08, 0.3), (0, 0.1, 0.66), (0, 0.3, 0.92),
                     (0, 0.56, 0.86)])
    radii = np.array([0.08, 0.22, 0.27, 0.27, 0.17, 0])
    middle_roll = tube(path, radii, 6, False, 89).paint(lambda p: mix(tint, streak, p[1] * 2.2))
    side_roll = tube(path * (1, 0.8, 0.8), radii * 0.82, 5, False, 89).paint(lambda p: mix(tint, streak, p[1] * 1.4))
    return glossy(middle_roll + side_roll.turn(0, 8, -32).move(0.25, -0.07).mirrored())


def _head():
    face = Face(colour("#e8a56e"), jaw=0.0, width=0.66, height=0.67)
    lens = [(0.03, 0.19), (0.26, 0.22), (0.52, 0.22), (0.5, 0.02), (0.37, -0.1), (0.17, -0.09), (0.05, 0.06)]
    frame = fan((np.array(lens) - (0.27, 0.07)) * (1.14, 1.24) + (0.27, 0.07)).paint(GOLD)
    glass = fan(lens).paint(lambda p: mix(colour("#d13a86"), INK, (p[1] + 0.1) / 0.22), UNLIT)
    glints = join(stroke([(x - 0.05, -0.02), (x + 0.05, 0.17)], 0.04) for x in (-0.3, 0.24)).paint(WHITE, UNLIT)
    shades = (face.wrap(frame, 4) + face.wrap(glass, 6)).mirrored() + face.wrap(glints, 8)
    burns = face.wrap(fan([(0.54, 0.2), (0.64, 0.1), (0.6, -0.22), (0.46, -0.26)]).paint(HAIR), 1).mirrored()
    return (face.skull() + face.nose(0.085, -0.12) + shades + burns + face.brows(HAIR, 0.31, 0.02, 0.06, 0.05)
            + face.mouth(0.5, 0.14, -0.3, smirk=0.05, teeth=0.9) + _helmet(GOLD))


def _driver():
    rig = driver_rig(chest=0.44, leg=0.82, arm=0.86)
    rig.socket("tail", "head", placed((0, 1.22, 0.25)))
    outfit = Outfit(jacket=GOLD, sleeves=GOLD, trousers=JET, trim=JET, gloves=JET, boots=GOLD, belt=WHITE)
    collar = prism([(0, -0.16), (0.2, 0), (0.36, 0.22), (0.02, 0.18)],
                   0.06).paint(WHITE).turn(-14, 20).move(0.13, 0.4, 0.34)
    medal = fan(star(0.13, 0.06)).paint(WHITE).move(0, 0.28, 0.375)
    return dress(rig, outfit, _head(),
                 glossy(torso(outfit, 0.44, 0.31, 0.34)) + collar.mirrored() + medal, _quiff(HAIR, colour("#6a64b8")))


def _wing():
    def feather(length, droop, tint, tip):
        blade = hull([(0, -0.16, 0), (length * 0.72, -0.4, 0), (length, 0.12, 0), (length * 0.3, 0.32, 0), (0, 0.2, 0),
                      (length * 0.6, 0, 0.16), (length * 0.6, 0, -0.16)]).smooth(15)
        return blade.paint(lambda p: mix(tint, tip, p[0] / length * 0.85)).turn(z=droop)

    return (feather(3.9, 32, ORANGE, YELLOW) + feather(3.4, 13, JET, SLATE).move(0.2, -0.05, 0.08)
            + feather(2.8, -7, ORANGE, YELLOW).move(0.2, -0.1, 0.16)
            + feather(2.1, -28, JET, SLATE).move(0.2, -0.1, 0.24))


def _robot(kart):
    rig = Rig(ankle=0.3, shin=1.5, thigh=1.25, hip_width=0.5, waist=0.4, neck=1.85, shoulder=(1.38, 1.4, 0),
              upper_arm=1.1, forearm=1.35, without=("hand", "foot"))
    robot = Robot(rig, robot_clips.soar, robot_clips.dive, hover=0.9)
    face = screen_face([(0.05, 0.2), (0.28, 0.25), (0.52, 0.26), (0.44, -0.02), (0.18, -0.08), (0.05, 0.05)], GOLD,
                       [(-0.16, -0.28), (0.06, -0.29), (0.24, -0.18)])
    robot.add("head", (face + _helmet(GOLD) + _quiff(ORANGE, YELLOW).move(0, 0.62, 0.2)).move(y=0.6))
    robot.add(
        "chest",
        armour([(-0.3, 0.75, 0.7), (0.35, 0.9, 0.8), (0.6, 1.5, 1.05), (1.55, 2.3, 1.25), (1.85, 1.3, 0.9)],
               [STEEL, JET, GOLD, JET]))
    robot.add("hips", armour([(-0.5, 0.3, 0.5), (0.05, 1.2, 0.95), (0.28, 1.2, 0.95)], [JET, GOLD]),
              prism(star(0.36, 0.17), 0.16).paint(WHITE).move(0, 0.1, 0.52))
    robot.add("armR", strut(1.15, 0.27, STEEL), joint(0.28, 0.6, JET).move(y=-1.1))
    robot.add("forearmR", armour([(-0.1, 0.55, 0.6), (-0.9, 0.7, 0.76), (-1.3, 0.8, 0.86)], [JET, GOLD]),
              fist(0.85, JET, SILVER).move(y=-1.28))
    robot.add("thighR", strut(0.6, 0.26), armour([(-0.2, 0.66, 0.78), (-0.55, 0.74, 0.84), (-1.15, 0.54, 0.6)], JET),
              joint(0.28, 0.6).move(y=-1.25))
    robot.add(
        "shinR", armour([(-0.1, 0.58, 0.66), (-0.5, 0.84, 1.0), (-1.3, 0.62, 0.7)], GOLD),
        armour([(-0.6, 0.3, 0.2, 0.42), (-0.1, 0.56, 0.4, 0.4), (0.55, 0.1, 0.1, 0.6)], GOLD),
        nozzle(0.42, 0.6, sides=8, collar=JET).aim(DOWN).move(y=-1.75),
        spike([(0, -1.65, 0), (0, -2, 0), (0, -2.6, 0)], 0.27, FLAME,
              6).paint(lambda p: mix(YELLOW, ORANGE, -1.7 - p[1]), UNLIT))
    robot.wear("forearmR", kart.pod, (0.3, -0.55, 0), (-90, 0, 0), 0.9)
    robot.mount("nose", kart.nose, "chest", (0, 1.12, 0.38), (14, 0, 0), 0.84)
    robot.mount("tail", kart.tail, "chest", (0, 1.5, -0.95), (0, 0, 0), 0.85)
    robot.mount_wheels("back", kart.back, "chest", (1.6, 1.66, 0.05), (0, -22, 38), 0.72)
    robot.mount_wheels("front", kart.front, "shinR", (0.5, -0.7, -0.05), size=0.85)
    rig.socket("wingR", "chest", placed((0.7, 1.3, -0.8), (0, 14, 0)))
    robot.add("wingR", _wing())
    robot.board(kart)
    return robot


def hero():
    kart = _kart()
    stance = driver_clips.AKIMBO.but(hips=(0, 0, 5), chest=(-7, 0, -7), head=(-3, 8, 5), shift=(0.06, -0.05, 0))
    return Hero("Sweval", kart, _driver(), _robot(kart), stance, (driver_clips.strut, driver_clips.twirl))
