"""What each of the five worlds looks like on the level map."""

from dataclasses import dataclass
from typing import Callable, NamedTuple

from draw import *

from .scenery import *


class Thing(NamedTuple):
    """Scenery to scatter: `count` copies, each needing `reach` to either side of its foot and `height` above it."""

    art: str
    reach: float
    height: float
    count: int
    casts_shadow: bool = True


@dataclass
class World:
    sky: tuple  # overhead, at the horizon
    ground: tuple  # far, near, patches, specks
    kerb: str
    distance: Callable  # (dice, left, right) -> what stands on the horizon, which is y = 0
    things: list  # largest first


def _spread(dice, left, right, gap):
    """Places about `gap` apart."""
    count = round((right - left) / gap)
    return [left + (right - left) * (i + dice.uniform(0.3, 0.7)) / count for i in range(count)]


def _clouds(dice, left, right):
    return "".join(
        at(x, dice.uniform(-130, -55), cloud(0.92), dice.uniform(0.5, 0.95))
        for x in _spread(dice, left, right, 230)
    )


def _hills(dice, left, right, colour, height):
    return "".join(
        fill(
            oval(x, 22, dice.uniform(130, 190), 22 + height * dice.uniform(0.6, 1)),
            fade(mix(colour, "#ffffd0", 0.3), colour, colour),
        )
        for x in _spread(dice, left + 60, right - 60, 210)
    )


def _sea(dice, left, right):
    bay = box((left + right) / 2 + 100, 2, right - left + 200, 84)
    water = dissolved(
        bay,
        fade((0.92, WHITE), (1, WHITE, 0), towards=(1, 0)),
        fill(bay, fade("#1c8fe8", "#2fc6ee", "#8df3e6")),
    )
    waves = stroke(
        "".join(
            f"M{x:.0f} {dice.uniform(-32, 2):.0f}h{dice.randint(10, 30)}"
            for x in _spread(dice, left, right, 30)
        ),
        WHITE,
        1.8,
        0.55,
    )
    islands = "".join(
        at(
            x,
            -38,
            fill("M-64 0Q-34 -34 -12 -20Q16 -44 60 0Z", fade("#6fd88a", "#2fa98c"))
            + fill(oval(0, 0, 72, 3.5), "#ffeeb8"),
        )
        for x in _spread(dice, left, right, 520)
    )
    boats = "".join(
        at(x, dice.uniform(-20, -10), sailboat(dice.choice((RED, YELLOW))), 0.75)
        for x in _spread(dice, left, right, 380)
    )
    sun = glow(330, -78, 110, 110, "#fff8c4") + fill(circle(330, -78, 26), "#fffbe0")
    return sun + _clouds(dice, left, right) + water + waves + islands + boats


def _mesas(dice, left, right):
    return _clouds(dice, left, right) + "".join(
        at(x, 12, mesa(tone_of(colour), 0), (dice.uniform(0.8, 1.7), dice.uniform(0.6, 1) * scale))
        for colour, scale, gap in (("#f0a17c", 1.2, 190), ("#e57a48", 0.9, 260))
        for x in _spread(dice, left, right, gap)
    )


def _peaks(dice, left, right):
    return _clouds(dice, left, right) + "".join(
        at(x, 12, peak(tone_of(colour)), dice.uniform(0.75, 1.1) * scale)
        for colour, scale in (("#a5bdf2", 1.15), ("#7391dc", 0.85))
        for x in _spread(dice, left, right, 170)
    )


def _farmland(dice, left, right):
    trees = "".join(
        at(x, 0, tree(tone_of(dice.choice(("#4fae4e", "#e8a23c")))), 0.42)
        for x in _spread(dice, left, right, 90)
    )
    return (
        _clouds(dice, left, right)
        + _hills(dice, left, right, "#9fcf86", 70)
        + _hills(dice, left, right, "#7fc04e", 38)
        + trees
    )


def _night(dice, left, right):
    stars = "".join(
        glint(x, dice.uniform(-170, -40), dice.uniform(1.5, 4)) for x in _spread(dice, left + 150, right, 22)
    )
    moon = glow(right - 520, -84, 80, 80, "#cfc4ff", 0.7) + ball(right - 520, -84, 22, CREAM, 0)
    return (
        stars
        + moon
        + at(0, 12, skyline(left + 40, right, 1, "#5a3aa8", 112) + skyline(left, right, 2, "#32277e", 72))
    )


