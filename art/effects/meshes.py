"""The meshes of the effects. They fade by vertex alpha, so none needs a texture or covers a pixel it doesn't colour."""

import numpy as np

from kit import *

TRANSLUCENT = Material("Translucent", shader="Unlit", alpha="BLEND")
SHADOW_TINT = colour("#0d1030")


def lying(outline, y=0.0):
    return [(x, y, z) for x, z in outline]


def shadow(outline, core, darkness):
    """Dark out to the fraction `core` of the outline, then fading to nothing."""
    inner, outer = lying(core * outline), lying(outline)
    mesh = polygon(inner[::-1]) + grid([[*outer, outer[0]], [*inner, inner[0]]])
    return mesh.paint(lambda p: fade(SHADOW_TINT, 0 if np.isclose(outer, p).all(1).any() else darkness), TRANSLUCENT)


def graded(stops, axis):
    """A gradient through (position, colour) stops along one axis."""
    positions, tints = zip(*stops)
    return lambda p: np.array([np.interp(p[axis], positions, channel) for channel in np.transpose(tints)])


def flame(hot, warm, cool):
    """A jet one unit long and about one wide, streaming from the origin along -z: a ragged sheath and a core."""
    sides = 10
    ragged = np.where(np.arange(sides) % 2, 0.62, 1.0)
    rings = [section(oval(0.6, 0.6, sides)), section(oval(1, 1, sides), -0.2), section(oval(0.85, 0.85, sides), -0.45),
             np.column_stack([oval(0.35, 0.35, sides), -ragged])]
    sheath = loft(rings, False).paint(graded([(-1, fade(cool, 0.1)), (-0.45, fade(warm, 0.85)), (0, warm)], 2))
    core = lathe([(0.2, 0), (0.3, 0.12), (0.3, 0.26), (0.18, 0.48), (0, 0.75)], 8).aim(BACK).paint(graded([(-0.7, WHITE), (-0.1, hot)], 2))
    return (sheath.inside_out() + core).using(TRANSLUCENT)


def flicker(node):
    lengths = (1, 0.8, 1.12, 0.9, 1.2, 0.78, 1.05, 0.88, 1)
    return Clip("Flicker", [0.045 * n for n in range(len(lengths))],
                [{node: ((0, 0, 0), rotation(z=90 * n), (length ** -0.5, length ** -0.5, length))}
                 for n, length in enumerate(lengths)])


def magnet():
    arc = [(1.0 * np.cos(angle), -np.sin(angle), 0) for angle in np.linspace(0, np.pi, 7)]
    path = [(1, 1.3, 0), (1, 0.7, 0), *arc, (-1, 0.7, 0), (-1, 1.3, 0)]
    return tube(path, 0.45, 6, tint=lambda band, side: WHITE if band < 1 or band > 8 else (RED, BLUE)[band > 4]).using(PAINT)


MODELS = {
    "Shadow": lambda: shadow(oval(2, 2, 8), 0.45, 0.42),
    "CarShadow": lambda: shadow(oval(5.6, 8.2, 12, 5, 0.5), 0.72, 0.55),
    "Flame": lambda: flame(YELLOW, ORANGE, RED),
    "BlueFlame": lambda: flame(CYAN, BLUE, VIOLET),
    "Magnet": magnet,
}

for name, build in MODELS.items():
    export(f"assets/Models/Effects/{name}.glb", [Node(name, build())], [flicker(name)] if "Flame" in name else [])
