"""Small tools for painting pictures as arrays of display colours from 0 to 1."""
import numpy as np
from PIL import Image, ImageColor, ImageFont
from scipy.ndimage import map_coordinates

FONT = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Black.otf"
GAMMA = 2.2


def rgb(colour):
    """A colour as an array, from "#rrggbb" or from numbers."""
    return np.array(ImageColor.getrgb(colour)) / 255 if isinstance(colour, str) else np.asarray(colour, float)


def blend(under, over, amount):
    under = rgb(under)
    return under + (rgb(over) - under) * np.asarray(amount)[..., None]


def ramp(value, *stops):
    """The colour at `value` on a gradient of (position, colour) stops."""
    places, colours = zip(*stops)
    return np.stack([np.interp(value, places, channel) for channel in np.array([rgb(c) for c in colours]).T], -1)


def step(low, high, value):
    """Eases from 0 at `low` to 1 at `high`, which may be the smaller of the two."""
    t = np.clip((value - low) / (high - low), 0, 1)
    return t * t * (3 - 2 * t)


def noise(x, y, size, seed=0, octaves=2):
    """Smooth noise of about -1 to 1 with features `size` across. It repeats every 64 features."""
    grid = np.random.default_rng(seed).uniform(-1, 1, (64, 64))
    at = np.array(np.broadcast_arrays(x, y)) / size
    total = 0
    for octave in range(octaves):
        cell, inside = np.divmod(at * 2**octave + 17.3 * octave, 1)
        total += map_coordinates(grid, (cell + step(0, 1, inside)) % 64, order=1, mode="grid-wrap") / 2**octave
    return total


def font(size):
    return ImageFont.truetype(FONT, size)


def to_image(colours):
    return Image.fromarray(np.round(np.clip(colours, 0, 1) * 255).astype(np.uint8))
