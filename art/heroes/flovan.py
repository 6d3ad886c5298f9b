"""Flovan, the inventor: a blue and silver turbine car with fins, and a knight of a robot with an arm cannon."""

import driver_clips
import robot_clips
from driver import Outfit, dress, driver_rig, torso
from face import Face, ear_cups, helmet
from hero import Axle, Hero, Kart
from kit import *
from parts import *
from rig import Rig, placed
from robot import Robot, fist, joint, screen_face, strut

WHISKERS, BRASS = colour("#f3f3fa"), colour("#f0ad3a")
LIVERY = {STRIPE: SILVER, SILL: NAVY, FLANK: SILVER}


def _turbine(radius, length, sides=12):
    """Along y, with its open end at the origin: a ring of blades before a blue fire."""
    cowl = lathe([(0, -1.15 * length), (0.7 * radius, -length), (radius, -0.6 * length),
                  (1.02 * radius, -0.36 * length), (radius, -0.2 * length), (0.92 * radius, 0), (0.78 * radius, 0),
                  (0.72 * radius, -0.2 * radius)], sides, 58, [SILVER, SILVER, BLUE, BRASS, SILVER, SILVER, NAVY])
    fire = on_deck(glow(oval(1.5 * radius, 1.5 * radius, sides), CYAN)).move(y=-0.19 * radius)
    blades = on_deck(flat([(0.1, 0), (0.76, -0.02), (0.7, 0.28)], NAVY)).scale(radius).around(7).move(y=-0.12 * radius)
    return cowl + fire + blades + lathe([(0.28 * radius, -0.15 * radius), (0, 0.3 * radius)], 6, 80).paint(SILVER)


def _nose():
    bonnet = shell([(0.6, 2.05, 0.4, 1.55), (1.4, 1.95, 0.4, 1.5), (2.1, 1.6, 0.42, 1.36), (2.5, 1.05, 0.52, 1.2)],
                   BLUE, LIVERY)
    intake = lathe([(0.46, -0.3), (0.46, 0.1), (0.36, 0.14), (0.3, 0), (0.2, 0.02), (0, 0.42)], 10,
                   tints=[SILVER, SILVER, NAVY, NAVY, BRASS]).aim(FORWARD).move(0, 0.86, 2.52)
    whisker = plate([(0.4, 2.6), (1.05, 2.48), (1.05, 2.3), (0.4, 2.1)], 0.1, SILVER).move(y=0.62)
    return bonnet + intake + (lamp(0.22, CYAN, BRASS, 0.45).move(0.66, 1.3, 2.2) + whisker).mirrored()


def _tub():
    body = shell([(-1.25, 2.05, 0.4, 1.5), (0.6, 2.05, 0.4, 1.55)], BLUE, LIVERY)
    return body + cockpit(1.35, 1.5, SILVER, BROWN).move(0, 1.54, -0.25) + windscreen(1.45, 0.55).move(0, 1.46, 1.05)


def _pod():
    cell = lathe([(0, -0.8), (0.3, -0.62), (0.42, -0.3), (0.42, -0.14), (0.42, 0.14), (0.42, 0.3), (0.3, 0.62),
                  (0, 0.8)], 8, tints=[BRASS, BLUE, SILVER, CYAN, SILVER, BLUE, BRASS])
    return shining(cell, CYAN).aim(FORWARD).move(1.25, 0.8, 0)


def _tail():
    deck = shell([(-2.45, 1.7, 0.42, 0.95), (-2.0, 2.0, 0.4, 1.2), (-1.25, 2.05, 0.4, 1.5)], BLUE, LIVERY, ends=NAVY)
    outline = [(-0.7, -0.1), (-1.6, 0.75), (-2.15, 1.7), (-2.9, 1.8), (-2.55, 0.6), (-2.55, -0.1)]
    blade = fin(outline, 0.24, BLUE, 0.08).paint_beyond((0, 1.15, 0), UP, WHITE)
    rocket = lathe([(0, 0.55), (0.17, 0.1), (0.17, -0.2)], 6, 80).paint(SILVER) + lathe([
        (0.16, -0.2), (0, -0.55)], 6).paint(BRAKE_LIGHT, UNLIT)
    wing = (blade + rocket.aim(FORWARD).scale(1.15).move(0, 1.78, -2.55)).turn(z=-30).move(0.82, 1.25)
    light = lamp(0.14, BRAKE_LIGHT, sides=6).turn(y=180).move(0.62, 0.62, -2.52)
    turbine = _turbine(0.8, 1.35).aim((0, 0.14, -1)).move(0, 1.6, -2.8)
    return deck + turbine + number_plate(4, WHITE, NAVY).move(0, 0.54, -2.66) + (wing + light).mirrored()


