"""The nine toy vehicles of the traffic. The player comes up from behind, so each has its joke on the tailgate or roof."""

import numpy as np

from decals import FRONT, disc, flat, plate, rounded, stick, stick_sides
from kit import *

GLASS_LOW, GLASS_HIGH = colour("#1d3f8f"), colour("#7fd6ff")
MINT = colour("#7fe8c4")
LAMP_HEIGHT = 1.42


def block(width, low, high, back, front, tint, bevel=0.3, taper=(1, 1)):
    return box(width, high - low, front - back, bevel, taper=taper).move(0, (low + high) / 2, (back + front) / 2).paint(tint)


def window(width, height, x, y):
    return rounded(width, height, lambda p: mix(GLASS_LOW, GLASS_HIGH, ((p[1] - y) / height + 0.5) ** 2), x, y)


def wheel(radius, width, hub, sides=9):
    profile = [(radius, 0), (radius, width), (0.55 * radius, width + 0.1), (0, width + 0.16)]
    return lathe(profile, sides, tints=[CHARCOAL, CHARCOAL, hub])


def axle(z, radius=0.8, hub=SILVER, width=0.75, sides=9):
    return wheel(radius, width, hub, sides).aim(RIGHT).move(2 - width, 0.96 * radius, z).mirrored()


def running_gear(body):
    """What every road vehicle has: wheels, bumpers, lamps, a grille and a number plate."""
    back, front = body.points[:, 2].min(), body.points[:, 2].max()
    tail = (disc(0.36, WHITE, 1.15, LAMP_HEIGHT, sides=6) + disc(0.28, RED, 1.15, LAMP_HEIGHT, 2, sides=6)).mirrored()
    face = disc(0.33, YELLOW, 1.15, LAMP_HEIGHT, sides=6).mirrored() + plate(1.2, 0.4, CHARCOAL, 0, LAMP_HEIGHT)
    bumpers = (block(3.8, 0.52, 1.02, back - 0.28, back + 0.3, SILVER, 0.16)
               + block(3.6, 0.55, 0.98, front - 0.2, front + 0.2, SILVER, 0))
    return (axle(back + 1.3) + axle(front - 1.25) + bumpers + stick(body, face, FRONT)
            + stick(body, tail + plate(1.0, 0.42, CREAM, 0, LAMP_HEIGHT)))


def cabin(low, high, back, front, tint, width=3.3, taper=(0.86, 0.72), panes=1):
    shell = block(width, low, high, back, front, tint, 0.25, taper)
    y, height = (low + high) / 2, high - low - 0.6
    span = (front - back) * taper[1] - 0.3
    screen = window(width * taper[0] - 0.5, height, 0, y)
    sides = join(window(span / panes - 0.2, height, (back + front) / 2 + (n - (panes - 1) / 2) * span / panes, y)
                 for n in range(panes))
    return shell + stick(shell, screen) + stick(shell, screen, FRONT) + stick_sides(shell, sides)


def saloon(tint, roof):
    body = block(3.7, 0.6, 2.1, -3, 3, tint, 0.35, (0.96, 0.96))
    return body, cabin(1.85, 3.55, -2.2, 1.5, roof, panes=2) + running_gear(body)


def lorry(tint, bed):
    chassis = block(3.7, 0.6, 2.0, -3.2, 3.2, bed, 0.25)
    return chassis + cabin(1.75, 3.7, 0.7, 3.1, tint, 3.5, (0.9, 0.78)) + running_gear(chassis)


def van(lower, upper, height, waist):
    body = block(3.7, 0.6, height, -3.1, 3.1, lower, 0.4, (0.93, 0.94)).paint_beyond((0, waist, 0), UP, upper)
    return body, running_gear(body) + stick(body, window(2.6, 1.0, 0, height - 1.0), FRONT)


