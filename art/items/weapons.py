"""What the cars throw at one another, after the icons of the prop button. Those that fly point along +z."""

import numpy as np

from kit import *


def painted(name, mesh):
    return Node(name, occlude(mesh.using(PAINT), reach=0.7, strength=0.5))


def shell(light, dark):
    """Two beetle wing cases in a ring of curved blades."""
    dome = lathe([(1.5, 0), (1.4, 0.55), (0.95, 1.1), (0, 1.35)], 14, 80).paint(lambda p: mix(dark, light, p[1] / 0.9))
    cases = dome.clip((0.02, 0, 0), RIGHT).turn(z=-4).move(x=0.04, y=0.1).mirrored()
    spots = join(sphere(0.26, 6).scale(1, 0.4, 1).aim((0.75, 1, z)).move(0.78, 1.08, z) for z in (-0.55, 0.55)).mirrored()
    hub = lathe([(0, -0.45), (1.3, -0.4), (1.68, 0), (1.5, 0.2), (0, 1.1)], 12, 40, [SLATE, SLATE, GOLD, BLACK])
    blade = hull([(1.5, -0.15, -0.5), (1.5, 0.15, -0.5), (1.5, -0.15, 0.3), (1.5, 0.15, 0.3), (2.2, 0, -0.1), (2.4, 0, 0.9)])
    return [painted("Shell", cases + spots.paint(CREAM) + hub + blade.paint(WHITE).around(6))]


def fins(outline, count):
    return prism(outline, 0.14).around(count)


def missile():
    profile = [(0, -1.9), (0.45, -2.3), (0.55, -2.3), (0.45, -1.9), (0.7, -1.5), (0.75, 0.3), (0.75, 0.6), (0.72, 1.0),
               (0.5, 1.8), (0, 2.5)]
    body = lathe(profile, 10, 50, [ORANGE, STEEL, SLATE, WHITE, WHITE, RED, WHITE, RED, RED])
    tail = fins([(0.6, -1.6), (1.6, -2.3), (1.55, -1.3), (0.6, -0.3)], 4).turn(y=45).paint(RED)
    return [painted("Missile", (body + tail).aim(FORWARD))]


def fly_bomb():
    profile = [(0, -1.7), (0.45, -1.7), (1.0, -0.8), (1.25, 0), (1.25, 0.5), (1.0, 1.2), (0.5, 1.65), (0, 1.75)]
    body = lathe(profile, 10, 60, [SLATE, ORANGE, ORANGE, YELLOW, ORANGE, ORANGE, ORANGE])
    tail = fins([(0.2, -2.3), (1.15, -2.4), (1.15, -1.6), (0.5, -1.0)], 4).turn(y=45).paint(STEEL)
    feathers = [(0, 0.6), (0, -0.5), (0.8, -0.8), (0.9, -0.45), (1.6, -0.75), (1.55, -0.3), (2.4, -0.4), (1.5, 0.55)]
    wings = prism(feathers, 0.16).turn(x=90).turn(z=22).move(1.1, 0.3, 0.2).mirrored().paint(WHITE)
    return [painted("Bomb", (body + tail).aim(FORWARD) + wings)]


def mine():
    sides, profile = 16, [(0, -0.7), (1.7, -0.7), (2.1, -0.4), (2.1, 0.35), (1.7, 0.7), (0.9, 0.8), (0.8, 1.0), (0, 1.0)]
    rings = [[(x, y, z) for x, z in oval(2 * radius, 2 * radius, sides, phase=0.6 * (y > 0))] for radius, y in profile]
    puck = loft(rings, False, 30, lambda band, side: (YELLOW, BLACK)[side % 2] if band == 2 else (CHARCOAL, SLATE)[band > 2])
    lamp = lathe([(0.68, 1.0), (0.6, 1.45), (0, 1.75)], 8).paint(lambda p: mix(RED, SAND, p[1] * 2 - 2.9), UNLIT)
    return [Node("Mine", puck.using(PAINT) + lamp)]


def fire_ball():
    """A comet. Its hot core shows through because the flame round it is drawn inside out."""
    drop = [(0, 1.0), (0.7, 0.7), (1.0, 0), (0.8, -0.8), (0.35, -1.8), (0, -3.0)]
    flame = lathe(drop, 8).paint(lambda p: mix(RED, ORANGE, 1 + p[1] / 2.2))
    tongues = tube([(0.7, -0.1, 0), (1.0, -0.9, 0), (1.0, -1.9, 0)], [0.3, 0.26, 0], 4, caps=False).around(3).paint(ORANGE)
    core = lathe(drop, 8).scale(0.68).paint(lambda p: mix(YELLOW, CREAM, 0.3 + p[1]))
    return [Node("Comet", (flame.inside_out() + tongues + core).aim(FORWARD).using(UNLIT))]