def _kart():
    tyre = wheel(0.7, 0.62, SILVER, BLUE, spokes=8, rim_size=0.68)
    return Kart(_nose(), _tub(), _pod(), _tail(), seat=(0, 1.42, -0.4), steering=(0, 1.84, 0.52),
                front=Axle(tyre.scale(0.92), (1.4, 0.645, 1.55)),
                back=Axle(tyre.scale(1.15, 1.03, 1.03), (1.45, 0.72, -1.55)))


def _aerial():
    bulb = sphere(0.21, 8, 4).paint(lambda p: mix(GOLD, colour("#fff9a8"), p[1] * 3 + 0.5), UNLIT).move(y=0.42)
    return rod((0, -0.05, 0), (0, 0.16, 0), 0.04, CHARCOAL, 4) + rod((0, 0.12, 0), (0, 0.28, 0), 0.1, SILVER, 5) + bulb


def _head():
    face = Face(colour("#c98656"), jaw=0.04)
    rim = torus(0.22, 0.034, 10, 3).paint(CYAN).aim((0.36, 0.05, 1)).move(*face.surface(0.255, 0.07, 0.02))
    moustache = spike([
        face.surface(0.01, -0.22, 0.03),
        face.surface(0.2, -0.27, 0.06),
        face.surface(0.42, -0.26, 0.1),
        face.surface(0.52, -0.1, 0.2)], 0.115, WHISKERS)
    tufts = join(
        spike([(0.62, y, -0.2), (0.9, y * 1.3 + 0.05, -0.3), (1.15, y * 2 + 0.3, -0.36)], 0.19, WHISKERS, 4)
        for y in (-0.36, -0.2))
    return (face.skull() + face.nose(0.11, -0.12) + face.eyes(BROWN, 0.255, 0.07, 0.3, 0.33)
            + face.brows(WHISKERS, 0.36, -0.03, 0.09) + face.mouth(0.3, 0.15, -0.37) +
            (glossy(rim) + moustache + tufts).mirrored() + helmet(BLUE, NAVY, SILVER, 0.14)
            + ear_cups(BRASS, CYAN, 0.2, 0.75).move(0, 0.2, 0.05))


def _driver():
    rig = driver_rig(chest=0.4, leg=0.68)
    rig.socket("tail", "head", placed((0, 1.4, -0.05)))
    outfit = Outfit(jacket=WHITE, sleeves=WHITE, trousers=NAVY, trim=BLUE, gloves=BLUE, boots=STEEL, belt=BROWN)
    bow = prism([(0, 0), (0.2, -0.1), (0.2, 0.1)], 0.08).paint(BRASS).move(0, 0.42, 0.35).mirrored()
    return dress(rig, outfit, _head(), torso(outfit, 0.42, 0.45, 0.44) + bow, _aerial())


