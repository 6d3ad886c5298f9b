"""The logo, the window icon and the full-screen pictures."""

import random

from draw import *
from motifs import scenery, weapons
from motifs.controls import gold_star
from motifs.objects import flag, helmet, trophy

sprites = SpriteSet("backdrops")

SCREEN = (1068, 600)  # covers 20:9 and 4:3


def racing_wheel():
    tread = solid(gear(0, 0, 45, 42, 16), IRON._replace(base="#59669e"), 3, 0)
    spokes = solid(star(0, 0, 30, 9.5, radius=2), SNOW, 1.5, 1)
    return (
        tread
        + solid(circle(0, 0, 34), YELLOW, 3)
        + inset(circle(0, 0, 24), IRON._replace(base=IRON.shade, shade=INK))
        + within(circle(0, 0, 24), spokes)
        + ball(0, 0, 6.5, RED, 1.2)
        + stroke(arc(29, -70, -20), WHITE, 3)
    )


def logo():
    def streak(y, length, tone):
        return solid(poly([(0, y - 8), (length, y - 8), (length - 14, y + 8), (0, y + 8)], 3), tone, 2.5, 1.2)

    flags = both_sides(at(110, -38, flag(), (1.35, 0.92), 6))
    crest = solid(poly(mirrored([(0, -74), (92, -50), (92, 44), (0, 86)]), 10), STEEL) + solid(
        poly(mirrored([(0, -66), (84, -44), (84, 39), (0, 77)]), 8), RED, 4
    )
    plate = solid(
        poly([(-232, -38), (246, -38), (232, 42), (-246, 42)], 12),
        BLUE._replace(base=BLUE.shade, shade=NAVY.base),
        4,
    )
    word = at(-97, 0, headline("BRAKK", 80, YELLOW), (1, 1.08)) + at(
        158, 0, headline("VAR", 80, YELLOW), (1, 1.08)
    )
    wheel = at(50, -1, outlined(racing_wheel(), 5, drop=4), 0.76)
    stars = "".join(
        at(x, y, outlined(gold_star(), 5), scale)
        for x, y, scale in ((-29, 55, 0.2), (29, 55, 0.2), (0, 59, 0.29))
    )
    art = (
        flags
        + both_sides(streak(49, 190, RED) + streak(63, 140, SNOW))
        + crest
        + at(0, -58, outlined(weapons.robot_head(), 4), 0.62)
        + plate
        + word
        + wheel
        + stars
    )
    return at(
        0, 0, outlined(outlined(art, 3), 2.4, WHITE, 0) + glint(-214, -27, 13) + glint(212, -24, 9), 0.97, -3
    )


def window_icon():
    face = box(0, 0, 118, 118, 24)
    track = at(0, 40, fill(box(0, 12, 180, 48), WHITE) + fill(checks(-90, -12, 15, 4, 12), INK), turn=-12)
    return (
        fill(box(0, 0, 126, 126, 28), INK)
        + solid(face, BLUE, 3, 0, rays(100, 12, WHITE, 0.6) + track)
        + at(-1, -3, outlined(helmet(), 3.5), 1.05, -8)
    )


def floor_quad(horizon, left, right, near, far):
    """A patch of floor in perspective. At depth 1 the floor is 200 below the horizon and x is at its true size."""
    return poly(
        [
            (x / depth, horizon + 200 / depth)
            for x, depth in ((left, far), (right, far), (right, near), (left, near))
        ]
    )


def tyre_stack(tones):
    def tyre(y, tone):
        return (
            solid(f"M-36 {y - 22}v16a36 11 0 0 0 72 0v-16Z", tone, 4, 1.2)
            + solid(oval(0, y - 22, 36, 11), tone, 1, 1.2)
            + fill(oval(0, y - 22, 19, 5), IRON.line)
        )

    return fill(oval(4, 0, 48, 13), INK, 0.35) + "".join(
        tyre(-19 * level, tone) for level, tone in enumerate(tones)
    )


