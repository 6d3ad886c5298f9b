"""The one palette of the toy box. A colour is a linear RGBA array."""

import numpy as np


def colour(code, alpha=1.0):
    """The colour of an sRGB code such as "#ff8800"."""
    srgb = np.array([int(code[i:i + 2], 16) for i in (1, 3, 5)]) / 255
    return np.append(np.where(srgb <= 0.04045, srgb / 12.92, ((srgb + 0.055) / 1.055) ** 2.4), alpha)


def mix(first, second, share):
    return first + (second - first) * min(max(share, 0), 1)


def shade(tint, brightness):
    return tint * (brightness, brightness, brightness, 1)


def fade(tint, alpha):
    return np.append(tint[:3], alpha)


WHITE = colour("#ffffff")
CREAM = colour("#fff1d2")
SILVER = colour("#d3dcea")
STEEL = colour("#8e9bb3")
SLATE = colour("#525b75")
CHARCOAL = colour("#33364a")
BLACK = colour("#1b1a26")
RED = colour("#f22b2b")
MAROON = colour("#a3142b")
ORANGE = colour("#ff8419")
GOLD = colour("#ffbc1f")
YELLOW = colour("#ffe23d")
LIME = colour("#a5e635")
GREEN = colour("#38b83c")
FOREST = colour("#1a7540")
TEAL = colour("#17bfae")
CYAN = colour("#52e8ff")
BLUE = colour("#1f7dff")
NAVY = colour("#1b3591")
VIOLET = colour("#8b3df0")
PLUM = colour("#4b2191")
PINK = colour("#ff66b8")
SAND = colour("#f3d596")
WOOD = colour("#b9773c")
BROWN = colour("#6b3d22")
