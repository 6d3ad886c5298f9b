"""The parts bin that karts and robots are put together from."""

import numpy as np
from kit import *
from kit.mesh import COLOUR
from kit.occlusion import ray_target
from mathutils import Vector

RUBBER = colour("#343547")
FLAME = colour("#ff7a0f")
BRAKE_LIGHT = colour("#ff1f1f")
GLASS = colour("#8fe6ff")
TYRE = Material("Tyre", roughness=0.5)
SHADOW = Material("Shadow", shader="Unlit", alpha="BLEND")

# Half of a body's cross-section, from the keel to the edge of the centre stripe, and the strips between its points.
ROUND = ((0.7, 0), (1, 0.26), (1, 0.56), (0.84, 0.84), (0.52, 0.97), (0.22, 1))
SQUARE = ((0.85, 0), (1, 0.2), (1, 0.66), (0.92, 0.9), (0.72, 1), (0.26, 1))
SILL, FLANK, SHOULDER, EDGE, DECK, STRIPE = range(6)


def shell(stations, tint, strips=None, shape=ROUND, ends=None):
    """Bodywork through (z, width, bottom, top) stations. `strips` recolours strips; `ends` colours the two caps."""
    half = np.array(shape)
    outline = np.concatenate([half, half[::-1] * (-1, 1)])
    rings = [section(outline * (width / 2, top - bottom), z, bottom) for z, width, bottom, top in stations]

    def colour_of(band, side):
        if band in (-1, len(rings) - 1):
            return tint if ends is None else ends
        return CHARCOAL if side == 11 else (strips or {}).get(min(side, 10 - side), tint)

    return loft(rings, smooth=56, tint=colour_of)


def armour(stations, tints, corner=0.24):
    """An upright block with cut corners through (y, width, depth[, z]) stations; one tint, or one for each band."""
    rings = []
    for y, width, depth, *forward in stations:
        x, z, cut = width / 2, depth / 2, min(width, depth) * corner
        side = [(x - cut, -z), (x, cut - z), (x, z - cut), (x - cut, z)]
        rings.append([(u, y, v + sum(forward)) for u, v in side + [(-u, v) for u, v in side[::-1]]])
    tints = tints if isinstance(tints, list) else [tints] * (len(rings) - 1)
    return loft(rings, smooth=52, tint=lambda band, side: tints[min(max(band, 0), len(tints) - 1)])


def fin(outline, thickness, tint, bevel=0.0):
    """An upright plate along the kart, from a (z, y) outline."""
    return prism(outline, thickness, bevel).turn(y=-90).paint(tint)


def plate(outline, thickness, tint, bevel=0.0):
    """A level plate from an (x, z) outline."""
    return prism(outline, thickness, bevel).turn(x=90).paint(tint)


def symmetric(half):
    """A whole outline from its right half."""
    return [*half, *[(-x, y) for x, y in half[::-1] if x]]


def rod(start, end, radius, tint, sides=5):
    return tube([start, end], radius, sides, caps=False, smooth=95).paint(tint)


def spike(path, radius, tint, sides=5):
    """A horn or a lock of hair: it swells a little, then tapers to a point."""
    shares = np.linspace(0, 1, len(path))
    return tube(path, radius * (1 - shares**2.2), sides, caps=False, smooth=95).paint(tint)


def glow(outline, tint):
    """A lit panel facing +z, brightest in the middle."""
    outline = np.array(outline, float)
    middle, core = outline.mean(0), np.minimum(tint * (1.5, 2.4, 1.5, 1) + (0.2, 0.16, 0.08, 0), 1)
    return fan(outline).paint(lambda p: core if np.allclose(p[:2], middle) else tint, UNLIT)


def fan(outline):
    """A flat polygon facing +z with a vertex in its middle."""
    outline = np.array(outline, float)
    outline = outline if np.cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]
    count = len(outline)
    return polyhedron(section([*outline, outline.mean(0)]), [(i, (i + 1) % count, count) for i in range(count)])


def flat(outline, tint):
    """A flat polygon facing +z, whichever way its outline runs."""
    outline = np.array(outline, float)
    return polygon(outline if np.cross(outline, np.roll(outline, -1, 0)).sum() > 0 else outline[::-1]).paint(tint)