def bunting(left, right, y, sag):
    def cord(share):
        return left + (right - left) * share, y + sag * 4 * share * (1 - share)

    pennants = "".join(
        solid(
            poly(
                [
                    cord((i + 0.1) / 9),
                    cord((i + 0.9) / 9),
                    (cord((i + 0.5) / 9)[0], cord((i + 0.5) / 9)[1] + 28),
                ],
                2,
            ),
            (RED, YELLOW, SNOW, CYAN)[i % 4],
            2,
            0,
        )
        for i in range(9)
    )
    return stroke(polyline([cord(i / 18) for i in range(19)]), BLUE.light, 1.5) + pennants


def showroom_wall(foot):
    wall = fill(box(0, 0, *SCREEN), radial("#3fb4ff", "#1c62d8", "#122a86", centre=(0.5, 0.42), reach=0.62))
    ribs = both_sides(
        "".join(
            fill(
                poly([(x, -300), (x + 46, -300), (x + 46, foot), (x, foot)]),
                fade((0, INK, 0.22), (1, INK, 0), towards=(1, 0)),
            )
            + stroke(f"M{x - 1} -300V{foot}", BLUE.light, 1.5, 0.25)
            for x in range(250, 540, 72)
        )
    )
    band = faint(0.13, fill(checks(-540, -118, 60, 3, 18), WHITE))
    portal = circle(0, -40, 205)
    light = fill(portal, radial("#e9fdff", "#7fdcff", "#2b96f5")) + at(0, -40, rays(250, 18, WHITE, 0.55))
    rim = (
        stroke(portal, NAVY.shade, 30)
        + stroke(portal, NAVY.light, 22)
        + scenery.neon(circle(0, -40, 192), CYAN.base, 4)
        + at(
            0,
            -40,
            around(36, glow(0, -207, 10, 10, YELLOW.light, 0.7) + fill(circle(0, -207, 3.4), "#fffbe0")),
        )
    )
    return wall + ribs + band + within(portal, light) + rim


def showroom_floor(foot):
    horizon, slab = foot - 110, box(0, (foot + 300) / 2, SCREEN[0], 300 - foot)
    depths = [200 / 110 - 0.15 * row for row in range(11)]
    tiles = "".join(
        floor_quad(horizon, 80 * column, 80 * column + 80, near, far)
        for row, (far, near) in enumerate(zip(depths, depths[1:]))
        for column in range(-13, 13)
        if (row + column) % 2
    )
    return (
        within(
            slab,
            fill(slab, fade("#2458c8", "#0f1f68"))
            + fill(tiles, BLUE.light, 0.13)
            + glow(0, 120, 470, 150, CYAN.base, 0.55),
        )
        + fill(box(0, foot - 5, SCREEN[0], 12), NAVY.shade)
        + scenery.neon(f"M-540 {foot + 1}H540", CYAN.base, 2)
    )


def stage(shadow=True):
    """A turntable whose top is centred on the origin."""

    def drum(y, rx, ry, height, tone):
        side = fill(
            f"M{-rx} {y}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}Z",
            fade(tone.shade, tone.light, tone.base, tone.shade, towards=(1, 0)),
        )
        return stroke(f"M{-rx} {y}v{height}a{rx} {ry} 0 0 0 {2 * rx} 0v{-height}", tone.line, 3) + side

    lamps = "".join(
        glow(x * 220, 11 + y * 56, 11, 9, WHITE, 0.7)
        + fill(oval(x * 220, 11 + y * 56, 4 * y + 0.6, 3.6), WHITE)
        for x, y in (polar(1, angle) for angle in range(108, 260, 12))
    )
    base = (
        drum(20, 246, 66, 12, IRON)
        + fill(oval(0, 20, 246, 66), NAVY.base)
        + scenery.neon(oval(0, 20, 238, 63), CYAN.base, 3)
    )
    top = (
        fill(oval(0, 0, 220, 56), GOLD.light)
        + fill(oval(0, 0, 212, 52.5), radial("#f4fbff", "#c3e2fb", "#7fb2ee"))
        + at(
            0,
            0,
            stroke(circle(0, 0, 186), BLUE.shade, 20, 0.3, (24.35, 24.35), "butt")
            + stroke(circle(0, 0, 160), WHITE, 4, 0.8),
            (1, 0.248),
        )
    )
    return (glow(0, 48, 320, 84, INK, 0.7) if shadow else "") + base + drum(0, 220, 56, 22, GOLD) + lamps + top


