"""Writes a model as binary glTF. The same model always gives the same bytes."""

import json
import struct
from pathlib import Path

import numpy as np

from .mesh import BLEND, COLOUR, NORMAL, POSITION, UV
from .scene import placements, walk
from .space import UP, unit, vec

# glTF is right-handed: it is game space reflected in x.
REFLECT = np.array([-1.0, 1.0, 1.0])
COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
ELEMENT_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
VERTICES, INDICES = 34962, 34963
LINEAR, TRILINEAR = 9729, 9987


def export(path, nodes, clips=()):
    writer = _Writer(nodes)
    for clip in clips:
        writer.add_clip(clip)
    Path(path).parent.mkdir(parents=True, exist_ok=True)
    Path(path).write_bytes(writer.binary())
    print(f"{path}: {sum(len(node.mesh) for node in walk(nodes) if node.mesh)} triangles")


def _local(at, rotation, scale):
    w, x, y, z = rotation.normalized()
    return {"translation": vec(*at) * REFLECT, "rotation": vec(x, -y, -z, w), "scale": vec(*scale)}


class _Writer:
    def __init__(self, roots):
        self.document = {"asset": {"version": "2.0", "generator": "Brakkovar modelling kit"}, "scene": 0}
        self.data = bytearray()
        self.known = {}
        self.nodes = list(walk(roots))
        self.rest = placements(roots)
        self._add("scenes", {"nodes": self._numbers(roots)})
        for node in self.nodes:
            self._add_node(node)

    def binary(self):
        self.document["buffers"] = [{"byteLength": len(self.data)}]
        text = json.dumps(self.document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self.data), b"BIN") + self.data
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def add_clip(self, clip):
        channels, samplers = [], []
        for number, node in enumerate(self.nodes):
            if node.name not in clip.poses[0]:
                continue
            keys = [_local(*pose[node.name]) for pose in clip.poses]
            for path in keys[0]:
                channels.append({"sampler": len(samplers), "target": {"node": number, "path": path}})
                samplers.append(self._sampler(clip.times, np.array([key[path] for key in keys])))
        self._add("animations", {"name": clip.name, "channels": channels, "samplers": samplers})

    def _sampler(self, times, values):
        if values.shape[1] == 4:
            for previous, value in zip(values, values[1:]):
                value *= 1 if previous @ value >= 0 else -1
        values = np.round(values, 5) + 0.0
        if (values == values[0]).all():
            times, values = [times[0], times[-1]], values[:2]
        return {"input": self._accessor(np.float32(times)[:, None], bounds=True),
                "output": self._accessor(np.float32(values))}

    def _numbers(self, nodes):
        return [self.nodes.index(node) for node in nodes]

    def _add(self, table, entry):
        self.document.setdefault(table, []).append(entry)
        return len(self.document[table]) - 1

    def _once(self, key, make):
        if key not in self.known:
            self.known[key] = make()
        return self.known[key]

    def _add_node(self, node):
        entry = {"name": node.name}
        defaults = {"translation": (0, 0, 0), "rotation": (0, 0, 0, 1), "scale": (1, 1, 1)}
        for path, value in _local(node.at, node.rotation, node.scale).items():
            if not np.allclose(value, defaults[path]):
                entry[path] = (np.round(value, 7) + 0.0).tolist()
        if node.children:
            entry["children"] = self._numbers(node.children)
        if node.mesh:
            entry["mesh"] = self._once(node.mesh, lambda: self._mesh(node))
        if node.joints:
            entry["skin"] = self._skin(node.joints)
        if node.extras:
            entry["extras"] = node.extras
        self._add("nodes", entry)

    def _skin(self, joints):
        reflect = np.diag([*REFLECT, 1])
        inverses = [(reflect @ np.array(self.rest[joint].inverted()) @ reflect).T.ravel() for joint in joints]
        return self._add("skins", {"joints": self._numbers(joints),
                                   "inverseBindMatrices": self._accessor(np.float32(inverses))})

    def _mesh(self, node):
        mesh = node.mesh
        materials = sorted(set(mesh.materials), key=repr)
        return self._add("meshes", {"name": node.name, "primitives": [
            self._primitive(mesh.subset(mesh.materials == material), material, node.joints) for material in materials]})

    def _primitive(self, mesh, material, joints):
        corners = mesh.corners[:, ::-1].reshape(3 * len(mesh), -1)
        normals = np.where(np.abs(corners[:, NORMAL]).max(1, keepdims=True) > 0.01, corners[:, NORMAL], UP)
        attributes = {"POSITION": np.float32(np.round(corners[:, POSITION] * REFLECT, 4) + 0.0),
                      "NORMAL": np.float32(unit(np.round(unit(normals) * REFLECT, 3)) + 0.0),
                      "COLOR_0": np.uint16(np.round(np.clip(corners[:, COLOUR], 0, 1) * 65535))}
        if material.prelit:
            del attributes["NORMAL"]
            attributes["COLOR_0"] = np.uint8(np.round(attributes["COLOR_0"] / 257))
        if material.texture:
            attributes["TEXCOORD_0"] = np.float32(np.round(corners[:, UV], 5))
        if joints:
            attributes.update(_skinning(mesh.bones, corners[:, BLEND], [joint.name for joint in joints]))

        # Equal corners become one vertex, numbered in order of first use for the vertex cache.
        rows = np.hstack(list(attributes.values()))
        _, first, vertex = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        indices = np.argsort(np.argsort(first))[vertex].astype(np.uint16 if len(first) < 65535 else np.uint32)
        kept = np.sort(first)
        return {"attributes": {name: self._accessor(values[kept], VERTICES, name == "POSITION", name == "COLOR_0")
                               for name, values in attributes.items()},
                "indices": self._accessor(indices[:, None], INDICES),
                "material": self._once(material, lambda: self._material(material))}

    def _material(self, material):
        surface = {"metallicFactor": 0, "roughnessFactor": material.roughness}
        if material.texture:
            texture = self._once(material.texture, lambda: self._texture(material.texture))
            surface["baseColorTexture"] = {"index": texture}
        return self._add("materials", {"name": material.name, "pbrMetallicRoughness": surface,
                                       "alphaMode": material.alpha, "doubleSided": material.double_sided,
                                       "extras": {"shader": material.shader, **({} if material.fog else {"fog": 0})}})

    def _texture(self, path):
        kind = "image/jpeg" if Path(path).suffix == ".jpg" else "image/png"
        image = self._add("images", {"mimeType": kind, "bufferView": self._view(Path(path).read_bytes())})
        sampler = self._once("sampler", lambda: self._add("samplers", {"magFilter": LINEAR, "minFilter": TRILINEAR}))
        return self._add("textures", {"source": image, "sampler": sampler})

    def _view(self, data, target=None):
        entry = {"buffer": 0, "byteOffset": len(self.data), "byteLength": len(data)}
        self.data += data + bytes(-len(data) % 4)
        return self._add("bufferViews", {**entry, "target": target} if target else entry)

    def _accessor(self, values, target=None, bounds=False, normalized=False):
        def make():
            entry = {"bufferView": self._view(values.tobytes(), target), "count": len(values),
                     "componentType": COMPONENT_TYPES[values.dtype.name], "type": ELEMENT_TYPES[values.shape[1]]}
            if bounds:
                entry.update(min=values.min(0).tolist(), max=values.max(0).tolist())
            if normalized:
                entry["normalized"] = True
            return self._add("accessors", entry)

        return self._once((values.tobytes(), values.shape, target, bounds, normalized), make)


def _skinning(bones, blend, names):
    joints, weights = np.zeros((len(blend), 4), np.uint8), np.zeros((len(blend), 4), np.float32)
    joints[:, :2] = np.repeat([[names.index(bone) for bone in pair] for pair in bones], 3, 0)
    weights[:, 1] = np.round(blend * 256) / 256
    weights[:, 0] = 1 - weights[:, 1]
    # The heavier bone goes first, so that a corner on one bone welds with its like whatever pair it was bound to.
    swap = weights[:, 1] > weights[:, 0]
    joints[swap, :2], weights[swap, :2] = joints[swap, 1::-1], weights[swap, 1::-1]
    joints[weights == 0] = 0
    return {"JOINTS_0": joints, "WEIGHTS_0": weights}
