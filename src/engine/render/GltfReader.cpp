/*
 * Turns the bytes of a binary glTF file into a Model. The constructor parses the file, and Read
 * then converts its tables in turn, each step looking up results of the earlier ones by the file's
 * own indices. The x axis is mirrored on the way, which touches positions, normals, rotations,
 * bind matrices, tracks and the winding of triangles alike, so a change to one must be made to
 * all. Indices and byte ranges are checked before use, and bad data throws an AssetError.
 */
#include "engine/render/GltfReader.h"

#include <algorithm>
#include <cstring>
#include <future>
#include <limits>
#include <numeric>
#include <set>

#include <fmt/core.h>
#include <tiny_gltf.h>

#include "engine/core/Value.h"
#include "engine/render/Texture.h"

namespace brakkovar {
namespace {

constexpr Vec3 kMirror{-1, 1, 1};
// Roughness between these two is a part of the way from full gloss to none.
constexpr float kPolished = 0.25F;
constexpr float kMatte = 0.6F;

// An index straight from the file may be anything, with -1 for none, so it is checked here before
// it reaches the table.
template <class T>
const T& Entry(const std::vector<T>& table, int index, std::string_view what) {
  if (index < 0 || index >= std::ssize(table)) {
    throw AssetError(fmt::format("there is no {} {}", what, index));
  }
  return table[index];
}

Quat MirrorRotation(Vec4 xyzw) {
  // Mirroring x keeps a turn about x and reverses those about y and z. Quat takes w first, while
  // the file puts it last.
  return glm::normalize(Quat(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}

// From linear light to sRGB: 0.5 becomes about 0.735. Alpha is not converted.
Color ToScreenColor(Color color) {
  for (int channel = 0; channel < 3; ++channel) {
    float& value = color[channel];
    value = value <= 0.0031308F ? value * 12.92F : 1.055F * std::pow(value, 1 / 2.4F) - 0.055F;
  }
  return color;
}

// Numbers missing from the list keep their value from the given vector, so an empty list returns
// it whole.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 vector) {
  for (int i = 0; i < std::min<int>(4, numbers.size()); ++i) vector[i] = static_cast<float>(numbers[i]);
  return vector;
}

template <class T>
double ReadNumber(const unsigned char* bytes, bool normalized) {
  T number;
  // Copied, because an element in the buffer need not be aligned for its type.
  std::memcpy(&number, bytes, sizeof number);
  // Signed types reach one step further down than up: -128 / 127 would be about -1.008, hence the
  // limit at -1.
  return normalized ? std::max(static_cast<double>(number) / std::numeric_limits<T>::max(), -1.0) : number;
}

double ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<std::int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<std::int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    default:
      throw AssetError("an accessor holds an unknown kind of number");
  }
}

Pose ReadPose(const tinygltf::Node& node) {
  if (!node.matrix.empty()) {
    throw AssetError("a node must have a translation, rotation and scale, not a matrix");
  }
  // The scale needs no mirroring: a sign change on both sides of a scale along the axes cancels
  // out.
  return {Vec3(ToVector(node.translation, Vec4(0))) * kMirror,
          MirrorRotation(ToVector(node.rotation, {0, 0, 0, 1})), ToVector(node.scale, Vec4(1))};
}

std::optional<Vec2> ReadRange(const tinygltf::Value& extras) {
  if (!extras.Has("range")) return std::nullopt;
  const tinygltf::Value& range = extras.Get("range");
  if (range.ArrayLen() != 2) throw AssetError("a range is two numbers");
  return Vec2(range.Get(0).GetNumberAsDouble(), range.Get(1).GetNumberAsDouble());
}

// Must run after AddTriangles, whose swapped corners make the cross products point the right way
// for mirrored positions.
void AddSmoothNormals(MeshData& mesh, std::size_t firstVertex, const MeshData::Part& part) {
  mesh.normals.resize(mesh.positions.size(), kZero);
  for (int i = part.firstIndex; i + 2 < part.firstIndex + part.indexCount; i += 3) {
    const auto corners = std::span(mesh.indices).subspan(i, 3);
    const Vec3 origin = mesh.positions[corners[0]];
    const Vec3 normal = glm::cross(mesh.positions[corners[1]] - origin, mesh.positions[corners[2]] - origin);
    // The cross product is as long as twice the triangle's area, so large triangles count for more
    // at a shared corner.
    for (const std::uint32_t corner : corners) mesh.normals[corner] += normal;
  }
  for (Vec3& normal : std::span(mesh.normals).subspan(firstVertex)) {
    // A vertex in no triangle, or one whose triangles cancel out, sums to zero, which cannot be
    // normalized.
    normal = normal == kZero ? kUp : glm::normalize(normal);
  }
}

// Rounds the weights so that they still add up to exactly one, or the vertex would drift toward the origin.
Bytes4 PackWeights(Vec4 weights) {
  Bytes4 packed = PackColor(weights);
  // Four weights of 0.25 that round to 64 add up to 256, so one goes down to 63. The largest takes
  // the difference, where it shows least. All zeros become 255, 0, 0, 0, which ties the vertex to
  // its first joint.
  const auto heaviest = std::max_element(&packed.x, &packed.x + 4);
  *heaviest += 255 - (packed.x + packed.y + packed.z + packed.w);
  return packed;
}

class GltfReader {
 public:
  explicit GltfReader(std::string_view bytes) {
    tinygltf::TinyGLTF parser;
    // Pictures are decoded later, from buffer views whose bounds have been checked.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    std::string error;
    std::string warning;
    if (!parser.LoadBinaryFromMemory(&file, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
      throw AssetError("not a sound glTF file: " + error.substr(0, error.find('\n')));
    }
    model.bytes = bytes.size();
  }

  Model Read() {
    // Materials need the textures, shapes need the materials, and nodes look into the shapes and
    // skins, so this order must stay.
    ReadTextures();
    for (const auto& material : file.materials) {
      materials.push_back(Reading(material.name, [&] { return ReadMaterial(material); }));
    }
    for (const auto& mesh : file.meshes) {
      model.shapes.push_back(Reading(mesh.name, [&] { return ReadShape(mesh); }));
    }
    for (const auto& skin : file.skins) model.skins.push_back(ReadSkin(skin));
    for (const auto& node : file.nodes) {
      model.nodes.push_back(Reading(node.name, [&] { return ReadNode(node); }));
    }
    for (const auto& clip : file.animations) {
      model.clips.push_back(Reading(clip.name, [&] { return ReadClip(clip); }));
    }
    // A file without a default scene has -1 here and takes its first; one without scenes is
    // refused.
    model.roots = Entry(file.scenes, std::max(file.defaultScene, 0), "scene").nodes;
    std::set<int> placed;
    CheckTree(model.roots, placed);
    // The model is moved out, so a reader serves for one Read.
    return std::move(model);
  }

 private:
  std::span<const unsigned char> ViewBytes(int index) const {
    const auto& view = Entry(file.bufferViews, index, "buffer view");
    const auto& buffer = Entry(file.buffers, view.buffer, "buffer").data;
    // Subtracting avoids the overflow that adding offset and length could bring: with a buffer of
    // 100 and an offset of 80, a length of 30 exceeds the 20 left.
    if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
      throw AssetError("a buffer view runs past its buffer");
    }
    return std::span(buffer).subspan(view.byteOffset, view.byteLength);
  }