def showroom():
    foot = 26
    beam = fill(poly([(-12, 0), (12, 0), (95, 420), (-95, 420)]), fade((0, WHITE, 0.5), (1, WHITE, 0)))
    lamp = (
        solid(poly([(-11, -26), (11, -26), (18, 6), (-18, 6)], 5), IRON, 2)
        + glow(0, 8, 34, 22, WHITE)
        + fill(oval(0, 6, 16, 5), WHITE)
    )
    spot = at(300, -232, blurred(3, beam) + lamp, turn=32)
    truss = stroke(
        polyline([(x, -290 + 26 * (i % 2)) for i, x in enumerate(range(-546, 547, 26))]), STEEL.shade, 3.5
    ) + tube(
        "M-540 -290H540M-540 -262H540", STEEL._replace(base=STEEL.shade, light=STEEL.base, shade=IRON.base), 7
    )
    # The menu's buttons stand at the sides, so what is there keeps to the colours of the wall.
    pale = NAVY._replace(light=BLUE.base, base=NAVY.light, shade=NAVY.base)
    props = both_sides(
        at(440, 66, tyre_stack((NAVY, pale, NAVY, pale)), 0.8) + at(378, 76, tyre_stack((pale, NAVY)), 0.8)
    )
    dice = random.Random(3)
    dust = "".join(
        faint(
            dice.uniform(0.3, 0.8), glint(dice.uniform(-330, 330), dice.uniform(-220, 30), dice.uniform(2, 6))
        )
        for _ in range(26)
    )
    vignette = fill(box(0, 0, *SCREEN), radial((0.5, INK, 0), (1, INK, 0.55), reach=0.72))
    return (
        showroom_wall(foot)
        + showroom_floor(foot)
        + props
        + both_sides(bunting(215, 545, -218, 34))
        + truss
        + at(0, 95, stage())
        + both_sides(spot)
        + dust
        + vignette
    )


def open_road(horizon):
    def strip(left, right, rows):
        return "".join(floor_quad(horizon, left, right, 0.6 + 0.3 * row, 0.9 + 0.3 * row) for row in rows)

    def whole(half_width):
        return floor_quad(horizon, -half_width, half_width, 0.6, 200)

    return (
        fill(strip(-40000, 40000, range(0, 40, 2)), GREEN.shade, 0.16)
        + fill(whole(440), "#ffe5a3")
        + fill(whole(378), WHITE)
        + both_sides(fill(strip(338, 378, range(0, 80, 2)), RED.base))
        + fill(whole(340), fade("#8a92c4", "#4d5788", "#394170"))
        + both_sides(fill(strip(106, 118, range(1, 60, 2)), WHITE, 0.9))
    )


def kart_from_behind(paint, trim):
    """At full boost, its tyres on y = 0."""
    tyre = solid(
        box(56, -25, 36, 52, 12),
        IRON,
        5,
        marks=stroke("".join(f"M42 {y}l14 -5l14 5" for y in (-36, -24, -12)), IRON.line, 2.4),
    )
    front_tyre = solid(box(44, -50, 20, 30, 7), IRON, 3)
    driver = (
        solid(box(0, -72, 48, 30, 13), trim)
        + ball(0, -104, 23, paint, marks=fill(box(0, -104, 9, 50), trim.base))
        + solid(box(0, -62, 36, 30, 9), IRON)
    )
    body = solid(
        poly(mirrored([(0, -58), (30, -58), (45, -36), (42, -10), (0, -10)]), 9),
        paint,
        4,
        marks=fill(box(0, -40, 14, 70), trim.base),
    )
    wing = (
        both_sides(tube("M22 -50L27 -66", IRON, 5))
        + solid(box(0, -69, 116, 13, 4), paint, 3, marks=fill(box(0, -69, 14, 20), trim.base))
        + both_sides(solid(box(59, -71, 8, 27, 3), trim, 2))
    )
    lamp = solid(box(28, -42, 15, 7, 3), YELLOW, 1, 1)
    pipe = solid(circle(19, -19, 11), STEEL, 2)
    fire = (
        glow(21, -12, 27, 27, ORANGE.base, 0.9)
        + at(19, -19, weapons.jet_flame(0, 0, 1.05), turn=-14)
        + fill(circle(19, -19, 7.5), radial(WHITE, YELLOW.light))
    )
    kart = both_sides(front_tyre) + driver + both_sides(tyre) + body + wing + both_sides(lamp + pipe)
    return fill(oval(0, 0, 92, 13), INK, 0.4) + outlined(kart, 2, drop=0) + both_sides(fire)


