"""Pettin, the champion: a sleek violet and pink jet kart with a halo, and a robot that rides on that halo."""

import driver_clips
import robot_clips
from driver import Outfit, dress, driver_rig, torso
from face import Face, ear_cups, helmet
from hero import Axle, Hero, Kart
from kit import *
from parts import *
from rig import Rig, placed
from robot import Robot, fist, screen_face, strut

NEON, LIPS = colour("#ff4fd0"), colour("#e0306e")
LIVERY = {STRIPE: PINK, SILL: PLUM, SHOULDER: VIOLET, FLANK: WHITE}


def _nose():
    needle = shell([(0.55, 1.85, 0.34, 1.3), (1.3, 1.6, 0.34, 1.16), (2.1, 1.1, 0.38, 0.9), (2.7, 0.5, 0.45, 0.68),
                    (3.0, 0.06, 0.52, 0.55)], VIOLET, LIVERY)
    canard = plate([(0.3, 2.55), (1.1, 2.2), (1.2, 1.98), (0.4, 2.05)], 0.08, PINK).move(y=0.56)
    light = decal(needle, on_deck(glow([(0.17, -2.35), (0.4, -2.05), (0.58, -1.5), (0.3, -1.85)], CYAN)), lift=0.04)
    badge = decal(needle, on_deck(fan(star(0.3, 0.14))).paint(GOLD).move(0, 1.2, 1.4), lift=0.04)
    return needle + badge + (canard + light).mirrored()


def _tub():
    body = shell([(-1.3, 1.85, 0.34, 1.25), (0.55, 1.85, 0.34, 1.3)], VIOLET, LIVERY)
    return (body + cockpit(1.25, 1.5, GOLD, PLUM).move(0, 1.3, -0.35)
            + windscreen(1.25, 0.45, colour("#ffb3e6")).move(0, 1.18, 1.0))


def _pod():
    wing = plate([(0.8, 0.9), (1.8, -0.5), (1.8, -1.0), (0.8, -0.8)], 0.18, VIOLET, 0.06)
    wing = wing.paint_beyond((1.42, 0, 0), RIGHT, PINK)
    winglet = fin([(-0.2, -0.08), (-0.9, 0.75), (-1.3, 0.85), (-1.0, -0.08)], 0.09, WHITE).turn(z=-14).move(1.8)
    return (wing + winglet).move(y=0.78)


def _tail():
    spine = shell([(-2.6, 0.5, 0.55, 0.95), (-2.1, 1.4, 0.4, 1.12), (-1.3, 1.85, 0.34, 1.25)], VIOLET, LIVERY)
    nacelle = lathe([(0, 1.2), (0.3, 1.0), (0.44, 0.45), (0.44, 0.15), (0.42, 0)], 10, 70,
                    [GOLD, VIOLET, VIOLET, PINK]).aim(FORWARD)
    jet = (nacelle + nozzle(0.44, 0.4, WHITE, NEON).aim(BACK).move(z=-0.32)).turn(x=8).move(0.54, 1.08, -2.5)
    rudder = fin([(-1.5, 1.15), (-2.3, 1.85), (-2.6, 1.9), (-2.45, 0.95)], 0.1, GOLD)
    return spine + rudder + jet.mirrored() + number_plate(5, GOLD, PLUM, 0.5).move(0, 0.5, -2.66)


def _halo():
    profile = [(1.16, -0.2), (1.38, -0.2), (1.44, 0), (1.32, 0.24), (1.14, 0), (1.16, -0.2)]
    ring = lathe(profile, 20, 70, [NEON, WHITE, PINK, WHITE, WHITE])
    studs = hull([(1.3, 0.2, 0), (1.3, -0.2, 0), (1.3, 0, 0.2), (1.3, 0, -0.2), (1.76, 0, 0)]).paint(GOLD).around(6)
    return studs + shining(ring, NEON)


