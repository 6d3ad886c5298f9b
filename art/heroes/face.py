"""A driver's head. It is modelled round its own centre; features are drawn flat, then wrapped onto the skull.

Expressions are bones: each carries one version of the eyes or the mouth, and the one not in use waits inside the head.
"""

from dataclasses import dataclass

import numpy as np
from kit import *
from kit.mesh import NORMAL
from parts import fan, flat, glossy, stroke

EXPRESSIONS = "eyes", "squint", "smile", "frown"
HIDING_DEPTH = 0.3
INK = colour("#2a1622")
THROAT, TONGUE, BLUSH = colour("#6e1428"), colour("#ff7a8a"), colour("#ff6f6f")
EYE_WHITE = colour("#f4f6ff")
_LAYER = 0.009


@dataclass
class Face:
    skin: np.ndarray
    width: float = 0.68
    height: float = 0.64
    depth: float = 0.64
    jaw: float = 0.1  # how much wider the cheeks are than the brow

    def skull(self):
        """Only the part that shows under a helmet."""
        angles = np.radians([98, 74, 54, 36, 18, 0])
        cap = lathe(np.stack([np.sin(angles), np.cos(angles)], 1), 14, smooth=89).aim((0, -0.25, 1))
        skull = cap.warp(lambda p: p * (self.width * (1 - self.jaw * p[1]), self.height, self.depth), smooth=89)
        return self._lit(skull.paint(self._complexion)).bind("head")

    def _complexion(self, point):
        return mix(self.skin, self.skin * BLUSH, 0.75 - np.hypot(abs(point[0]) - 0.44, point[1] + 0.22) / 0.3)

    def surface(self, x, y, lift=0.0):
        up = y / self.height
        across = x / (self.width * (1 - self.jaw * up))
        return vec(x, y, self.depth * max(1 - across * across - up * up, 0)**0.5) * (1 + lift / self.depth)

    def wrap(self, picture, layer):
        return self._lit(picture.warp(lambda p: self.surface(p[0], p[1], _LAYER * (layer + 1))))

    def _lit(self, mesh):
        """Normals lean forwards and up, so that a face never falls into its own shade."""
        return mesh.with_columns(NORMAL, unit(unit(mesh.points) + (0, 0.3, 0.35)).reshape(-1, 3, 3))

    def nose(self, size, y=-0.13):
        ball = sphere(size, 7, 4).aim(FORWARD).without(lambda c: c[2] < -size * 0.6).scale(1.15, 0.9, 1)
        return ball.paint(mix(self.skin, self.skin * BLUSH, 0.35)).move(*self.surface(0, y)).bind("head")

    def eyes(self, iris, x=0.25, y=0.03, width=0.29, height=0.37, lid=1.0, slant=0.0, lashes=False):
        """`lid` is the share of the upper half left open; `slant` lowers it towards the nose."""
        def lidded(outline):
            return [(u, min(v, height / 2 * lid + u * slant)) for u, v in outline]

        white = lidded(oval(width, height, 12))
        gaze = vec(-0.022, -0.012)
        ball = fan(lidded(oval(width * 0.7, height * 0.72, 10) + gaze))
        ball = ball.paint(lambda p: mix(shade(iris, 1.2), shade(iris, 0.25), 0.5 + p[1] / height * 1.6))
        pupil = flat(lidded(oval(width * 0.4, height * 0.44, 8) + gaze), INK)
        lash = stroke(white[:7], vec(1.5 if lashes else 0.6, 1.5 if lashes else 1, 1.2, 1.1, 1, 0.8, 0.3) * 0.036)
        if lashes:
            lash += flat([(width * 0.46, 0.0), (width * 0.78, 0.13), (width * 0.3, 0.1)], INK)
        layers = [fan(white).paint(EYE_WHITE), ball, pupil, lash.paint(INK)]
        pair = join(self.wrap(layer.move(x, y), level) for level, layer in enumerate(layers)).mirrored()
        glint = flat(oval(0.075, 0.085, 6), WHITE).move(0.035, y + min(0.055, height / 2 * lid - 0.07))
        pair += self.wrap(glint.move(x + gaze[0]) + glint.move(-x - gaze[0]), 4)

        arc = [(-0.5, -0.14), (-0.25, 0.06), (0, 0.12), (0.25, 0.06), (0.5, -0.14)]
        shut = stroke(np.array(arc) * (width, height), vec(0.03, 0.06, 0.07, 0.06, 0.03)).paint(INK).move(x, y)
        return pair.using(UNLIT).bind("eyes") + _hidden(self.wrap(shut, 1).mirrored()).bind("squint")

    def brows(self, tint, y=0.31, tilt=0.0, thickness=0.06, cocked=0.0):
        """`tilt` lowers their inner ends; `cocked` raises the right one."""
        def brow(slope, rise):
            path = [(0.11, y - slope + rise), (0.25, y + 0.035 + rise), (0.39, y - 0.02 + slope * 0.5 + rise)]
            return self.wrap(stroke(path, vec(1, 1.15, 0.5) * thickness).paint(tint), 4)

        happy = brow(tilt, cocked) + brow(tilt, 0).scale(-1, 1, 1)
        return happy.bind("smile") + _hidden(brow(-0.09, -0.03).mirrored()).bind("frown")

    def mouth(self, width, gape, y=-0.28, smirk=0.0, teeth=0.35, lips=None, layer=0):
        """An open smile. `teeth` is the share of it that they fill; `smirk` lifts the right corner."""
        across = np.linspace(-1, 1, 7)

        def band(upper, lower, tint, level, grow=0.0):
            rows = [[(u * (width / 2 + grow), y + 0.055 * u * u + smirk * u - (gape * share + grow * (2 * share - 1)) *
                      (1 - u * u)**0.6, 0) for u in across] for share in (upper, lower)]
            return self.wrap(grid(rows).paint(tint), layer + level)

        smile = band(0, 1, THROAT if lips is None else lips, 0.5, 0.012 if lips is None else 0.032)
        smile += band(0, teeth, WHITE, 1.3)
        if teeth < 0.5:
            smile += self.wrap(
                fan(oval(width * 0.45, gape * 0.36, 6)).paint(TONGUE).move(y=y - gape * 0.76), layer + 1.3)
        pout = stroke([(u * 0.15, y - 0.05 - 0.08 * u * u) for u in across[::2]], 0.05).paint(THROAT)
        return smile.bind("smile") + _hidden(self.wrap(pout, layer + 1)).bind("frown")


