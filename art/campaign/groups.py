"""The item groups: short stretches of road, each with one idea, from which the levels are put together.

x is the offset from the centre line (-18 to 18, positive to the left) and z the distance from the group's start. A kart
can cross about one unit for every four it drives. Traffic sets off as soon as it is placed, so it is met some 400 units
further on, but cars of one speed keep their formation.
"""
import math
from typing import NamedTuple

COIN_GAP = 14
LANES = (-16, -8, 0, 8, 16)
SLOW_CARS = [f"NormalCar{n}" for n in range(1, 6)]
QUICK_CARS = [f"NormalNPCCar{n}" for n in range(1, 5)]

ROLL, ROBOT, MISSILE, MUSHROOM, FIRE_BALL, GLOVES, RED_SHELLS, SPEED_ADD = 0, 14, 15, 17, 18, 20, 23, 25
STEER_LEFT, STEER_RIGHT, USE_PROP, USE_FLY_BOMB, USE_SPEED_UP = range(5)


class Item(NamedTuple):
    asset: str
    x: float
    z: float
    setting: str = ""


def line(z, count, x, to_x=None):
    slope = 0 if to_x is None else (to_x - x) / (count - 1)
    return [Item("CoinSmall", x + slope * i, z + COIN_GAP * i) for i in range(count)]


def wave(z, count, width, period, centre=0):
    return [Item("CoinSmall", centre + width * math.sin(math.tau * COIN_GAP * i / period), z + COIN_GAP * i)
            for i in range(count)]


def big(z, *xs):
    return [Item("CoinBig", x, z) for x in xs]


def pads(z, *xs):
    return [Item("SpeedPad", x, z) for x in xs]


def boxes(z, xs=(-15, -5, 5, 15), prop=ROLL):
    return [Item("PropBox", x, z, f"{prop}&{prop}") for x in xs]