def _kart():
    tyre = wheel(0.62, 0.66, PINK, GOLD, spokes=5, rim_size=0.7)
    return Kart(_nose(), _tub(), _pod(), _tail(), seat=(0, 1.2, -0.5), steering=(0, 1.62, 0.42),
                front=Axle(tyre.scale(0.82), (1.3, 0.51, 1.45)), back=Axle(tyre, (1.42, 0.62, -1.75)),
                ring=_halo().turn(x=72).move(0, 1.66, -2.1))


def _helmet(trim):
    crown = prism(symmetric([(0, -0.04), (0.36, -0.08), (0.46, 0.24), (0.2, 0.12), (0, 0.42)]), 0.08).paint(GOLD)
    crown = crown.warp(lambda p: p - (0, 0, p[0]**2 * 0.9), 30).turn(x=-10).move(0, 0.66, 0.56)
    jewel = glow([(0, -0.09), (0.07, 0.02), (0, 0.13), (-0.07, 0.02)], CYAN).turn(x=-10).move(0, 0.76, 0.6)
    return helmet(VIOLET, trim, WHITE, 0.1, 0.78) + ear_cups(PINK, WHITE, 0.22, 0.72) + glossy(crown) + jewel


def _ponytail():
    path = spline([(0, 0, 0), (0, 0.3, -0.3), (0, 0.1, -0.75), (0, -0.6, -0.85), (0, -1.3, -1.0)],
                  2)[[0, 2, 3, 4, 5, 6, 7, 8]]
    hair = tube(path, [0.13, 0.2, 0.3, 0.34, 0.32, 0.25, 0.15, 0], 6, False, 89)
    return glossy(
        hair.paint(lambda p: mix(PINK, colour("#ffc2e6"), -p[1] * 0.7))
        + rod((0, 0, 0), (0, 0.16, -0.16), 0.21, GOLD, 6))


def _head():
    face = Face(colour("#ffd3b5"), width=0.64, jaw=-0.04)
    fringe = spike([
        face.surface(0.3, 0.5),
        face.surface(0, 0.46, 0.04),
        face.surface(-0.34, 0.34, 0.04),
        face.surface(-0.56, 0.02, 0.05)], 0.15, PINK)
    lock = spike([face.surface(0.26, 0.5),
                  face.surface(0.48, 0.32, 0.03),
                  face.surface(0.58, -0.1, 0.05)], 0.12, PINK, 4)
    return (face.skull() + face.nose(0.055, -0.15)
            + face.eyes(TEAL, 0.245, 0.0, 0.29, 0.35, lid=0.78, slant=0.16, lashes=True)
            + face.brows(LIPS, 0.25, 0.025, 0.035) + face.mouth(0.27, 0.075, -0.32, 0.012, 0.85, LIPS) + fringe + lock
            + _helmet(WHITE))


def _driver():
    rig = driver_rig(chest=0.35, leg=0.88, arm=0.84)
    rig.socket("tail", "head", placed((0, 1.18, -0.52)))
    outfit = Outfit(jacket=VIOLET, sleeves=VIOLET, trousers=VIOLET, trim=PINK, gloves=WHITE, boots=PINK, belt=WHITE)
    skirt = lathe([(0.55, -0.26), (0.52, -0.17), (0.3, 0)], 10, 80, [WHITE, PINK]).scale(1, 1, 0.88)
    medal = fan(star(0.12, 0.06)).paint(GOLD).move(0, 0.34, 0.315)
    return dress(rig, outfit, _head(),
                 torso(outfit, 0.36, 0.24, 0.33) + skirt + medal, _ponytail(), limbs=0.82, fists=0.84)