def helmet(tint, trim, stripe=None, stripe_width=0.17, radius=0.8, opening=57):
    """An open-face helmet with a padded rim."""
    angles = np.radians([180, 156, 132, 109, 87, opening + 9])
    dome = lathe(np.stack([np.sin(angles), np.cos(angles)], 1), 16, smooth=89)
    edge = np.radians([opening + 9, opening + 5, opening - 2, opening])
    rim = lathe(np.stack([np.sin(edge), np.cos(edge)], 1) * vec(1, 1.05, 1.02, 0.72)[:, None], 16, smooth=89)
    dome, rim = (part.turn(y=360 / 32).scale(radius).aim((0, -0.42, 1)).move(0, 0.07, -0.05) for part in (dome, rim))
    dome = dome.paint(tint)
    if stripe is not None:
        dome = dome.clip((0, 0, 0), RIGHT).paint_beyond((stripe_width, 0, 0), LEFT, stripe).mirrored()
    return glossy(dome + rim.paint(trim))


def ear_cups(tint, centre, radius=0.26, x=0.74):
    cup = lathe([(radius, 0), (radius * 0.92, 0.12), (radius * 0.55, 0.16), (0, 0.17)], 8, tints=[tint, tint, centre])
    return glossy(cup.aim(RIGHT).move(x, -0.04, -0.06).mirrored())


def _hidden(mesh):
    return mesh.move(z=-HIDING_DEPTH)
