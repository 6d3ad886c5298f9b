"""One picture of everything that is printed or lit from within: banners, bend signs, crowds and tower fronts."""
import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageChops

from forms import quads, window
from kit import WHITE, Material
from kit.mesh import POSITION, UV
from painting import font

SIGN = Material("Sign", shader="Unlit")
HALO = Material("Halo", shader="Additive")
SIZE = 1024
POSTERS = [
    ("TURBO", "#ff4a2b", "#ffe23d"),
    ("GO GO!", "#1f7dff", "#ffffff"),
    ("ROBO OIL", "#ffc61f", "#1b2a70"),
    ("ZOOM", "#8b3df0", "#7dfcff"),
]
NEONS = [("ARCADE", "#ff4fd0"), ("NOODLES", "#ffc233"), ("DISCO", "#3ff0ff"), ("HOTEL", "#7dff6a")]
FACADES = [
    ("#1c1f52", "#ffd98a", 6, 0.6),
    ("#141d4a", "#6fe6ff", 4, 0.86),
    ("#2a1650", "#ff8ad8", 7, 0.55),
    ("#10284e", "#cfe4ff", 2, 0.92),
]

# Name: left, top, width, height.
CELLS = {
    "banner": (0, 0, 768, 128),
    "arrow": (768, 0, 128, 128),
    "halo": (896, 0, 128, 128),
    "chequer": (0, 128, 1024, 96),
    "crowd": (0, 224, 512, 160),
    "shops": (512, 224, 512, 160),
    **{f"poster{i}": (256 * i, 384, 256, 112) for i in range(4)},
    **{f"neon{i}": (256 * i, 496, 256, 112) for i in range(4)},
    **{f"facade{i}": (256 * i, 608, 256, 416) for i in range(4)},
}


def panel(name, width, height, tint=WHITE):
    """A rectangle that shows one cell to -z."""
    left, top, cell_width, cell_height = CELLS[name]
    mesh = window(width, height, tint, SIGN)
    inside = mesh.corners[..., POSITION][..., :2] / (width, -height)
    return mesh.with_columns(
        UV, ((left + cell_width / 2, top + cell_height / 2) + inside * (cell_width - 5, cell_height - 5)) / SIZE
    )


def halo(width, height, tint):
    """A soft glow round a light."""
    return panel("halo", width, height, tint).using(HALO)


def halo_along(inner, outer, tint):
    """A soft glow between two paths, brightest half way."""
    left, top, width, height = CELLS["halo"]
    edges = [
        np.hstack([path, np.tile((u / SIZE, (top + height / 2) / SIZE), (len(path), 1))])
        for path, u in ((inner, left + 4), (outer, left + width - 4))
    ]
    return quads(np.array(edges)).paint(tint, HALO)


def blank(mesh):
    """Mapped on to a white square of the chequer, so that it keeps its own colours."""
    left, top, _, height = CELLS["chequer"]
    return mesh.with_columns(UV, np.array([left + height / 2, top + height / 6]) / SIZE)


def _lettering(pen, size, text, fill, outline=None):
    points = min(int(size[1] * 0.72), int(size[0] * 0.82 / font(100).getlength(text) * 100))
    pen.text(
        (size[0] / 2, size[1] / 2 + points * 0.34),
        text,
        fill,
        font(points),
        "ms",
        stroke_width=points // 14 if outline else 0,
        stroke_fill=outline,
    )


