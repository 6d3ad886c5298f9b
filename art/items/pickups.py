"""What lies on the road to be collected. Each is modelled round its own centre; its prefab in Looks/ lifts and spins it."""

import numpy as np

from decals import disc, flat, rounded
from kit import *

AMBER, PALE_GOLD = colour("#e8860c"), colour("#fff7b0")
GLOW = Material("Glow", shader="Unlit", alpha="BLEND", double_sided=True)
ARROWS = "build/art/pad_arrows.png"  # drawn by ./bake


def on_both_faces(shapes, thickness):
    face = shapes.move(z=-thickness / 2)
    return face + face.turn(y=180)


def shine(dark, light, radius):
    """A gradient from the lower right to the upper left."""
    return lambda p: mix(dark, light, 0.5 + (p[1] - 0.6 * p[0]) / (2 * radius))


def coin(radius, field, emblem):
    """Unlit, with the shine painted on, so that gold stays gold at night and facing away from the sun."""
    thickness = 0.3 * radius
    rim = oval(2 * radius, 2 * radius, 12, phase=0.5)
    edge = loft([section(rim, -thickness / 2), section(rim, thickness / 2)], caps=False).paint(shine(AMBER, YELLOW, radius))
    face = (flat(rim, shine(GOLD, YELLOW, 0.7 * radius), layer=0) + disc(0.76 * radius, field, sides=10)
            + flat(star(0.64 * radius, 0.3 * radius), emblem, layer=2))
    return [Node("Coin", (edge + on_both_faces(face, thickness)).using(UNLIT))]


def small_coin():
    return coin(1.25, shine(colour("#ffa410"), AMBER, 1), shine(YELLOW, PALE_GOLD, 1))


def big_coin():
    return coin(2.0, shine(RED, MAROON, 1.5), shine(YELLOW, PALE_GOLD, 1.3))


def prop_box():
    """A gold-framed crate with a lit star in each side."""
    size = 3.0
    pane = (rounded(2.15, 2.15, shine(VIOLET, BLUE, 1)) + disc(0.95, shine(BLUE, CYAN, 1), layer=2, sides=12)
            + flat(star(0.95, 0.42), WHITE, layer=3)).move(z=-size / 2).using(UNLIT)
    corner = sphere(0.5, 7).aim((1, 1, 1)).move(1.3, 1.3, 1.3).paint(WHITE).around(4)
    frame = box(size, size, size, 0.2).paint(GOLD) + corner + corner.scale(1, -1, 1)
    return [Node("Box", frame.using(PAINT) + pane.around(4) + pane.turn(x=90) + pane.turn(x=-90))]


def speed_pad():
    """The arrows are a node of their own, whose texture the prefab scrolls."""
    half_width, half_length = 3.3, 6
    arrows = grid([[(-half_width, 0.22, z), (half_width, 0.22, z)] for z in (-half_length, half_length)])
    arrows = arrows.mapped(lambda p: (0.5 + p[0] / (2.1 * half_width), -p[2] / 4))
    kerb = join(box(0.7, 0.6, 2, taper=(0.6, 1)).move(half_width + 0.3, 0.2, z).paint((YELLOW, ORANGE)[n % 2])
                for n, z in enumerate(range(1 - half_length, half_length, 2)))
    # Flat on the road the pad is a sliver from afar; these glowing fins are what the player sees first.
    fin = polygon([(0, 0.4, -half_length), (0, 0.4, half_length), (0.6, 4.5, half_length), (0.2, 1.4, -half_length)])
    gate = polygon([(-half_width, 0.2, half_length), (half_width, 0.2, half_length), (half_width + 0.9, 4.5, half_length),
                    (-half_width - 0.9, 4.5, half_length)])
    glow = (fin.move(x=half_width + 0.3).mirrored() + gate).paint(lambda p: fade(CYAN, 0.85 if p[1] < 1 else 0), GLOW)
    return [Node("Arrows", arrows.using(Material("Arrows", "Unlit", texture=ARROWS))),
            Node("Kerbs", kerb.mirrored().using(UNLIT) + glow)]


def colour_egg():
    sides, bands = 14, (VIOLET, VIOLET, WHITE, CYAN, YELLOW, WHITE, PINK, PINK)

    def ring(latitude, zigzag):
        angles = np.radians(latitude + zigzag * (-1) ** np.arange(sides))
        across = oval(2, 2, sides) * (1.35 * np.cos(angles) * (1 - 0.16 * np.sin(angles)))[:, None]
        return np.stack([across[:, 0], 1.8 * np.sin(angles), across[:, 1]], 1)

    rings = [ring(-90, 0), ring(-62, 0), *(ring(latitude, 5) for latitude in (-34, -24, 0, 22, 32)), ring(64, 0), ring(90, 0)]
    return [Node("Egg", loft(rings, False, 89, lambda band, side: bands[band]).using(PAINT))]


def gift_pack():
    parcel = box(3.2, 2.6, 3.2, 0.15).move(y=-0.3) + box(3.6, 0.8, 3.6, 0.18).move(y=1.2)
    ribbon = (box(0.8, 2.7, 3.3).move(y=-0.3) + box(0.8, 0.92, 3.72).move(y=1.2))
    loop = tube(spline([(0, 1.6, 0), (0.7, 2.7, 0), (1.6, 2.7, 0), (1.5, 1.9, 0), (0, 1.7, 0)], 2), 0.24, 5, caps=False)
    bow = loop.scale(1, 1, 2).mirrored() + sphere(0.5, 8).move(y=1.85)
    return [Node("Gift", occlude((parcel.paint(RED) + (ribbon + ribbon.turn(y=90) + bow).paint(YELLOW)).using(PAINT),
                                 reach=0.8, strength=0.45))]


def fixed_prop():
    """A supply canister: steel caps, a glowing green core, and a gear round its waist."""
    cap = lathe([(0, 0.9), (1.3, 0.9), (1.3, 1.35), (0.8, 1.85), (0, 1.95)], 8, 40, [SLATE, WHITE, SILVER, GOLD])
    core = lathe([(1.1, -0.9), (1.1, 0), (1.1, 0.9)], 8).paint(lambda p: mix(WHITE, GREEN, 0.45 + abs(p[1])), UNLIT)
    teeth = box(0.6, 0.4, 0.6, taper=(1, 0.7)).aim(RIGHT).move(x=2.0).around(8)
    return [Node("Canister", (cap + cap.turn(x=180) + (torus(1.7, 0.24, 12, 4) + teeth).turn(z=18).paint(GOLD)).using(PAINT)
                 + core)]


MODELS = {
    "CoinSmall": small_coin,
    "CoinBig": big_coin,
    "PropBox": prop_box,
    "SpeedPad": speed_pad,
    "ColorEgg": colour_egg,
    "GiftPack": gift_pack,
    "FixedProp": fixed_prop,
}