def taxi():
    body, rest = saloon(GOLD, YELLOW)
    chequer = join(plate(0.4, 0.25, BLACK, 0.4 * n, 1.42 + 0.125 * (-1) ** n) for n in range(-2, 3))
    sign = block(1.7, 3.5, 4.2, -0.6, 0, WHITE, 0, (0.8, 0.6))
    squares = join(plate(0.3, 0.22, BLACK, 0.3 * n, 3.86 + 0.11 * (-1) ** n) for n in (-1.0, 0.0, 1.0))
    cases = block(1.7, 2.05, 2.5, -2.95, -2.2, WOOD, 0.12).move(x=-0.5) + block(0.8, 2.05, 2.65, -2.9, -2.2, TEAL, 0.12).move(x=0.95)
    return body + rest + stick_sides(body, chequer) + sign + stick(sign, squares) + cases


def ice_cream_van():
    body, rest = van(PINK, CREAM, 3.8, 2.1)
    awning = join(block(0.6, 3.25, 3.45, -3.6, -2.9, (PINK, WHITE)[n % 2], 0).move(x=0.6 * n) for n in range(-2, 3))
    cone = lathe([(0.25, 0), (0.8, 1.1), (1.05, 1.25), (0.95, 1.75), (0.6, 2.15), (0.25, 2.3), (0.25, 2.6), (0, 2.7)], 8,
                 70, [GOLD, MINT, MINT, MINT, MINT, RED, RED])
    hatch = window(2.6, 1.0, -0.9, 2.8) + window(1.1, 1.0, 1.8, 2.8)
    return (body + rest + awning + cone.move(0, 3.7, -0.9) + stick(body, window(2.5, 0.9, 0, 2.7))
            + stick_sides(body, hatch))


def melon_truck():
    melon = loft([section(oval(size, size, 8), z) for size, z in ((0.6, -0.95), (1.5, -0.45), (1.5, 0.45), (0.6, 0.95))],
                 smooth=80, tint=lambda band, side: (LIME, FOREST)[side % 2])
    load = melon.move(0.82, 2.75, -1.7).mirrored() + melon.turn(y=25).move(0, 3.8, -1.5)
    crate = block(3.5, 1.95, 2.75, -3.05, 0.6, WOOD, 0)
    return lorry(RED, RED) + load + crate + stick(crate, plate(3.4, 0.1, BROWN, 0, 2.35))


def camper():
    body, rest = van(TEAL, WHITE, 3.7, 2.15)
    board = prism(oval(1.25, 5.6, 8, 2.4), 0.2).turn(x=96)
    boards = board.paint(ORANGE).move(-0.7, 4.0, -0.6) + board.paint(YELLOW).move(0.7, 4.0, -0.9)
    fins = prism([(0, 0), (0.8, 0), (0, 0.7)], 0.12).turn(y=-90).paint(RED).move(0.7, 4.25, -3.0).mirrored()
    spare = wheel(0.7, 0.35, ORANGE, 8).aim(BACK).move(0, 1.75, -3.05)
    panes = join(window(1.3, 0.9, x, 2.8) for x in (-1.6, 0, 1.6))
    return body + rest + boards + fins + spare + stick(body, window(2.5, 0.8, 0, 2.85)) + stick_sides(body, panes)


def double_decker():
    body, rest = van(VIOLET, VIOLET, 5.0, 4.55)
    decks = (2.55, 3.95)
    rear = join(window(1.15, 0.9, 0.67, y) for y in decks).mirrored() + plate(2.6, 0.28, YELLOW, 0, 3.25)
    sides = join(window(1.3, 0.9, x, y) for x in (-1.6, 0, 1.6) for y in decks) + plate(5, 0.28, YELLOW, 0, 3.25)
    return (body.paint_polygons(lambda centre: CREAM if centre[1] > 4.7 else None) + rest + stick(body, rear)
            + stick_sides(body, sides) + stick(body, window(2.6, 0.9, 0, 2.55), FRONT))


def police_car():
    body, rest = saloon(BLUE, WHITE)
    beacon = lathe([(0.45, 0), (0.4, 0.5), (0, 0.68)], 7, 70)
    beacons = beacon.paint(RED).move(-0.6, 3.6, -0.4) + beacon.paint(CYAN).move(0.6, 3.6, -0.4)
    door = plate(1.8, 0.75, WHITE, 0, 1.38) + flat(star(0.36, 0.17), GOLD, 0, 1.36, 2)
    wing = block(3.6, 2.45, 2.62, -3.2, -2.5, WHITE, 0) + block(0.2, 2, 2.5, -2.9, -2.6, NAVY, 0).move(x=1.1).mirrored()
    return body + rest + beacons + block(2.3, 3.5, 3.65, -0.9, 0.1, SLATE, 0) + stick_sides(body, door) + wing