COAST = World(
    ("#35a5f5", "#c9f3ff"),
    ("#ffefbb", "#fbd382", "#f2c268", "#dba54e"),
    RED.base,
    _sea,
    [
        Thing(lighthouse(), 42, 126, 3),
        Thing(pond(Tone(WHITE, "#45d5ee", "#22a5dc", INK), "#fff6d8"), 76, 50, 3, False),
        Thing(house(TEAL, STRAW), 54, 72, 2),
        Thing(house(SNOW, RED), 54, 72, 1),
        Thing(palm(), 30, 98, 26),
        Thing(parasol(RED), 36, 58, 4),
        Thing(parasol(PURPLE), 36, 58, 3),
        Thing(bush(), 23, 28, 22),
        Thing(rocks(), 25, 28, 8),
        Thing(starfish(), 13, 14, 14, False),
    ],
)

CANYON = World(
    ("#ff9d5c", "#ffe9b0"),
    ("#fbb96e", "#ea8a45", "#dc7338", "#b8552a"),
    YELLOW.base,
    _mesas,
    [
        Thing(stone_arch(), 68, 92, 3),
        Thing(mesa(), 68, 90, 7),
        Thing(water_tower(), 30, 104, 2),
        Thing(house(WOOD, TEAL), 54, 72, 1),
        Thing(cactus(), 22, 68, 22),
        Thing(rocks(SANDSTONE), 25, 28, 20),
        Thing(at(0, 0, bush(tone_of("#b5a544")), 0.7), 16, 20, 16),
    ],
)

SNOWFIELD = World(
    ("#5c9df0", "#e2f3ff"),
    ("#ffffff", "#d9e9fc", "#bfd8f7", "#9dbfee"),
    BLUE.base,
    _peaks,
    [
        Thing(pond(Tone(WHITE, "#a6e6fb", "#6dbdee", INK), WHITE), 76, 50, 3, False),
        Thing(house(WOOD, SNOW, YELLOW), 54, 72, 4),
        Thing(snowman(), 26, 64, 4),
        Thing(pine(), 24, 86, 44),
        Thing(crystals(), 20, 46, 9),
        Thing(bush(SNOW._replace(line=SNOW.shade)), 23, 28, 10),
        Thing(rocks(), 25, 28, 6),
    ],
)

VALLEY = World(
    ("#4fb0f5", "#e4fbe0"),
    ("#b4e05e", "#6fbf3c", "#57a934", "#3d8c2c"),
    ORANGE.base,
    _farmland,
    [
        Thing(windmill(), 50, 126, 3),
        Thing(field(STRAW), 72, 54, 4, False),
        Thing(field(LEAF), 72, 54, 2, False),
        Thing(house(RED, IRON, YELLOW), 54, 72, 3),
        Thing(tree(LEAF, RED), 30, 76, 10),
        Thing(tree(tone_of("#ff9426")), 30, 76, 9),
        Thing(tree(tone_of("#f2c52e")), 30, 76, 5),
        Thing(haystack(), 23, 34, 9),
        Thing(fence(), 32, 22, 7, False),
        Thing(pumpkin(), 16, 26, 14),
    ],
)

CITY = World(
    ("#15104e", "#c04fb4"),
    ("#3d2f8e", "#211a5c", "#4b3cab", "#6f5fd6"),
    NEON[0],
    _night,
    [
        Thing(big_wheel(), 64, 140, 2),
        *(
            Thing(tower_block(storeys, colour), 36, storeys * 11 + 30, count)
            for storeys, colour, count in zip((9, 7, 5, 3), NEON, (7, 9, 9, 8))
        ),
        Thing(billboard(NEON[0]), 34, 62, 3),
        Thing(billboard(NEON[1]), 34, 62, 3),
        Thing(street_lamp(), 16, 50, 18, False),
        Thing(at(0, 0, tree(tone_of("#1f9c9c")), 0.62), 20, 48, 14),
        Thing(at(0, 0, tree(tone_of("#c44fc0")), 0.55), 18, 42, 12),
    ],
)

WORLDS = (COAST, CANYON, SNOWFIELD, VALLEY, CITY)