def cars(z, *xs, models=SLOW_CARS):
    return [Item(models[int(z // 10 + i * 2) % len(models)], x, z) for i, x in enumerate(xs)]


def gate(z, *open_lanes):
    return cars(z, *(x for x in LANES if x not in open_lanes))


def one(asset, z, x=0):
    return [Item(asset, x, z)]


def tutorial(z, step):
    return [Item("GuideTrigger", 0, z, f"0&{step}")]


def mirrored(items):
    return [item._replace(x=-item.x) for item in items]


# A level's first group is raced once; it leaves the grid clear.
OPENINGS = {
    "first_lesson": (tutorial(200, STEER_LEFT) + line(260, 7, 8) + tutorial(440, STEER_RIGHT) + line(510, 7, -3)
                     + boxes(740, range(-18, 19, 6), MISSILE) + boxes(775, range(-15, 16, 6), MISSILE)
                     + tutorial(830, USE_PROP) + line(900, 5, 0) + big(980, 0)),
    "second_lesson": (line(180, 6, 0) + cars(340, -8, 8) + cars(370, -16, 0, 16) + tutorial(380, USE_FLY_BOMB)
                      + line(620, 6, 0) + tutorial(900, USE_SPEED_UP) + line(990, 10, 0) + big(1140, 0)),
    "green_light": line(160, 8, 0) + boxes(380),
    "holeshot": pads(170, -5, 5) + line(230, 6, -5) + line(230, 6, 5) + boxes(420),
    "scatter": line(160, 9, 2, 14) + line(160, 9, -2, -14) + big(290, 15, -15) + boxes(440),
    "free_gift": line(160, 8, 0) + one("GiftPack", 330) + boxes(480),
}

_STAIRS = pads(110, -13) + pads(230, -4) + pads(350, 5) + pads(470, 14) + big(540, 14)
_SWEEP = line(90, 16, -14, 14) + big(330, 15) + boxes(450)
_EDGE = pads(130, 17) + line(180, 10, 17) + line(130, 5, -4) + pads(340, 17) + big(420, 17)
_HOOK = line(90, 6, 12) + line(185, 9, 10, -10) + line(320, 4, -12) + pads(400, -12) + big(470, -12)

STRETCHES = {
    # Coins
    "coin_lane": line(90, 12, 0) + big(270, 0) + boxes(400),
    "slalom": wave(90, 24, 8, 380) + big(440, -4),
    "wide_slalom": wave(100, 30, 13, 480) + boxes(620),
    "ripple": wave(90, 20, 4, 170, centre=9) + wave(90, 20, 4, 170, centre=-9) + big(390, 9, -9),
    "sweep_left": _SWEEP,
    "sweep_right": mirrored(_SWEEP),
    "crossroads": line(90, 15, -13, 13) + line(90, 15, 13, -13) + pads(340, -14) + big(340, 14),
    "diamond": line(90, 8, 0, 11) + line(104, 7, -1.5, -11) + big(202, 12, -12) + line(216, 8, 11, 0)
               + line(216, 7, -11, -1.5) + pads(370, 0),
    "hopscotch": line(90, 4, -8) + line(200, 4, 4) + line(310, 4, -6) + line(420, 4, 8) + boxes(560),
    "jackpot": big(110, -10) + big(210, 2) + big(310, 14) + big(410, 2) + big(510, -10),
    "hook_left": mirrored(_HOOK),
    "hook_right": _HOOK,
    "egg_hunt": line(90, 9, 0, -13) + one("ColorEgg", 240, -16) + line(330, 6, -6) + boxes(500),
    # Pads
    "launch_pad": pads(120, 0) + line(170, 10, 0) + big(320, 0),
    "stairs_left": _STAIRS,
    "stairs_right": mirrored(_STAIRS),
    "edge_left": _EDGE,
    "edge_right": mirrored(_EDGE),
    "pad_or_purse": pads(130, 13) + pads(260, 13) + line(110, 11, -11) + big(275, -11) + boxes(430),
    "zigzag": pads(110, 9) + pads(250, -9) + pads(390, 9) + line(430, 6, 9),
    "runway": pads(110, -6) + pads(220, -6) + pads(330, -6) + line(140, 5, -6) + line(250, 5, -6) + boxes(520),
    # Boxes
    "box_row": line(80, 6, 6) + boxes(250, LANES),
    "double_draw": boxes(130, (-12, 0, 12)) + line(190, 8, 6, -6) + boxes(400, (-17, -6, 6, 17)),
    "lone_box": line(90, 9, 0, 14) + boxes(260, (16,)) + line(90, 7, -8),
    "robot_prize": line(90, 10, 2, -14) + boxes(270, (-17,), ROBOT) + line(400, 12, -4, 4),
    "turbo_pickup": line(90, 7, -3, 10) + one("FixedProp", 220, 13) + line(320, 8, 4),
    "brawl": boxes(120, (-12,), GLOVES) + boxes(120, (0,), MUSHROOM) + boxes(120, (12,), FIRE_BALL)
             + cars(150, -8, 8) + cars(190, -16, 0, 16) + line(260, 8, 0),
    "shooting_gallery": boxes(120, (-9, 9), RED_SHELLS) + cars(160, -6, 0, 6) + line(260, 8, -9, 3),
    # Traffic
    "sunday_drivers": cars(80, -10) + cars(200, 9) + line(100, 8, 0) + cars(320, -1) + boxes(440),
    "commuters": cars(60, 12, models=QUICK_CARS) + cars(130, -4, models=QUICK_CARS) + cars(200, 5)
                 + cars(270, -14) + wave(90, 16, 6, 400),
    "convoy": cars(60, 7) + cars(100, 7) + cars(140, 7) + cars(180, 7) + line(120, 10, -7) + boxes(380),
    "centre_gate": gate(80, 0) + line(110, 9, 0) + pads(300, 0),
    "side_gates": gate(70, 8, 16) + gate(190, -8, -16) + line(120, 12, 10, -10) + boxes(430),
    "wedge": cars(60, 0) + cars(85, -7, 7) + cars(110, -14, 14) + line(150, 8, 14) + pads(330, -14),
    "chicane": cars(50, 16, 8) + cars(140, -16, -8) + cars(230, 16, 8) + wave(100, 18, 7, 360),
    "rush_hour": cars(40, -16, 0) + cars(100, 8, 16) + cars(160, -8, models=QUICK_CARS) + cars(220, 0, 16)
                 + cars(280, -16, -8) + line(120, 8, -3) + boxes(420),
    "needle": gate(60, -8) + gate(170, 8) + pads(160, 17) + big(260, 17) + pads(360, -2),
}

# Laid just ahead of the player by a speed-up, a fly bomb or the robot.
COIN_SHOWER = [Item("CoinSmall", x, 16 * row) for row in range(7) for x in ((-12, 0, 12) if row % 2 else (-6, 6))] \
    + big(125, 0)
COIN_SHOWER_ID = 5000

GROUPS = {**OPENINGS, **STRETCHES}
GROUP_IDS = {name: number for number, name in enumerate(GROUPS, 1)}