def fire_engine():
    lockers = block(3.5, 1.8, 3.4, -3.15, 0.6, RED, 0)
    stripes = join(flat([(-0.1, -0.45), (0.5, 0.45), (0.1, 0.45), (-0.5, -0.45)], YELLOW, x, 2.7) for x in (0.45, 1.2))
    rails = block(0.22, 0, 0.3, -3, 2.2, WHITE, 0).move(x=0.75).mirrored()
    rungs = join(block(1.5, 0.05, 0.25, z, z + 0.25, SILVER, 0) for z in np.arange(-2.7, 2, 1.1))
    beacon = lathe([(0.32, 0), (0.28, 0.4), (0, 0.55)], 5, 80).paint(CYAN).move(1.35, 3.4, -2.7).mirrored()
    shutters = join(plate(1.4, 1.0, SILVER, x, 2.65) for x in (-2.1, -0.4))
    return (lorry(WHITE, RED) + lockers + stick(lockers, stripes.mirrored()) + stick_sides(lockers, shutters)
            + (rails + rungs).turn(x=-11).move(0, 4.0, -0.3) + beacon)


def tractor():
    bonnet = block(2.0, 0.9, 2.6, -1.4, 3.0, LIME, 0.35)
    cab = cabin(2.3, 4.3, -1.9, 0.6, LIME, 2.3, (0.95, 0.85)) + block(2.7, 4.2, 4.5, -2.1, 0.8, WHITE, 0)
    arch = prism([(-1.6, 0), (-0.9, 0.75), (0.9, 0.75), (1.5, 0), (0.8, 0.5), (-0.8, 0.5)], 1.05).turn(y=-90)
    guards = arch.paint(ORANGE).move(1.55, 2.4, -0.9).mirrored()
    bale = block(1.9, 0.9, 2.4, -3.2, -1.6, GOLD, 0.25)
    twine = plate(0.12, 0.95, BROWN, 0.55, 1.65).mirrored() + flat([(0.42, -0.35), (0, 0.4), (-0.42, -0.35)], RED, 0, 1.65)
    chimney = tube([(0.6, 2.5, 1.8), (0.6, 4.0, 1.8), (0.6, 4.4, 1.45)], 0.2, 5).paint(SILVER)
    face = disc(0.25, YELLOW, 0.36, 2.0, sides=6).mirrored() + plate(1.2, 0.4, CHARCOAL, 0, 1.45)
    return (bonnet + cab + guards + bale + stick(bale, twine) + chimney + stick(bonnet, face, FRONT)
            + axle(-0.9, 1.4, ORANGE, 1.0, 12) + axle(2.1, 0.8, ORANGE, 1.0))


def cement_mixer():
    profile = [(0, 0), (1.2, 0.1), (1.6, 1.0), (1.6, 1.7), (1.35, 2.5), (0.8, 3.5), (0.6, 3.5), (0, 3.1)]
    drum = lathe(profile, 10, 50, [WHITE, WHITE, ORANGE, WHITE, ORANGE, SILVER, CHARCOAL])
    chute = block(1.1, 1.9, 2.9, -3.4, -2.3, STEEL, 0, (1.3, 0.6))
    return lorry(ORANGE, NAVY) + drum.aim((0, 0.25, -1)).move(0, 3.1, 0.4) + chute


def vehicle(build):
    return lambda: [Node("Body", occlude(build().using(PAINT), ground=0, reach=1.0, strength=0.55))]


MODELS = {
    "NormalCar1": vehicle(taxi),
    "NormalCar2": vehicle(ice_cream_van),
    "NormalCar3": vehicle(melon_truck),
    "NormalCar4": vehicle(camper),
    "NormalCar5": vehicle(double_decker),
    "NormalNPCCar1": vehicle(police_car),
    "NormalNPCCar2": vehicle(fire_engine),
    "NormalNPCCar3": vehicle(tractor),
    "NormalNPCCar4": vehicle(cement_mixer),
}