  // The elements of an accessor. Components that it lacks keep their value from `blank`.
  template <class T>
  std::vector<T> Elements(int index, T blank = T(0)) const {
    const auto& accessor = Entry(file.accessors, index, "accessor");
    const auto bytes = ViewBytes(accessor.bufferView);
    const int stride = accessor.ByteStride(file.bufferViews[accessor.bufferView]);
    const int width = tinygltf::GetNumComponentsInType(accessor.type);
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    // An element is filled as a row of floats, so it must have room for every component: three fit
    // a Vec4, but four do not fit a Vec3.
    if (stride <= 0 || accessor.sparse.isSparse || width * sizeof(float) > sizeof(T)) {
      throw AssetError("an accessor is of the wrong kind");
    }
    // The last element needs no padding after it: 3 elements of 12 bytes, 16 apart, take 2 * 16 +
    // 12 = 44 bytes. Refusing a count of 0 keeps count - 1 from wrapping, and lets callers take
    // the last element of the result.
    if (accessor.count == 0 || accessor.count > bytes.size() || accessor.byteOffset > bytes.size() ||
        accessor.byteOffset + (accessor.count - 1) * stride + width * size > bytes.size()) {
      throw AssetError("an accessor runs past its buffer view");
    }

    std::vector<T> elements(accessor.count, blank);
    for (std::size_t i = 0; i < elements.size(); ++i) {
      const unsigned char* element = bytes.data() + accessor.byteOffset + i * stride;
      auto* components = reinterpret_cast<float*>(&elements[i]);
      for (int c = 0; c < width; ++c) {
        components[c] = static_cast<float>(ReadComponent(element + c * size, accessor));
        // The later range check on triangle corners would let a NaN through, as every comparison
        // with it is false.
        if (!std::isfinite(components[c])) throw AssetError("an accessor holds what is not a number");
      }
    }
    return elements;
  }