def _chequer(pen, size, square=None):
    square = square or size[1] // 3
    for i, j in np.ndindex(size[0] // square + 1, size[1] // square + 1):
        pen.rectangle(
            [i * square, j * square, (i + 1) * square, (j + 1) * square], "#f4f4f8" if (i + j) % 2 else "#23222f"
        )


def _banner(pen, size):
    _chequer(pen, size, size[1] // 4)
    pen.rounded_rectangle([size[1] * 0.75, 0, size[0] - size[1] * 0.75, size[1]], 30, "#1b3fc4", "#ffffff", 12)
    _lettering(pen, size, "BRAKKOVAR", "#ffe23d", "#10206a")


def _arrow(pen, size, back, front):
    pen.rectangle([0, 0, *size], back, "#ffffff", 14)
    pen.polygon(
        [
            (x * size[0], y * size[1])
            for x, y in ((0.2, 0.16), (0.52, 0.16), (0.84, 0.5), (0.52, 0.84), (0.2, 0.84), (0.52, 0.5))
        ],
        front,
    )


def _halo(pen, size):
    pen.rectangle([0, 0, *size], "#000000")
    reach = size[0] // 2 - 16
    for radius in range(reach, 0, -1):
        pen.ellipse(
            [size[0] / 2 - radius, size[1] / 2 - radius, size[0] / 2 + radius, size[1] / 2 + radius],
            (round(255 * (1 - radius / reach) ** 2),) * 3,
        )


def _crowd(pen, size):
    random, pitch = np.random.default_rng(4), size[1] // 3
    for row in range(3):
        pen.rectangle([0, row * pitch + (row > 0) * pitch * 0.3, size[0], size[1]], "#2c3a80" if row % 2 else "#38479a")
        for x in np.arange(28, size[0], 56) + random.uniform(-8, 8, len(range(28, size[0], 56))):
            y = row * pitch + random.uniform(4, 20)
            shirt, skin = random.choice(
                ["#f23b3b", "#ffd23d", "#3b9bff", "#ffffff", "#4ccf5a", "#ff7ac2"]
            ), random.choice(["#ffd2a6", "#e8a56e", "#b9784a"])
            for side in np.array([-1, 1])[random.random(2) < 0.45]:
                pen.line([x + side * 16, y + 50, x + side * 27, y + 8], skin, 9)
            pen.rounded_rectangle([x - 20, y + 36, x + 20, y + 100], 14, shirt)
            pen.ellipse([x - 17, y, x + 17, y + 38], skin)
            pen.chord(
                [x - 18, y - 2, x + 18, y + 30], 180, 360, random.choice(["#3a2416", "#e8b23a", "#1b1a26", shirt])
            )


def _shops(pen, size):
    pen.rectangle([0, 0, *size], "#1a1745")
    width, random = size[0] // 2, np.random.default_rng(2)
    for left, tint, glow in (0, NEONS[0][1], "#ffcf8a"), (width, NEONS[2][1], "#8f7cf0"):
        pen.rounded_rectangle([left + 36, 110, left + 330, 275], 10, glow)
        pen.rounded_rectangle([left + 365, 110, left + 470, 315], 10, glow)
        pen.line([left + 418, 110, left + 418, 315], "#1a1745", 6)
        for x in range(left + 60, left + 300, 66):
            pen.rounded_rectangle(
                [x, random.integers(170, 235), x + 44, 275], 16, random.choice(["#3a2470", "#c2407e", "#2a6fb8"])
            )
        for stripe in range(10):
            pen.rounded_rectangle(
                [left + 16 + stripe * 48, 50, left + 64 + stripe * 48, 125], 22, "#3b2c86" if stripe % 2 else tint
            )
        pen.rectangle([left + 16, 40, left + 496, 70], tint)


def _poster(pen, size, text, back, front):
    pen.rectangle([0, 0, *size], back, "#ffffff", 14)
    pen.polygon(
        [(14, size[1] - 14), (14, size[1] - 34), (size[0] - 14, size[1] - 56), (size[0] - 14, size[1] - 14)], front
    )
    _lettering(pen, (size[0], size[1] - 30), text, front)


def _neon(pen, size, text, tint):
    pen.rounded_rectangle([16, 16, size[0] - 16, size[1] - 16], 36, None, tint, 9)
    _lettering(pen, size, text, tint)


def _facade(pen, size, wall, light, columns, fill):
    random, rows = np.random.default_rng(columns), 14
    pen.rectangle([0, 0, *size], wall)
    width, height = (size[0] - 40) / columns, size[1] / rows
    for i, j in np.ndindex(columns, rows):
        x, y = 20 + (i + 0.5 - fill / 2) * width, (j + 0.25) * height
        shade = random.choice([0.14, 0.2, 0.55, 0.85, 1])
        pen.rectangle(
            [x, y, x + fill * width, y + height * 0.52],
            Image.blend(*(Image.new("RGB", (1, 1), c) for c in (wall, light)), shade).getpixel((0, 0)),
        )


def picture(style, is_night):
    """The city's cells are left empty by day."""
    painters = {
        "banner": (_banner,),
        "arrow": (_arrow, *style.arrows),
        "chequer": (_chequer,),
        "halo": (_halo,),
        "crowd": (_crowd,),
        **{f"poster{i}": (_poster, *poster) for i, poster in enumerate(POSTERS)},
    }
    if is_night:
        painters.update(
            {
                "shops": (_shops,),
                **{f"neon{i}": (_neon, *neon) for i, neon in enumerate(NEONS)},
                **{f"facade{i}": (_facade, *facade) for i, facade in enumerate(FACADES)},
            }
        )
    atlas = Image.new("RGB", (SIZE, SIZE), "#2a3160")
    for name, (painter, *arguments) in painters.items():
        left, top, width, height = CELLS[name]
        cell = Image.new("RGB", (2 * width, 2 * height), "#120e30")
        painter(ImageDraw.Draw(cell), cell.size, *arguments)
        if painter is _neon:
            cell = ImageChops.screen(cell, cell.filter(ImageFilter.GaussianBlur(14)))
        atlas.paste(cell.resize((width, height), Image.LANCZOS), (left, top))
    return atlas