def loading_page():
    horizon = 62
    sky = (
        fill(box(0, -110, SCREEN[0], 380), fade("#1668e0", "#3fb0fa", "#b5efff", "#fff3c4"))
        + at(0, horizon, rays(640, 20, WHITE, 0.42))
        + glow(0, horizon, 300, 190, "#fffbe0")
    )
    clouds = "".join(
        at(x, y, scenery.cloud(0.95), scale)
        for x, y, scale in (
            (-400, -170, 1.5),
            (380, -190, 1.3),
            (-230, -50, 0.8),
            (270, -70, 0.95),
            (-90, -250, 0.8),
        )
    )
    far = (
        scenery.skyline(-130, 120, 5, "#8fb4ee", 78)
        + "".join(
            at(x, 0, scenery.peak(tone_of(colour)), scale)
            for x, colour, scale in ((470, "#93b1f0", 1.6), (190, "#a5bdf2", 0.8), (320, "#7391dc", 1.15))
        )
        + "".join(
            at(x, 0, scenery.mesa(tone_of(colour), 0), scale)
            for x, colour, scale in ((-190, "#f0a17c", 0.8), (-470, "#ec8f62", 1.7), (-320, "#e57a48", 1.15))
        )
    )
    meadow = fill(
        box(0, (horizon + 300) / 2, SCREEN[0], 300 - horizon), fade("#c6ec6e", "#6cc93a", "#3ea52e")
    )

    def roadside(x, art, scale, depths):
        return "".join(
            at(x / depth, horizon + 200 / depth, fill(oval(0, 0, 26, 5), INK, 0.2) + art, scale / depth)
            for depth in depths
        )

    verge = (
        roadside(1500, scenery.tree(tone_of("#ff9426")), 3.2, (9, 4.2))
        + roadside(-1500, scenery.cactus(), 3.2, (8, 4.6))
        + both_sides(
            roadside(620, scenery.bush(), 2.6, (8, 4.6, 2.8)) + roadside(560, scenery.palm(), 3.1, (1.45,))
        )
    )
    pack = "".join(
        at(x, y, kart_from_behind(*tones), scale, turn)
        for x, y, tones, scale, turn in (
            (-112, 160, (GREEN, ORANGE), 0.62, 3),
            (118, 163, (PURPLE, PINK), 0.64, -3),
            (0, 186, (RED, SNOW), 0.98, -2),
        )
    )
    return sky + clouds + at(0, horizon + 2, far) + meadow + open_road(horizon) + verge + pack


def dialog_backdrop():
    emblems = (trophy(), weapons.boosters(), flag(), gold_star(), helmet(), racing_wheel())
    pattern = "".join(
        at(112 * column + 56 * (row % 2), 92 * row, emblems[(column + 2 * row) % len(emblems)], 0.5)
        for row in range(-4, 5)
        for column in range(-5, 5)
    )
    corner = at(
        330,
        215,
        fill(checks(-260, -30, 20, 6, 26), WHITE, 0.3) + fill(box(0, -40, 600, 8), WHITE, 0.6),
        turn=-28,
    )
    return (
        fill(box(0, 0, 800, 480), radial("#40d0ff", "#2488ff", "#2c48ff", reach=0.7))
        + rays(520, 16, CYAN.light, 0.25)
        + faint(0.14, at(0, 0, pattern, turn=-12))
        + around(2, corner)
    )


sprites.add("logo", (520, 190), logo(), encoding="indexed")
sprites.add("window_icon", (128, 128), window_icon(), path="Icon.png")
sprites.add("podium", (420, 150), at(0, -16, stage(shadow=False), 0.82), density=1.5)
sprites.add("bg_showroom", SCREEN, showroom(), density=1.5, encoding="jpg")
sprites.add("bg_loading", SCREEN, loading_page(), density=1.5, encoding="jpg")
sprites.add("bg_backdrop", (800, 480), dialog_backdrop(), density=1.5, encoding="jpg")