def decal(surface, picture, direction=DOWN, lift=0.025):
    """Presses a flat picture onto a surface along `direction`."""
    target, direction = ray_target(surface), Vector(direction).normalized()

    def land(point):
        hit = target.ray_cast(Vector(point) - direction * 20, direction)
        spot, normal = hit[:2] if hit[0] else target.find_nearest(Vector(point))[:2]
        return spot + normal * lift

    return picture.warp(land, smooth=80)


def on_deck(picture):
    """Lays a picture face up, to be read from in front of the kart."""
    return picture.turn(x=-90)


def lamp(radius, tint, housing=SILVER, depth=0.2, sides=8):
    """A round lamp whose lens is at the origin and shines along +z."""
    bowl = lathe([(radius * 0.7, -depth), (radius * 1.25, 0), (radius, 0.05)], sides, smooth=70).paint(housing)
    back = lathe([(0, -depth * 1.3), (radius * 0.7, -depth)], sides).paint(housing)
    return (bowl + back).aim(FORWARD) + glow(oval(2.1 * radius, 2.1 * radius, sides, phase=0.5), tint).move(z=0.04)


def nozzle(radius, length, tint=SILVER, fire=FLAME, sides=10, collar=None):
    """An exhaust along y, its mouth at the origin and opening upwards, with a fire inside."""
    profile = [(radius * 0.7, -length), (radius, -radius * 0.55), (radius, 0), (radius * 0.8, 0),
               (radius * 0.68, -radius * 0.3)]
    wall = lathe(profile, sides, smooth=60, tints=[tint if collar is None else collar, tint, tint, BLACK])
    return wall + on_deck(glow(oval(1.45 * radius, 1.45 * radius, sides), fire)).move(y=-radius * 0.28)


_DIGITS = {
    1: [(-0.22, 0.24), (0.06, 0.42), (0.06, -0.5)],
    2: [(-0.26, 0.22), (-0.12, 0.4), (0.14, 0.4), (0.24, 0.14), (-0.2, -0.38), (0.34, -0.38)],
    3: [(-0.28, 0.38), (0.2, 0.38), (-0.02, 0.06), (0.24, -0.1), (0.16, -0.38), (-0.3, -0.36)],
    4: [(0.14, -0.5), (0.14, 0.4), (-0.28, -0.16), (0.38, -0.16)],
    5: [(0.28, 0.38), (-0.18, 0.38), (-0.2, 0.06), (0.16, 0.04), (0.25, -0.2), (0.1, -0.4), (-0.3, -0.36)], }


def digit(number, height, tint):
    """A race number, read from +z."""
    return stroke(np.array(_DIGITS[number]) * (-height, height), 0.22 * height).paint(tint)


def stroke(path, width):
    """A flat line facing +z; `width` is one number or one for each point."""
    path = np.array(path, float)
    normals = unit(np.diff(path, axis=0))[:, ::-1] * (-1, 1)
    before, after = np.concatenate([normals[:1], normals]), np.concatenate([normals, normals[-1:]])
    offsets = (before + after) / np.maximum(1 + (before * after).sum(1, keepdims=True), 0.6)
    offsets *= np.reshape(width, (-1, 1)) / 2
    return grid([section(path + offsets), section(path - offsets)])


def number_plate(number, tint, ink=BLACK, width=0.62):
    """Faces backwards."""
    board = prism(oval(width, 0.48, 8, 6, 0.5), 0.08).paint(tint)
    return (board + digit(number, 0.34, ink).move(z=0.055)).turn(y=180)


