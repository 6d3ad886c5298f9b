"""Pictures of models. Light is worked out in the shader as the game does it, so a few samples leave no noise."""

import tempfile
from dataclasses import dataclass
from pathlib import Path
from typing import Optional

import bpy
import numpy as np
from mathutils import Matrix, Vector
from PIL import Image

from .mesh import COLOUR, NORMAL, UV, Mesh
from .scene import flatten
from .space import FORWARD, rotation, unit, vec

TO_BLENDER = np.array([[-1, 0, 0], [0, 0, -1], [0, 1, 0]], float)
SUN, SKY_LIGHT, GROUND_LIGHT = (0.72, 0.67, 0.58), (0.52, 0.56, 0.66), (0.36, 0.31, 0.33)
SUN_FROM_CAMERA = unit(vec(-0.5, 0.75, -0.6))


@dataclass
class View:
    """A camera that looks along (`pitch`, `yaw`) at `target`: yaw 0 sees a model's back, 180 its face.

    Without a target and a distance, it frames the whole model.
    """

    yaw: float = 215
    pitch: float = 15
    target: Optional[tuple] = None
    distance: Optional[float] = None
    fov: float = 28  # vertical


TURNAROUND = (View(215), View(180, 5), View(90, 5), View(35, 20), View(0, 25))


def preview(path, model, views=TURNAROUND, size=(400, 320), background="#7f9cc4"):
    """A quick sheet of one model (a mesh or a list of nodes) from several views, side by side."""
    sheet = Image.new("RGB", (size[0] * len(views), size[1]), background)
    for number, view in enumerate(views):
        with tempfile.NamedTemporaryFile(suffix=".png") as file:
            render(file.name, model, view, size)
            shot = Image.open(file.name)
            sheet.paste(shot, (number * size[0], 0), shot)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    sheet.save(path)


def render(path, model, view=View(), size=(512, 512), samples=4, contact_shadows=0.0):
    """Writes a PNG with a transparent background. `contact_shadows` is their reach; they want 32 samples or more."""
    mesh = model if isinstance(model, Mesh) else flatten(model)
    for collection in bpy.data.objects, bpy.data.meshes, bpy.data.materials, bpy.data.cameras:
        bpy.data.batch_remove(list(collection))
    scene = bpy.context.scene
    sun = TO_BLENDER @ np.array(rotation(y=view.yaw) @ Vector(SUN_FROM_CAMERA))
    scene.collection.objects.link(_object(mesh, lambda material: _shader(material, sun, contact_shadows)))
    scene.camera = _camera(view, mesh.points, size[0] / size[1])
    scene.collection.objects.link(scene.camera)

    scene.render.engine = "CYCLES"
    scene.cycles.samples, scene.cycles.use_denoising, scene.cycles.use_adaptive_sampling = samples, False, False
    scene.cycles.max_bounces, scene.cycles.transparent_max_bounces, scene.cycles.filter_width = 0, 32, 1.2
    scene.view_settings.view_transform = "Standard"
    scene.render.film_transparent, scene.render.dither_intensity = True, 0
    scene.render.resolution_x, scene.render.resolution_y = size
    for stamp in dir(scene.render):
        if stamp.startswith("use_stamp"):
            setattr(scene.render, stamp, False)
    scene.render.filepath = str(Path(path).resolve())
    bpy.ops.render.render(write_still=True)


def _camera(view, points, aspect):
    axes = np.array(rotation(view.pitch, view.yaw).to_matrix())
    local = points @ axes
    target = axes @ (local.min(0) + local.max(0)) / 2 if view.target is None else np.array(view.target, float)
    local = (points - target) @ axes
    spread = np.tan(np.radians(view.fov / 2)) * vec(aspect, 1) * 0.96
    distance = view.distance or ((np.abs(local[:, :2]) / spread).max(1) - local[:, 2]).max()

    lens = bpy.data.cameras.new("Camera")
    lens.sensor_fit, lens.clip_end = "VERTICAL", 20000
    lens.angle_y = np.radians(view.fov)
    camera = bpy.data.objects.new("Camera", lens)
    camera.matrix_world = (Matrix.Translation(TO_BLENDER @ (target - axes @ FORWARD * distance))
                           @ Matrix((TO_BLENDER @ axes * (1, 1, -1)).tolist()).to_4x4())
    return camera