  // Side by side, since they take most of a world's loading time.
  void ReadTextures() {
    std::vector<std::future<std::shared_ptr<Texture>>> underWay;
    for (const auto& texture : file.textures) {
      // The tasks only read the parsed file, which outlives them: a future from std::async waits
      // for its task when destroyed, even if another has thrown.
      underWay.push_back(std::async(std::launch::async, [&] { return ReadTexture(texture); }));
    }
    // Collected in the order of the file, whichever finishes first, so that materials can look
    // textures up by index.
    for (auto& texture : underWay) model.bytes += textures.emplace_back(texture.get())->Bytes();
  }

  std::shared_ptr<Texture> ReadTexture(const tinygltf::Texture& texture) const {
    const auto bytes = ViewBytes(Entry(file.images, texture.source, "image").bufferView);
    const auto sampler =
        texture.sampler < 0 ? tinygltf::Sampler() : Entry(file.samplers, texture.sampler, "sampler");
    // Only plain linear filtering turns mipmaps off, and only clamping turns repeat off; a
    // mirrored repeat is read as a plain one.
    const Sampling sampling{.mipmaps = sampler.minFilter != TINYGLTF_TEXTURE_FILTER_LINEAR,
                            .repeatU = sampler.wrapS != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE,
                            .repeatV = sampler.wrapT != TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE};
    return std::make_shared<Texture>(
        Image::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()}), sampling);
  }

  std::shared_ptr<Material> ReadMaterial(const tinygltf::Material& source) const {
    const tinygltf::Value& extras = source.extras;
    const auto& surface = source.pbrMetallicRoughness;
    auto material =
        std::make_shared<Material>(extras.Has("shader") ? extras.Get("shader").Get<std::string>() : "Lit");
    material->color = ToScreenColor(ToVector(surface.baseColorFactor, kWhite));
    if (surface.baseColorTexture.index >= 0) {
      material->texture = Entry(textures, surface.baseColorTexture.index, "texture");
    }
    // A roughness of 0.425 gives 0.175 / 0.35, a gloss of 0.5. From 0.6 up the gloss is 0, and
    // from 0.25 down it is 1.
    material->gloss = Clamp01((kMatte - static_cast<float>(surface.roughnessFactor)) / (kMatte - kPolished));
    if (source.alphaMode == "MASK") material->alphaMode = Material::AlphaMode::Mask;
    if (source.alphaMode == "BLEND") material->alphaMode = Material::AlphaMode::Blend;
    material->doubleSided = source.doubleSided;
    material->fog = !extras.Has("fog") || extras.Get("fog").GetNumberAsDouble() != 0;
    return material;
  }

  Model::Shape ReadShape(const tinygltf::Mesh& source) const {
    Model::Shape shape;
    MeshData mesh;
    for (const auto& primitive : source.primitives) {
      shape.materials.push_back(primitive.material < 0 ? std::make_shared<Material>()
                                                       : Entry(materials, primitive.material, "material"));
      // The material has to be known by now, because its shader decides whether missing normals
      // are worked out.
      AddPart(mesh, primitive, shape.materials.back()->shader->lit);
    }
    // A list that only some parts have is filled up for the others.
    const auto fill = [&](auto& list, auto blank) {
      if (!list.empty()) list.resize(mesh.positions.size(), blank);
    };
    fill(mesh.normals, kUp);
    fill(mesh.uvs, Vec2(0));
    fill(mesh.colors, PackColor(kWhite));
    shape.mesh = std::make_unique<Mesh>(std::move(mesh));
    return shape;
  }

  void AddPart(MeshData& mesh, const tinygltf::Primitive& primitive, bool needsNormals) const {
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES) throw AssetError("only triangles can be drawn");
    const std::size_t first = mesh.positions.size();
    const auto append = [&]<class T>(const char* name, auto& list, T blank, auto convert) {
      const auto attribute = primitive.attributes.find(name);
      if (attribute == primitive.attributes.end()) return false;
      // Earlier parts may have lacked this list, so it is first brought up to where this part
      // begins. If the first part has 100 vertices and no colors, the second part's colors start
      // at 100.
      list.resize(first, convert(blank));
      for (const T& element : Elements(attribute->second, blank)) list.push_back(convert(element));
      if (list.size() != mesh.positions.size()) {
        throw AssetError(fmt::format("{} is of the wrong length", name));
      }
      return true;
    };
    const auto mirror = [](Vec3 vector) { return vector * kMirror; };

    // Positions go first, since the other lists are measured against them.
    if (!append("POSITION", mesh.positions, kZero, mirror)) throw AssetError("a part has no positions");
    const bool hasNormals = append("NORMAL", mesh.normals, kUp, mirror);
    append("TEXCOORD_0", mesh.uvs, Vec2(0), std::identity());
    // Colors of three components take their alpha from white, which is 1.
    append("COLOR_0", mesh.colors, kWhite, [](Color color) { return PackColor(ToScreenColor(color)); });
    // Clamped before narrowing to bytes, so that a joint past 255 cannot wrap round to another.
    append("JOINTS_0", mesh.joints, Vec4(0),
           [](Vec4 joints) { return Bytes4(glm::clamp(joints, 0.0F, 255.0F)); });
    append("WEIGHTS_0", mesh.weights, Vec4(0), PackWeights);
    AddTriangles(mesh, primitive, first);
    if (needsNormals && !hasNormals) AddSmoothNormals(mesh, first, mesh.parts.back());
  }

  void AddTriangles(MeshData& mesh, const tinygltf::Primitive& primitive, std::size_t firstVertex) const {
    const std::size_t vertexCount = mesh.positions.size() - firstVertex;
    std::vector<float> corners(vertexCount);
    // Without indices, the vertices form triangles as they come: 0, 1, 2, then 3, 4, 5.
    std::iota(corners.begin(), corners.end(), 0.0F);
    if (primitive.indices >= 0) corners = Elements<float>(primitive.indices);

    mesh.parts.push_back({static_cast<int>(mesh.indices.size()), static_cast<int>(corners.size())});
    // Mirroring has turned the triangles inside out.
    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) std::swap(corners[i + 1], corners[i + 2]);
    for (const float corner : corners) {
      // Checked against this part's own vertices, before the shift: in a part that starts at 100,
      // corner 2 becomes 102.
      if (corner < 0 || corner >= vertexCount) {
        throw AssetError("a triangle names a vertex that is not there");
      }
      mesh.indices.push_back(firstVertex + static_cast<std::uint32_t>(corner));
    }
  }

  Skin ReadSkin(const tinygltf::Skin& source) const {
    if (source.joints.size() > Skin::kMaxJoints) {
      throw AssetError(fmt::format("a skin has more than {} joints", Skin::kMaxJoints));
    }
    // Looked up for the check alone.
    for (const int joint : source.joints) Entry(file.nodes, joint, "node");
    Skin skin{source.joints, std::vector(source.joints.size(), Mat4(1))};
    if (source.inverseBindMatrices >= 0) skin.inverseBinds = Elements<Mat4>(source.inverseBindMatrices);
    if (skin.inverseBinds.size() < skin.joints.size()) throw AssetError("a skin lacks bind matrices");
    const Mat4 mirror = glm::scale(Mat4(1), kMirror);
    // Mirrored on both sides: the right one undoes the mirroring of the vertex, and the left one
    // mirrors the result again.
    for (Mat4& matrix : skin.inverseBinds) matrix = mirror * matrix * mirror;
    return skin;
  }

  Model::Part ReadNode(const tinygltf::Node& source) {
    Model::Part node{.name = UniqueName(source.name),
                     .rest = ReadPose(source),
                     .range = ReadRange(source.extras),
                     .children = source.children};
    if (source.mesh < 0) return node;
    const MeshData& mesh = model.ShapeAt(source.mesh).mesh->Data();
    node.shape = source.mesh;
    if (source.skin < 0) return node;

    const std::size_t jointCount = model.SkinAt(source.skin).joints.size();
    const auto isBound = [&](Bytes4 joints) {
      // The largest of the four must be in range, even if its weight is zero: a skin of 20 joints
      // allows 0 to 19.
      return std::max({joints.x, joints.y, joints.z, joints.w}) < jointCount;
    };
    if (mesh.joints.empty() || mesh.weights.empty() || !std::ranges::all_of(mesh.joints, isBound)) {
      throw AssetError("the mesh does not fit its skin");
    }
    node.skin = source.skin;
    return node;
  }

  // Joints and clips find their nodes by name, and a slash would read as a path.
  std::string UniqueName(std::string wanted) {
    if (wanted.empty()) wanted = "Node";
    std::ranges::replace(wanted, '/', '_');
    std::string name = wanted;
    // A name in use is refused by insert, so a second Arm becomes Arm.2 and a third Arm.3.
    for (int number = 2; !names.insert(name).second; ++number) name = fmt::format("{}.{}", wanted, number);
    return name;
  }

  // One set serves the whole descent, so a node with two parents is refused, and so is a loop,
  // which would otherwise never end. The children's indices are checked here too, as ReadNode
  // copies them unseen.
  void CheckTree(const std::vector<int>& nodes, std::set<int>& placed) const {
    for (const int node : nodes) {
      if (!placed.insert(node).second) throw AssetError("a node is in the tree twice");
      CheckTree(Entry(model.nodes, node, "node").children, placed);
    }
  }

  Clip ReadClip(const tinygltf::Animation& source) const {
    Clip clip{.name = source.name};
    for (const auto& channel : source.channels) {
      // These weights drive morph targets, which the shapes read here do not carry.
      if (channel.target_path == "weights") continue;
      clip.tracks.push_back(ReadTrack(channel, Entry(source.samplers, channel.sampler, "sampler")));
      // The clip lasts until its latest key. The times cannot be empty, as Elements refuses a
      // count of 0.
      clip.length = std::max(clip.length, clip.tracks.back().times.back());
    }
    return clip;
  }

  Track ReadTrack(const tinygltf::AnimationChannel& channel,
                  const tinygltf::AnimationSampler& sampler) const {
    Entry(file.nodes, channel.target_node, "node");
    Track track{.node = channel.target_node,
                .stepped = sampler.interpolation == "STEP",
                .times = Elements<float>(sampler.input),
                .values = Elements<Vec4>(sampler.output)};
    // Cubic splines have three values per key, so 4 times come with 12 values and are refused
    // here. Equal times may follow each other.
    if (track.times.size() != track.values.size() || !std::ranges::is_sorted(track.times)) {
      throw AssetError("a track needs rising times, and one value for each");
    }
    if (channel.target_path == "translation") {
      for (Vec4& value : track.values) value.x = -value.x;
    } else if (channel.target_path == "rotation") {
      track.target = Track::Target::Rotation;
      // The same change of signs as in MirrorRotation, on values that keep w last, but without
      // normalizing.
      for (Vec4& value : track.values) value *= Vec4(1, -1, -1, 1);
    } else {
      // Whatever is neither translation nor rotation is taken for scale, which mirroring leaves as
      // it is.
      track.target = Track::Target::Scale;
    }
    return track;
  }

  tinygltf::Model file;
  Model model;
  std::vector<std::shared_ptr<Texture>> textures;
  std::vector<std::shared_ptr<Material>> materials;
  std::set<std::string> names;
};

}  // namespace

Model ReadGltf(std::string_view bytes) {
  return GltfReader(bytes).Read();
}

}  // namespace brakkovar
