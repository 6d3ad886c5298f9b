"""The level map: one long road through the five worlds, the buttons on it, and the table of their places.

Everything is laid out in the space of the map's scrolled content, which shows x = -400 to 7500 on a 5:3 screen.
"""

import math
import random
from typing import NamedTuple

from draw import *
from motifs.controls import padlock
from motifs.objects import flag, trophy
from motifs.worlds import WORLDS

sprites = SpriteSet("map")

LEVELS_PER_WORLD = 8
FIRST_LEVEL_X, LEVEL_GAP = -240, 193
TILE_COUNT, TILE_PITCH, TILE_OVERLAP, HEIGHT = 10, 820, 4, 600
LEFT = -550  # far enough out for a 20:9 screen
RIGHT = LEFT + TILE_COUNT * TILE_PITCH
HORIZON = -132
ROAD_WIDTH, RIVER_WIDTH = 54, 58
TWILIGHT = ("#a98cf0", "#ffd6dc")

LEVEL_XS = [FIRST_LEVEL_X + LEVEL_GAP * i for i in range(LEVELS_PER_WORLD * len(WORLDS))]
BORDERS = [x - LEVEL_GAP / 2 for x in LEVEL_XS[LEVELS_PER_WORLD::LEVELS_PER_WORLD]]
SPANS = list(zip([LEFT - 40] + BORDERS, BORDERS + [RIGHT + 20]))


def road_y(x):
    return 48 + 72 * math.sin(x / 118 + 2.6) + 20 * math.sin(x / 305 + 1)


def river_x(border, y):
    return border + 26 * math.sin((y - road_y(border)) / 52)


def road_path(left, right):
    return polyline([(x, road_y(x)) for x in range(round(left), round(right) + 6, 6)])


def on_road(x, art):
    """Lays art on the road, its x axis along the way."""
    return at(x, road_y(x), art, turn=math.degrees(math.atan(road_y(x + 0.5) - road_y(x - 0.5))))