def _object(mesh, make_shader):
    corners = mesh.corners[:, ::-1].reshape(3 * len(mesh), -1)
    data = bpy.data.meshes.new("Model")
    data.from_pydata((corners[:, :3] @ TO_BLENDER.T).tolist(), [], np.arange(len(corners)).reshape(-1, 3).tolist())
    data.attributes.new("tint", "FLOAT_COLOR", "POINT").data.foreach_set("color", corners[:, COLOUR].ravel())
    for name, values in (("facing", corners[:, NORMAL] @ TO_BLENDER.T),
                         ("place", np.pad(corners[:, UV] * (1, -1), ((0, 0), (0, 1))))):
        data.attributes.new(name, "FLOAT_VECTOR", "POINT").data.foreach_set("vector", values.ravel())
    materials = sorted(set(mesh.materials), key=repr)
    for material in materials:
        data.materials.append(make_shader(material))
    data.polygons.foreach_set("material_index", [materials.index(material) for material in mesh.materials])
    return bpy.data.objects.new("Model", data)


class _Graph:
    """Builds shader nodes from expressions."""

    def __init__(self, tree):
        self.tree = tree

    def node(self, kind, *inputs, **settings):
        node = self.tree.nodes.new("ShaderNode" + kind)
        for name, value in settings.items():
            setattr(node, name, value)
        for socket, value in zip(node.inputs, inputs):
            if isinstance(value, bpy.types.NodeSocket):
                self.tree.links.new(value, socket)
            elif value is not None:
                socket.default_value = value
        return node.outputs

    def number(self, operation, *inputs):
        return self.node("Math", *inputs, operation=operation, use_clamp=True)[0]

    def vector(self, operation, *inputs):
        return self.node("VectorMath", *inputs, operation=operation)[operation == "DOT_PRODUCT"]


def _shader(material, sun, contact_shadows):
    shader = bpy.data.materials.new(material.name)
    shader.use_nodes = True
    shader.node_tree.nodes.clear()
    graph = _Graph(shader.node_tree)
    geometry, tint = graph.node("NewGeometry"), graph.node("Attribute", attribute_name="tint")
    colour, alpha = tint["Color"], tint["Alpha"]
    if material.texture:
        texel = graph.node("TexImage", graph.node("Attribute", attribute_name="place")["Vector"],
                           image=bpy.data.images.load(str(Path(material.texture).resolve())))
        colour, alpha = graph.vector("MULTIPLY", colour, texel[0]), graph.number("MULTIPLY", alpha, texel[1])
    if material.shader == "Lit":
        colour = _light(graph, colour, geometry["Incoming"], sun, 1 - material.roughness, contact_shadows)
    if material.alpha == "OPAQUE":
        alpha = 1.0
    if not material.double_sided:
        alpha = graph.number("SUBTRACT", alpha, geometry["Backfacing"])
    clear = graph.node("BsdfTransparent")[0]
    if material.shader == "Additive":
        surface = graph.node("AddShader", clear, graph.node("Emission", colour, alpha)[0])
    else:
        surface = graph.node("MixShader", alpha, clear, graph.node("Emission", colour)[0])
    graph.node("OutputMaterial", surface[0])
    return shader


def _light(graph, colour, eye, sun, gloss, contact_shadows):
    normal = graph.vector("NORMALIZE", graph.node("Attribute", attribute_name="facing")["Vector"])

    def facing(direction):
        return graph.vector("DOT_PRODUCT", normal, direction)

    upness = graph.number("MULTIPLY_ADD", facing((0, 0, 1)), 0.5, 0.5)
    light = graph.vector("MULTIPLY_ADD", upness, np.subtract(SKY_LIGHT, GROUND_LIGHT), GROUND_LIGHT)
    light = graph.vector("MULTIPLY_ADD", graph.number("MAXIMUM", facing(sun), 0), SUN, light)
    if contact_shadows:
        openness = graph.node("AmbientOcclusion", None, contact_shadows, samples=4)["AO"]
        light = graph.vector("MULTIPLY", light, graph.number("MULTIPLY_ADD", openness, 0.55, 0.55))
    glint = graph.number("POWER", graph.number("MAXIMUM", facing(
        graph.vector("NORMALIZE", graph.vector("ADD", eye, sun))), 0), 60)
    rim = graph.number("POWER", graph.number("SUBTRACT", 1, facing(eye)), 4)
    shine = graph.number("MULTIPLY", graph.number("MULTIPLY_ADD", rim, 0.6, glint), 0.7 * gloss * gloss)
    return graph.vector("MULTIPLY_ADD", colour, light, shine)