def _robot(kart):
    rig = Rig(ankle=0.62, shin=1.3, thigh=1.15, hip_width=0.62, waist=0.45, neck=2.0, shoulder=(1.62, 1.45, 0),
              upper_arm=1.15, forearm=1.35, without=("hand", ))
    robot = Robot(rig, robot_clips.skate, robot_clips.cannonade)
    face = screen_face(oval(0.3, 0.3, 8) + (0.24, 0.12), CYAN)
    bevor = hull([
        (x * s, y, z) for s in (-1, 1)
        for x, y, z in ((0.74, 0, 0.1), (0.5, -0.08, 0.6), (0, -0.1, 0.92), (0, -0.66, 0.56), (0.5, -0.6, 0.2))])
    slots = join(stroke([(x, -0.18), (x * 0.9, -0.42)], 0.06) for x in (0.12, 0.26, 0.4)).paint(NAVY).move(z=0.5)
    plume = tube(spline([(0, 0.7, 0.15), (0, 1.25, -0.1), (0, 1.25, -0.75), (0, 0.6, -1.2)], 2),
                 [0.1, 0.2, 0.3, 0.34, 0.3, 0.2, 0], 5, False, 89)
    robot.add("head", (face + helmet(SILVER, BLUE, BLUE, 0.1) + bevor.paint(SILVER)
                       + decal(bevor, slots, BACK).mirrored() + plume.paint(CYAN) + ear_cups(BRASS, CYAN)).move(y=0.62))
    pauldron = lathe([(0.85, -0.25), (0.86, -0.08), (0.72, 0.3), (0.36, 0.55), (0, 0.6)], 8, 70,
                     [SILVER, BLUE, BLUE, BLUE])
    pauldron += lathe([(0, -0.2), (0.85, -0.25)], 8).paint(NAVY)
    robot.add(
        "chest",
        armour([(-0.3, 1.0, 0.85), (0.35, 1.2, 1.0), (0.6, 1.8, 1.3), (1.6, 2.4, 1.45), (2.0, 1.5, 1.0)],
               [STEEL, NAVY, SILVER, SILVER]),
        pauldron.aim((0.5, 1, 0)).move(1.7, 1.62).mirrored())
    robot.add("hips", armour([(-0.45, 2.1, 1.4), (0.05, 1.55, 1.1), (0.3, 1.45, 1.05)], [BLUE, BRASS]))
    robot.add("armR", strut(1.2, 0.29), joint(0.32, 0.66).move(y=-1.15))
    robot.add("thighR", strut(1.15, 0.35, STEEL))
    robot.add(
        "shinR",
        armour([(0.25, 0.4, 0.4, 0.3), (-0.05, 0.8, 0.9, 0.08), (-0.5, 0.95, 1.05), (-1.25, 0.72, 0.8)],
               [BRASS, BLUE, BLUE]))
    robot.add("footR",
              armour([(-0.45, 0.8, 1.9, 0.3), (-0.22, 0.86, 1.7, 0.22), (0.15, 0.66, 0.8)], [NAVY, SILVER], 0.36))
    robot.wear("forearmR", kart.pod, (0, -0.6, 0), (90, 0, 0), 1.12)
    robot.add_one_sided("forearmR",
                        nozzle(0.62, 1.25, SILVER, CYAN, collar=BLUE).aim(DOWN).move(y=-2.2),
                        torus(0.58, 0.11, 10, 3).paint(BRASS).move(y=-1.7))
    shield = prism(symmetric([(0, -1.25), (0.62, -0.5), (0.8, 0.7), (0, 0.95)]), 0.22, 0.08).paint(SILVER)
    crest = flat(symmetric([(0, -0.95), (0.46, -0.42), (0.6, 0.55),
                            (0, 0.74)]), BLUE).move(z=0.125) + digit(4, 0.9, WHITE).move(z=0.15)
    robot.add_one_sided("forearmL",
                        fist(0.9, NAVY, SILVER).scale(-1, 1, 1).move(y=-1.25),
                        (shield + crest).turn(y=-90).move(-0.56, -0.7))
    robot.mount("nose", kart.nose, "chest", (0, 1.12, 0.55), (16, 0, 0), 0.95)
    robot.mount("tail", kart.tail, "chest", (0, 1.45, -0.95), (-6, 0, 0), 0.98)
    robot.mount_wheels("back", kart.back, "footR", (0.55, -0.04, -0.35), size=0.8)
    robot.mount_wheels("front", kart.front, "footR", (0.52, -0.22, 0.68), size=0.62)
    robot.board(kart)
    return robot


def hero():
    kart = _kart()
    stance = driver_clips.STAND.but(handL=(0.26, -0.5, 0.14), elbowL=(1, 0, -0.3), head=(0, 0, -4))
    return Hero("Flovan", kart, _driver(), _robot(kart), stance, (driver_clips.ponder, driver_clips.greet),
                slipstream=(-22, 0, 0))
