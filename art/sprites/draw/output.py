"""Sprite sets, and their rendering to files."""

import io
import json
import subprocess
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path

from PIL import Image

from .paint import outlined

ASSETS = Path(__file__).resolve().parents[3] / "assets"
DEFAULT_DENSITY = 2
SUPERSAMPLING = 2
ICON_BOX = 104  # room for the outline around a motif


@dataclass
class Sprite:
    name: str
    size: tuple
    art: str
    border: tuple = None  # nine-slice border in units: left, bottom, right, top
    density: float = DEFAULT_DENSITY
    view: tuple = None  # the width and height that the art is drawn for, when not `size`
    encoding: str = "png"  # "png", "indexed" (a smaller PNG; it dithers, so never for stretched art) or "jpg"
    path: str = None  # under assets/, for the odd picture that lives outside its set's folder


class SpriteSet:
    """The sprites of one folder of assets/Sprites/, and any data files that go with them."""

    def __init__(self, name):
        self.name = name
        self.sprites = []
        self.data_files = {}

    def add(self, name, size, art, **options):
        """Adds art drawn in layout units about the origin. The options are the fields of Sprite."""
        self.sprites.append(Sprite(name, size, art, **options))

    def icon(self, name, art, size=64, density=2.5):
        """Adds art that reaches 45 from the origin at most, as an outlined square icon."""
        self.add(
            name, (size, size), outlined(art), view=(ICON_BOX, ICON_BOX), density=density, encoding="indexed"
        )


def render(sprite):
    width, height = sprite.view or sprite.size
    pixels = [round(side * sprite.density) for side in sprite.size]
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{-width / 2} {-height / 2} {width} {height}" '
        f'width="{pixels[0] * SUPERSAMPLING}" height="{pixels[1] * SUPERSAMPLING}" preserveAspectRatio="none">'
        f"{sprite.art}</svg>"
    )
    png = subprocess.run(["rsvg-convert"], input=svg.encode(), stdout=subprocess.PIPE, check=True).stdout
    return Image.open(io.BytesIO(png)).convert("RGBA").resize(pixels, Image.HAMMING)


def write(sprite, folder):
    image = render(sprite)
    if sprite.encoding == "jpg":
        image.convert("RGB").save(folder / f"{sprite.name}.jpg", quality=88, subsampling=0, optimize=True)
        return
    path = ASSETS / sprite.path if sprite.path else folder / f"{sprite.name}.png"
    image.save(path, optimize=True)
    if sprite.encoding == "indexed":
        subprocess.run(["pngquant", "--force", "--strip", "--speed=1", "--output", path, path], check=True)


def _metadata(sprite):
    entry = {"border": list(sprite.border)} if sprite.border else {}
    if sprite.density != DEFAULT_DENSITY:
        entry["density"] = sprite.density
    return entry


def _write_table(path, table):
    """JSON with one key to a line."""
    lines = ",\n".join(f"  {json.dumps(key)}: {json.dumps(value)}" for key, value in table.items())
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text("{\n" + lines + "\n}\n")


def bake(sprite_set, only=None):
    """Writes the set's files; with `only`, just the sprites of those names."""
    chosen = [sprite for sprite in sprite_set.sprites if only is None or sprite.name in only]
    if not chosen:
        return
    folder = ASSETS / "Sprites" / sprite_set.name
    folder.mkdir(parents=True, exist_ok=True)
    with ThreadPoolExecutor(3) as pool:
        list(pool.map(lambda sprite: write(sprite, folder), chosen))
    metadata = {sprite.name: _metadata(sprite) for sprite in sprite_set.sprites if _metadata(sprite)}
    if metadata:
        _write_table(folder / "sprites.json", metadata)
    for path, table in sprite_set.data_files.items():
        _write_table(ASSETS / path, table)
    print(f"{sprite_set.name}: {len(chosen)} sprites")