def _robot(kart):
    rig = Rig(ankle=0.3, shin=1.55, thigh=1.35, hip_width=0.46, waist=0.45, neck=1.7, shoulder=(1.1, 1.3, 0),
              upper_arm=1.05, forearm=1.25, without=("hand", "foot"))
    robot = Robot(rig, robot_clips.surf, robot_clips.whirl, hover=1.1)
    face = screen_face([(0.1, -0.02), (0.3, -0.08), (0.44, 0.06), (0.52, 0.28), (0.26, 0.25), (0.13, 0.14)],
                       colour("#ff7ae0"), [(-0.1, -0.26), (0, -0.3), (0.1, -0.26)])
    robot.add("head", (face + _helmet(WHITE)).move(y=0.66))
    rig.socket("hair", "head", placed((0, 1.22, -0.52), (25, 0, 0)))
    robot.add("hair", _ponytail().scale(1.15))
    robot.add(
        "chest",
        armour([(-0.3, 0.66, 0.6), (0.35, 0.72, 0.62), (0.75, 1.3, 0.95), (1.4, 1.7, 1.0), (1.7, 0.8, 0.7)],
               [WHITE, WHITE, VIOLET, VIOLET], 0.3))
    petal = prism(symmetric([(0, -1.35), (0.42, -0.5), (0.28, 0)]), 0.12, 0.04).paint(VIOLET)
    petal = petal.paint_beyond((0, -0.75, 0), DOWN, PINK)
    robot.add("hips", armour([(-0.45, 0.4, 0.5), (0, 1.15, 0.9), (0.25, 0.85, 0.75)], [PLUM, GOLD], 0.3),
              join(petal.turn(x=-34).move(0, 0.14, 0.42).turn(y=angle) for angle in (65, 125, 180, 235, 295)))
    robot.add("armR", strut(1.1, 0.22, WHITE))
    robot.add("forearmR", armour([(0.1, 0.36, 0.4), (-0.3, 0.54, 0.58), (-1.2, 0.44, 0.48)], VIOLET, 0.3),
              fist(0.58, PINK, WHITE).move(y=-1.18))
    robot.add("thighR", armour([(0.1, 0.5, 0.55), (-0.35, 0.7, 0.76), (-1.4, 0.44, 0.48)], WHITE, 0.3))
    robot.add(
        "shinR",
        armour([(0.4, 0.1, 0.1, 0.34), (0, 0.56, 0.66, 0.05), (-0.5, 0.64, 0.78), (-1.3, 0.4, 0.46),
                (-1.55, 0.48, 0.66, 0.12), (-2.05, 0.14, 0.16, 0.42)], [GOLD, VIOLET, VIOLET, PINK, PINK], 0.3))
    robot.wear("forearmR", kart.pod, (0.5, -0.35, -0.1), (90, 0, 0), 0.9)
    robot.mount("nose", kart.nose, "chest", (0, 0.78, 0.5), (86, 0, 0), 0.66)
    robot.mount("tail", kart.tail, "chest", (0, 1.0, -0.75), (-18, 0, 0), 0.92)
    robot.mount("ring", kart.ring, "hips", (0, -3.0, -0.1), (0, 0, 0), 1.65, lying=(-72, 0, 0))
    robot.mount_wheels("back", kart.back, "chest", (1.25, 1.5, 0), (0, 0, 35), 0.8)
    robot.mount_wheels("front", kart.front, "shinR", (0.36, -0.6, -0.05), size=0.66)
    robot.board(kart)
    robot.folded["hair"] = robot.folded["head"] @ rig.sockets["hair"][1]
    return robot


def hero():
    kart = _kart()
    stance = driver_clips.STAND.but(handR=(0.2, -0.56, 0.1), elbowR=(1, 0, -0.3), hips=(0, 0, 7), chest=(-4, 0, -10),
                                    head=(0, 0, 7), shift=(0.08, -0.04, 0), footL=(0.14, 0, 0.16), footR=(0.02, 0, 0))
    return Hero("Pettin", kart, _driver(), _robot(kart), stance, (driver_clips.twirl, driver_clips.greet),
                slipstream=(22, 24, 0))
