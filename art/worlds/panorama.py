"""The painted sky: a band around the horizon, with clouds, stars and the far skyline."""
import numpy as np
from PIL import Image, ImageDraw
from scipy.ndimage import gaussian_filter

from painting import blend, noise, ramp, rgb, step, to_image

WIDTH, HEIGHT = 4096, 384
LOWEST, HIGHEST = -2, 32  # degrees above the horizon


class Panorama:
    """Painted from far to near. Places and sizes are in degrees: bearing from +z towards +x, and elevation."""

    def __init__(self, seed, horizon, *gradient):
        self.random = np.random.default_rng(seed)
        self.horizon = horizon
        self.bearing, self.elevation = np.meshgrid(
            (np.arange(WIDTH) + 0.5) * 360 / WIDTH, np.linspace(HIGHEST, LOWEST, HEIGHT)
        )
        self.colours = ramp(self.elevation, (0.3, horizon), *gradient)

    def image(self):
        return to_image(blend(self.colours, self.horizon, step(0.7, -0.4, self.elevation)))

    def _across(self, bearing):
        return (self.bearing - bearing + 180) % 360 - 180

    def _noise(self, repeats, seed, stretch=1.0, octaves=2):
        """Noise that meets itself around the horizon."""
        angle = np.radians(self.bearing)
        return noise(np.cos(angle) * repeats + self.elevation * stretch, np.sin(angle) * repeats, 1, seed, octaves)

    def _cover(self, colour, amount):
        self.colours = blend(self.colours, colour, amount)

    def disc(self, bearing, elevation, radius, colour, halo):
        """The sun or the moon."""
        distance = np.hypot(self._across(bearing), self.elevation - elevation)
        self._cover(halo, 0.85 * np.exp(-distance / (radius * 3.2)) * step(HIGHEST, HIGHEST - 8, self.elevation))
        self._cover(colour, step(radius + 0.12, radius - 0.12, distance))

    def stars(self, count):
        field = np.zeros((HEIGHT, WIDTH))
        field[self.random.integers(8, HEIGHT, count), self.random.integers(0, WIDTH, count)] = (
            self.random.random(count) ** 3
        )
        self._cover("#ffffff", np.clip(gaussian_filter(field, 0.65) * 6, 0, 1) * step(4, 13, self.elevation))

    def streaks(self, colour, strength):
        """Thin, high cloud."""
        band = step(3, 9, self.elevation) * step(HIGHEST - 2, 18, self.elevation)
        self._cover(colour, strength * band * step(0.15, 1.1, self._noise(2.5, 5, 0.55, 4)))

    def aurora(self, low_colour, high_colour):
        for seed, base in ((3, 10), (8, 14)):
            above = self.elevation - base - 3.5 * self._noise(2.6, seed, 0)
            curtain = step(-0.7, 0.5, above) * step(9, 0, above) * (0.75 + 0.22 * self._noise(50, seed, 0.03))
            self._cover(
                blend(low_colour, high_colour, step(1, 7, above)),
                0.7 * curtain * step(-0.6, 0.5, self._noise(1.3, seed + 1, 0)),
            )

    def clouds(self, count, elevations, sizes, lit, shaded, opacity=1.0):
        """Heaps of round puffs on flat bases."""
        for index in range(count):
            size, base = self.random.uniform(*sizes), self.random.uniform(*elevations)
            across = self._across((index + self.random.uniform(0, 0.8)) * 360 / count)
            columns = np.abs(across[0]) < size * 1.6
            x, y = across[:, columns] / size, (self.elevation[:, columns] - base) / size
            patch = self.colours[:, columns]
            cloud, cover = patch.copy(), np.zeros_like(x)
            for row, puffs in ((0.36, 4), (0.2, 8), (0.05, 10)):
                for place in self.random.permutation(np.linspace(-1, 1, puffs)) * (1.08 - row * 1.9):
                    radius = self.random.uniform(0.2, 0.33) * (1 - 0.55 * abs(place))
                    dx, dy = (x - place) / radius / 1.2, (y - row * self.random.uniform(0.6, 1.1)) / radius
                    inside = step(1, 1 - 0.13 / (radius * size), np.hypot(dx, dy))
                    light = step(-0.15, 0.75, 0.28 * dy - 0.12 * dx + y * 1.25 + 0.2)
                    cloud, cover = blend(cloud, blend(shaded, lit, light), inside), np.maximum(cover, inside)
            self.colours[:, columns] = blend(patch, cloud, cover * step(-0.06, 0.0, y) * opacity)

    def hills(self, height, repeats, colour, seed):
        crest = height * (0.6 + 0.35 * self._noise(repeats, seed, 0))
        self._cover(
            blend(self.horizon, colour, step(-0.3, 0.9, self.elevation / height)),
            step(0.06, -0.06, self.elevation - crest),
        )

    def _skyline(self, polygons, haze):
        """Lays (colour, outline) polygons over the sky, fading into the horizon below `haze` degrees."""
        fine = 2
        layer = Image.new("RGBA", (WIDTH * fine, HEIGHT * fine))
        pen = ImageDraw.Draw(layer)
        for colour, outline in polygons:
            for turn in (-360, 0, 360):
                pen.polygon(
                    [
                        ((x + turn) / 360 * layer.width, (HIGHEST - y) / (HIGHEST - LOWEST) * layer.height)
                        for x, y in outline
                    ],
                    tuple((rgb(colour) * 255).astype(int)),
                )
        pixels = np.array(layer.resize((WIDTH, HEIGHT), Image.BOX)) / 255
        self._cover(blend(self.horizon, pixels[..., :3], step(-haze * 0.35, haze, self.elevation)), pixels[..., 3])

    def _spread(self, count):
        return self.random.permutation((np.arange(count) + self.random.uniform(0, 0.9, count)) * 360 / count)

    def peaks(self, count, heights, spread, lit, shaded, caps=None):
        """Mountains with a lit and a shaded face, and snow in the (lit, shaded) colours of `caps`."""
        polygons = []
        fall = np.linspace(0, 1, 9)
        for bearing in self._spread(count):
            height = self.random.uniform(*heights)
            left, ridge, right = (
                np.column_stack(
                    [
                        bearing + height * (lean * fall**1.2 + self.random.normal(0, 0.07, 9) * (fall > 0)),
                        height * (1 - fall * 1.1),
                    ]
                )
                for lean in (-spread, 0.3, spread)
            )
            for face, (edge, colour) in enumerate(((left, lit), (right, shaded))):
                polygons.append((colour, [*edge, *ridge[::-1]]))
                if caps:
                    hem = np.linspace(edge[4], ridge[4], 7)[1:-1] + np.outer(
                        [1, -0.5, 1.2, -0.7, 0.8], (0, height * 0.1)
                    )
                    polygons.append((caps[face], [*edge[:5], *hem, *ridge[4::-1]]))
        self._skyline(polygons, heights[0] * 0.8)

    def buttes(self, count, heights, lit, shaded):
        polygons = []
        for bearing in self._spread(count):
            height, half = self.random.uniform(*heights), self.random.choice([0.5, 1, 2.2, 4.5])
            flank = np.column_stack([(0, 0.15, 0.2, 0.5, 0.6, 2, 5), (1, 0.95, 0.72, 0.69, 0.42, 0.2, -0.1)])
            flank[:, 1] *= height
            left, right = flank * (-1, 1) + (bearing - half, 0), flank + (bearing + half, 0)
            polygons += [
                (lit, [*left, *right[::-1]]),
                (shaded, [*(flank * (0.3, 1) + (bearing + half * 0.35, 0)), *right[::-1]]),
            ]
        self._skyline(polygons, heights[0])

    def towers(self, count, heights, colour, lights):
        def block(x, y, width, height):
            return [(x, y), (x + width, y), (x + width, y + height), (x, y + height)]

        polygons = []
        for bearing in self._spread(count):
            height, width = np.interp(self.random.random() ** 2, (0, 1), heights), self.random.uniform(1.3, 2.8)
            polygons += [
                (colour, block(bearing, -2, width, height + 2)),
                (colour, block(bearing + width / 4, height, width / 2, 0.5)),
            ]
            if self.random.random() < 0.3:
                polygons.append((colour, block(bearing + width / 2, height, 0.08, 2)))
            light = blend(colour, self.random.choice(lights), 0.75)
            polygons += [
                (light, block(bearing + x, y, 0.14, 0.14))
                for x in np.arange(0.2, width - 0.25, 0.36)
                for y in np.arange(0.5, height - 0.3, 0.42)
                if self.random.random() < 0.4
            ]
        self._skyline(polygons, heights[0])