SPRING_LENGTH = 2.0


def glove():
    """A right glove on a spring that starts at the origin."""
    fist = loft([section(oval(width, height, 10, 2.6), z, y) for width, height, z, y in
                 ((1.1, 1.1, 0.5, 0), (1.8, 1.6, 1.0, 0.1), (2.1, 2.0, 1.9, 0.15), (1.8, 1.7, 2.6, 0.05), (0.9, 0.8, 2.95, 0))],
                smooth=80).paint(RED)
    thumb = sphere(0.5, 8).scale(1, 1, 1.6).turn(y=-15).move(-1.0, -0.1, 1.5).paint(RED)
    cuff = lathe([(0, 0), (0.72, 0), (0.76, 0.2), (0.76, 0.42), (0.72, 0.62), (0, 0.62)], 10, 50,
                 [SLATE, WHITE, GOLD, WHITE, WHITE]).aim(FORWARD)
    turns = np.linspace(0, 1, 25)
    coil = np.stack([0.42 * np.cos(turns * 8 * np.pi), 0.42 * np.sin(turns * 8 * np.pi), turns * SPRING_LENGTH], 1)
    mount = sphere(0.6, 8).paint(SLATE)
    return [Node("Mount", mount.using(PAINT)), Node("Spring", tube(coil, 0.11, 3, False, 130).paint(SILVER, PAINT)),
            Node("Fist", occlude((fist + thumb + cuff).using(PAINT), reach=0.6), at=(0, 0, SPRING_LENGTH))]


def punch():
    """Winds back, shoots out, wobbles home. The keys are a time, the spring's stretch and the fist's size."""
    keys = ((0, 0.7, 1), (0.14, 0.3, 0.92), (0.21, 2.0, 1.25), (0.27, 1.7, 1.15), (0.32, 1.8, 1.1), (0.5, 0.7, 1))
    return Clip("Punch", [time for time, _, _ in keys],
                [{"Spring": ((0, 0, 0), rotation(), (1, 1, stretch)),
                  "Fist": ((0, 0, SPRING_LENGTH * stretch), rotation(), (size, size, size))} for _, stretch, size in keys])


def banana_peel():
    """Stands on y = 0."""
    spine = spline([(0.3, 1.7), (0.75, 0.75), (1.5, 0.2), (2.3, 0.2), (2.8, 0.6)], 2)
    widths = spline([0.35, 0.6, 0.72, 0.5, 0.08], 2)
    rings = [[(x, y, -width), (x + 0.1, y + 0.2, 0), (x, y, width), (x - 0.06, y - 0.12, 0)]
             for (x, y), width in zip(spine, widths)]
    flap = loft(rings, smooth=70, tint=lambda band, side: BROWN if band >= len(rings) - 2 else (YELLOW, CREAM)[side > 1])
    neck = tube([(0, 0.9, 0), (0, 1.8, 0), (0.12, 2.5, 0), (0.35, 2.9, 0), (0.6, 3.3, 0)], [0.65, 0.62, 0.42, 0.18, 0.2], 6,
                tint=lambda band, side: (YELLOW, BROWN)[band >= 3])
    return [painted("Peel", flap.around(4).turn(y=35) + neck)]


def lightning_bolt():
    bolt = prism([(-0.3, 2), (-1.15, -0.3), (-0.2, -0.3), (-0.7, -2.5), (1.2, 0.5), (0.25, 0.5), (1.0, 2)], 0.5)
    puffs = ((0, 2.9, 1.25), (-1.35, 2.45, 0.9), (1.35, 2.5, 0.98), (-2.2, 2.25, 0.55), (2.25, 2.25, 0.55))
    cloud = join(sphere(radius, 8).move(x, y) for x, y, radius in puffs).paint(lambda p: mix(PLUM, VIOLET, (p[1] - 1.7) / 1.4))
    return [Node("Bolt", bolt.paint(lambda p: mix(GOLD, YELLOW, 0.7 - p[1] / 3), UNLIT) + cloud.using(PAINT))]


MODELS = {
    "GreenShell": lambda: shell(LIME, FOREST),
    "RedShell": lambda: shell(RED, MAROON),
    "Missile": missile,
    "FlyBomb": fly_bomb,
    "Mine": mine,
    "FireBall": fire_ball,
    "Glove": glove,
    "BananaPeel": banana_peel,
    "LightningBolt": lightning_bolt,
}
CLIPS = {"Glove": [punch()]}