def river_points(border):
    return [(river_x(border, y), y) for y in range(HORIZON - 10, HEIGHT // 2 + 30, 6)]


def land():
    """The shape of everything below the horizon."""
    edge = [
        (x, HORIZON + 5 + 5 * math.sin(x / 47) + 3 * math.sin(x / 113))
        for x in range(LEFT - 40, RIGHT + 60, 10)
    ]
    return polyline(edge + [(RIGHT + 60, HEIGHT), (LEFT - 40, HEIGHT)]) + "Z"


def sky():
    """Each world's sky gives way to the next through a rosy twilight; mixed directly they would turn grey."""

    def layer(colours, start):
        band = box(start + 1100, -210, 2200, 200)
        return dissolved(
            band,
            fade((0, WHITE, 0), (0.12, WHITE), towards=(1, 0)),
            fill(band, fade((0.1, colours[0]), (0.85, colours[1]))),
        )

    art = layer(WORLDS[0].sky, LEFT - 300)
    for world, border in zip(WORLDS[1:], BORDERS):
        art += layer(TWILIGHT, border - 260) + layer(world.sky, border - 20)
    return art


def ground(dice, world, left, right):
    far, near, patch, speck = world.ground
    shape = polyline(river_points(left) + [(right + 60, HEIGHT // 2 + 30), (right + 60, HORIZON - 10)]) + "Z"

    def anywhere(count):
        return [
            (round(dice.uniform(left, right)), round(dice.uniform(HORIZON + 20, HEIGHT / 2)))
            for _ in range(count)
        ]

    patches = "".join(
        box(x, y, dice.randint(70, 170), 22, 11)
        + box(x + dice.randint(-50, 50), y + 17, dice.randint(50, 110), 20, 10)
        for x, y in anywhere(34)
    )
    specks = "".join(oval(x, y, 3.5, 1.7) + oval(x + 8, y + 3, 2, 1.1) for x, y in anywhere(150))
    return within(
        shape, fill(shape, fade(far, near)) + fill(patches, patch, 0.35) + fill(specks, speck, 0.55)
    )


def river(border):
    def water(width):
        """It springs from a point on the horizon."""
        points = [(x, y, width / 2 * min(1, (y - HORIZON + 16) / 110)) for x, y in river_points(border)]
        return (
            polyline(
                [(x + half, y) for x, y, half in points] + [(x - half, y) for x, y, half in reversed(points)]
            )
            + "Z"
        )

    ripples = "".join(
        f"M{x + (-14, 2, -6)[i % 3]:.0f} {y}h13" for i, (x, y) in enumerate(river_points(border)[14::5])
    )
    return (
        fill(water(RIVER_WIDTH + 14), "#5a3a30", 0.45)
        + fill(water(RIVER_WIDTH + 4), "#d8fbff")
        + fill(water(RIVER_WIDTH - 3), "#49cdf2")
        + fill(water(RIVER_WIDTH - 26), "#2aa9ea")
        + stroke(ripples, WHITE, 2.2, 0.7)
    )


def bridge(border):
    def rail(side):
        offset = side * (ROAD_WIDTH / 2 + 9)
        return "".join(
            on_road(border + along, solid(box(0, offset, 17, 13, 3), CREAM, 2, 1.2))
            for along in range(-44, 45, 11)
        )

    return rail(-1) + rail(1)


def road():
    whole = road_path(LEFT - 20, RIGHT + 20)
    kerbs = "".join(
        stroke(road_path(left, right), world.kerb, ROAD_WIDTH + 12, dash=(15, 15), cap="butt")
        for world, (left, right) in zip(WORLDS, SPANS)
    )
    line = fill(box(0, 0, 27, ROAD_WIDTH), WHITE) + fill(checks(-13.5, -ROAD_WIDTH / 2, 3, 6, 9), INK)
    return (
        at(2, 7, stroke(whole, INK, ROAD_WIDTH + 18, 0.25))
        + stroke(whole, IRON.shade, ROAD_WIDTH + 16)
        + stroke(whole, WHITE, ROAD_WIDTH + 12)
        + kerbs
        + stroke(whole, IRON.shade, ROAD_WIDTH + 1)
        + stroke(whole, "#566190", ROAD_WIDTH - 2)
        + stroke(whole, "#616d9e", ROAD_WIDTH - 22)
        + stroke(whole, "#fff3c0", 3.2, dash=(15, 15))
        + "".join(map(bridge, BORDERS))
        + on_road(LEVEL_XS[0] - 100, line)
        + on_road(LEVEL_XS[-1] + 100, line)
    )


class Plot(NamedTuple):
    """The room that a placed thing takes up, from its foot at (x, y)."""

    x: float
    y: float
    reach: float
    height: float

    def crowds(self, other):
        back, front = sorted((self, other), key=lambda plot: plot.y)
        return abs(self.x - other.x) < self.reach + other.reach and front.y - back.y < front.height * 0.8 + 6

    def hides_the_way(self):
        """Whether it would cover the road, a river or a level button."""
        x, y, reach, height = self
        margin = ROAD_WIDTH / 2 + 20
        return (
            any(
                y - height * tall - margin < road_y(x + reach * side) < y + margin
                for side, tall in ((-1, 0.8), (0, 1), (1, 0.8))
            )
            or any(abs(x - river_x(border, y)) < reach + RIVER_WIDTH / 2 + 16 for border in BORDERS)
            or any(
                abs(x - level) < reach + 48 and y - height - 56 < road_y(level) < y + 70 for level in LEVEL_XS
            )
        )


def find_plot(dice, thing, left, right, taken):
    """A free place between `left` and `right`, or None. Large things stay in view on a wide screen."""
    highest = HORIZON + 26 + (0 if thing.casts_shadow else thing.height)
    lowest = 235 if thing.reach > 40 else HEIGHT / 2 + 20
    for _ in range(200):
        x, y = dice.uniform(left, right), dice.uniform(highest, lowest)
        scale = dice.uniform(0.88, 1.06) * (0.94 + y / 1500)
        plot = Plot(x, y, thing.reach * scale, thing.height * scale)
        if not plot.hides_the_way() and not any(map(plot.crowds, taken)):
            return plot
    return None


def scatter(dice, world, left, right):
    """The world's things as (x, y, art). Each copy of a thing has its own stretch of the world."""
    placed, taken = [], []
    for thing in world.things:
        stretch = (right - left) / thing.count
        shadow = (
            fill(oval(5, 1, thing.reach * 1.05, 4 + thing.reach * 0.16), INK, 0.2)
            if thing.casts_shadow
            else ""
        )
        for copy in range(thing.count):
            if plot := find_plot(dice, thing, left + copy * stretch, left + (copy + 1) * stretch, taken):
                taken.append(plot)
                placed.append(
                    (plot.x, plot.y, at(plot.x, plot.y, shadow + thing.art, plot.reach / thing.reach))
                )
    return placed


def add_tiles():
    dice = random.Random(11)
    regions = list(zip(WORLDS, SPANS))
    distance = at(0, HORIZON, "".join(world.distance(dice, *span) for world, span in regions))
    terrain = "".join(ground(dice, world, *span) for world, span in regions) + "".join(map(river, BORDERS))
    base = sky() + distance + stroke(land(), WHITE, 7, 0.45) + within(land(), terrain) + road()
    things = [thing for world, span in regions for thing in scatter(dice, world, *span)]
    things += [
        (x, road_y(x), at(x + 18, road_y(x) - 68, flag(), 0.7))
        for x in (LEVEL_XS[0] - 108, LEVEL_XS[-1] + 100)
    ]
    things.sort(key=lambda thing: thing[1])
    for index in range(TILE_COUNT):
        centre = LEFT + (index + 0.5) * TILE_PITCH
        near = "".join(art for x, _, art in things if abs(x - centre) < TILE_PITCH / 2 + 100)
        sprites.add(
            f"map_{index}",
            (TILE_PITCH + TILE_OVERLAP, HEIGHT),
            at(-centre, 0, base + near),
            density=1.25,
            encoding="jpg",
        )


def level_button(tone, face):
    """A medallion whose window, 72 across, the level's picture covers."""
    body = outlined(
        solid(circle(0, -2, 47), tone._replace(base=tone.shade, shade=tone.line), 2, 0)
        + solid(circle(0, -8, 45.5), tone, 3, 0),
        2.2,
        drop=1,
    )
    return (
        fill(oval(0, 42, 44, 13), INK, 0.3)
        + body
        + stroke(arc(41, -68, -18, 0, -8), WHITE, 2.6, 0.85)
        + fill(circle(0, -8, 37.5), tone.line)
        + at(0, -8, within(circle(0, 0, 35.5), face))
    )


def window(tone, art=""):
    return (
        fill(circle(0, 0, 36), radial(tone.light, tone.base, tone.shade))
        + rays(50, 10, WHITE, 0.5)
        + at(0, -2, outlined(art), 0.58)
    )


add_tiles()
sprites.data_files["Data/LevelItemJsonData.json"] = {
    f"level{i}": f"{x}|{-round(road_y(x))}|0" for i, x in enumerate(LEVEL_XS)
}

sprites.add("btn_level_yellow", (104, 112), level_button(YELLOW, window(BLUE, flag())))
sprites.add("btn_level_green", (104, 112), level_button(GREEN, window(BLUE, flag())))
sprites.add("btn_level_gray", (104, 112), level_button(GRAY, window(IRON, padlock(GRAY))))
sprites.add("btn_level_color", (104, 112), level_button(PINK, window(PURPLE, trophy())))
sprites.add(
    "level_plate",
    (52, 28),
    fill(box(0, 0, 52, 28, 12), INK)
    + solid(box(0, 0, 48, 24, 10), NAVY, 2, 0)
    + stroke(box(0, 0, 47, 23, 9.5), BLUE.light, 1.4),
)
