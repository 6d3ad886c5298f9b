"""How a surface is drawn. Colour lives in the vertices, so a model needs few materials: each costs a draw call."""

from dataclasses import dataclass
from typing import Optional


@dataclass(frozen=True)
class Material:
    name: str
    shader: str = "Lit"  # or "Unlit", "Additive", "Sky"
    roughness: float = 0.9  # low values get a highlight and a rim light
    alpha: str = "OPAQUE"  # or "MASK", "BLEND"
    double_sided: bool = False
    fog: bool = True
    texture: Optional[str] = None  # path of a PNG or JPEG, embedded on export; it repeats, and v runs down the picture
    prelit: bool = False  # its light is in its colours: stored compactly, without normals


MATTE = Material("Matte")
PAINT = Material("Paint", roughness=0.25)
UNLIT = Material("Unlit", shader="Unlit")
ADDITIVE = Material("Additive", shader="Additive", alpha="BLEND", double_sided=True)
SKY = Material("Sky", shader="Sky", fog=False)
