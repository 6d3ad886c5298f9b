"""The drawing library of the 2D art.

A *shape* is SVG path data; *art* is SVG markup. Both are plain strings joined with `+`, later art covering earlier.
Coordinates run right and down from the centre of the picture, and angles clockwise in degrees.
"""

from .output import SpriteSet
from .paint import *
from .palette import *
from .shapes import *