def wheel(radius, width, rim, hub, wall=RUBBER, spokes=5, rim_size=0.6, knobs=0.0, sides=14):
    """A right-hand wheel round the x axis. `knobs` is the depth of an off-road tread."""
    edge, inner, round_off = width / 2, radius * rim_size, min(width * 0.24, radius * 0.2)
    profile = [(0, -edge), (radius - round_off, -edge), (radius, round_off - edge), (radius, edge - round_off),
               (radius - round_off, edge), (inner, edge + 0.02), (inner * 0.8, edge - 0.07), (0, edge - 0.07)]
    tyre = lathe(profile, sides, smooth=58, tints=[RUBBER, RUBBER, RUBBER, RUBBER, wall, rim, BLACK])
    if knobs:
        lug = box(knobs * 2.4, width * 0.52, radius * 0.36, taper=(1, 0.8)).without(lambda c: c[0] < -knobs)
        lugs = lug.move(radius - knobs * 0.6, width * 0.26).around(sides // 2).paint(shade(RUBBER, 2.6))
        tyre += lugs + lugs.scale(1, -1, 1).turn(y=360 / sides)
    outline = star(inner * 1.05, inner * 0.42, spokes)
    centre = on_deck(fan(outline)).warp(lambda p: p + UP * (0.16 if np.allclose(p, 0, atol=1e-6) else 0), smooth=0)
    return (tyre + centre.move(y=edge - 0.06).paint(hub)).aim(RIGHT).using(TYRE)


def engine_block(width, length, tint):
    """A ribbed engine standing on y = 0, with a coloured cam cover on either side."""
    block = armour([(0, width, length), (0.26, width * 0.9, length * 0.92)], SLATE)
    ribs = join(box(width * 0.5, 0.14, 0.09).move(0, 0.32, z * length) for z in (-0.28, 0, 0.28)).paint(SILVER)
    cover = armour([(-length * 0.48, 0.3, 0.3), (length * 0.48, 0.3, 0.3)], tint).turn(90, 0, 0).turn(z=-25)
    return block + ribs + cover.move(width * 0.4, 0.27).mirrored()


def cockpit(width, length, trim, seat):
    """A padded opening lying on y = 0, with the back of the seat rising from it."""
    outline = oval(width, length, 10, 2.8, 0.5)
    rings = [[(x * size, y, z * size) for x, z in outline] for size, y in ((1.16, -0.22), (1.08, 0.08), (0.9, 0.06))]
    rim = loft(rings, caps=False, smooth=80).paint(trim)
    floor = on_deck(flat(outline * 0.92, BLACK)).move(y=0.05)
    back = armour([(0, width * 0.74, 0.26), (0.34, width * 0.7, 0.26), (0.46, width * 0.5, 0.14)], seat)
    return rim + floor + back.turn(x=-12).move(z=0.1 - length / 2)


def steering_wheel(radius, tint):
    """Centred on the origin, tilted towards a driver at -z."""
    column = lathe([(0.05, -0.6), (0.11, 0), (0, 0.04)], 5).paint(tint)
    bar = on_deck(stroke([(-radius, 0), (radius, 0)], 0.09)).paint(SILVER)
    return (torus(radius, 0.06, 8, 3).paint(BLACK) + column + bar).aim((0, 0.55, -1))


def windscreen(width, height, tint=GLASS):
    """A low curved screen standing on y = 0 and leaning back."""
    angles = np.linspace(-1.2, 1.2, 6)
    foot = [(np.sin(a) * width / 2, 0, (np.cos(a) - 1) * width / 3) for a in angles]
    top = [(x * 0.88, height * (1 - 0.6 * (2 * x / width)**2), z - height * 0.8) for x, _, z in foot]
    glass = grid([top, foot]).paint(lambda p: mix(shade(tint, 0.55), mix(tint, WHITE, 0.4), p[1] / height))
    return glass + glass.inside_out().inflate(0.02)


def soft_shadow(width, length, darkness):
    """A blot on the ground that fades out towards its edge."""
    outline = oval(width, length, 12, 3, 0.5)
    core, edge = ([(x * size, 0.04, z * size) for x, z in outline] for size in (0.62, 1))
    blot = grid([edge + edge[:1], core + core[:1]]) + polygon(core[::-1])
    return blot.paint(lambda p: colour("#0b0a20", darkness if tuple(p) in core else 0), SHADOW)


def glossy(mesh):
    """Turns every matte surface into paintwork."""
    return mesh.subset(mesh.materials == MATTE).using(PAINT) + mesh.subset(mesh.materials != MATTE)


def shining(mesh, tint):
    """Makes the polygons of one colour give light of their own."""
    chosen = np.isclose(mesh.corners[:, 0, COLOUR], tint).all(1)
    return mesh.subset(~chosen) + mesh.subset(chosen).using(UNLIT)


def middle(mesh):
    return (mesh.points.min(0) + mesh.points.max(0)) / 2
