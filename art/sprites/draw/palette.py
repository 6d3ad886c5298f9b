"""The game's colours. The light comes from the upper left."""

from typing import NamedTuple


class Tone(NamedTuple):
    """One material: its lit face, its own colour, its shaded side and the line around it."""

    light: str
    base: str
    shade: str
    line: str


INK = "#0d1745"
WHITE = "#ffffff"

YELLOW = Tone("#fff27a", "#ffc71f", "#f08a0a", "#8f4300")
GOLD = Tone("#fff09a", "#ffbf26", "#dd8208", "#7d3c00")
ORANGE = Tone("#ffc060", "#ff8420", "#dd520c", "#7e2604")
RED = Tone("#ff8a7c", "#f23843", "#b81a38", "#650b26")
PINK = Tone("#ffb8e2", "#ff62b4", "#d12e8c", "#721050")
PURPLE = Tone("#cf9cff", "#9450f2", "#6429c4", "#30126e")
BLUE = Tone("#7fd8ff", "#2699f7", "#1563d2", "#0b2f7e")
CYAN = Tone("#d2fdff", "#4fe0f7", "#1ba3dc", "#0a4c8a")
TEAL = Tone("#8ff5d8", "#1fc7a8", "#0f8f88", "#084a52")
GREEN = Tone("#bdf76a", "#58cd2a", "#259622", "#11501a")
LIME = Tone("#f2ff9c", "#c4e23c", "#82b01e", "#41600e")
NAVY = Tone("#2f63d6", "#1b3d9e", "#122872", INK)
GRAY = Tone("#d3dae6", "#9ba6ba", "#6b7790", "#363f58")
STEEL = Tone("#ffffff", "#c9d7ee", "#8698c2", "#2c3a6a")
IRON = Tone("#7885b2", "#414c7a", "#272e56", "#10142e")
SNOW = Tone("#ffffff", "#f3f8ff", "#b9cdf0", "#2c3f7c")
CREAM = Tone("#fffdf0", "#ffe9b8", "#e8b878", "#7c4c22")
WOOD = Tone("#e8a560", "#bd6c30", "#8a431e", "#47200e")
BRONZE = Tone("#ffd0a0", "#e58a45", "#ad5424", "#5a2610")


def mix(first, second, share):
    """The colour `share` of the way from `first` to `second`."""
    ends = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in ends).hex()


def tone_of(colour):
    """A material made from one colour, for scenery that is not in the palette."""
    return Tone(
        mix(colour, "#fffbe0", 0.4), colour, mix(colour, "#2a1a5e", 0.28), mix(colour, "#160e36", 0.62)
    )
