// A glTF file small enough to read: one triangle shown twice, once rigid and once skinned to "Bone".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brakkovar {

// In game space the triangle is (0, 0) (0, 100) (100, 0), facing -z. In a second, "Rise" lifts the bone by
// 100 and "Slide" moves it 100 to the right.
inline constexpr std::string_view kTinyModel = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0, 1, 2]}],
  "nodes": [
    {"name": "Rigid", "mesh": 0, "translation": [200, 0, 0], "extras": {"range": [0, 500]}},
    {"name": "Skinned", "mesh": 0, "skin": 0},
    {"name": "Bone", "children": [3]},
    {"name": "Tip", "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "skins": [{"joints": [2]}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1, "WEIGHTS_0": 2}, "material": 0}]}],
  "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1]}, "extras": {"shader": "Unlit"}}],
  "animations": [
    {"name": "Rise", "samplers": [{"input": 3, "output": 4}],
     "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]},
    {"name": "Slide", "samplers": [{"input": 3, "output": 5}],
     "channels": [{"sampler": 0, "target": {"node": 2, "path": "translation"}}]}],
  "accessors": [
    {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 0, "componentType": 5121, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC4"},
    {"bufferView": 0, "byteOffset": 84, "componentType": 5126, "count": 2, "type": "SCALAR"},
    {"bufferView": 0, "byteOffset": 92, "componentType": 5126, "count": 2, "type": "VEC3"},
    {"bufferView": 0, "byteOffset": 116, "componentType": 5126, "count": 2, "type": "VEC3"}],
  "bufferViews": [{"buffer": 0, "byteLength": 140}], "buffers": [{"byteLength": 140}]})";

// Builds a binary glTF from the JSON and a fixed block of 35 floats, 140 bytes. The accessors in
// kTinyModel expect positions at byte 0, weights at 36, times at 84, Rise at 92 and Slide at 116,
// so a change to the numbers has to be matched there and in both byte lengths.
inline std::string PackGlb(std::string json = std::string(kTinyModel)) {
  std::vector<float> numbers;
  // The x values are mirrored against game space. Accessor 1 reads the joint indices from the
  // first 12 bytes, so the first vertex has to stay zero for every index to mean joint 0.
  numbers.insert(numbers.end(), {0, 0, 0, -100, 0, 0, 0, 100, 0});      // positions
  numbers.insert(numbers.end(), {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});  // weights
  numbers.insert(numbers.end(), {0, 1});                                // times
  numbers.insert(numbers.end(), {0, 0, 0, 0, 100, 0});                  // Rise
  numbers.insert(numbers.end(), {0, 0, 0, -100, 0, 0});                 // Slide

  // Copies the low four bytes, which takes a little-endian machine and a value below 2^32.
  const auto word = [](std::size_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
  const std::string data(reinterpret_cast<const char*>(numbers.data()), numbers.size() * sizeof(float));
  // Chunks must be multiples of four bytes long, so 13 characters become 16 and 12 stay 12. JSON
  // allows the spaces.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  // The explicit length keeps the zero byte of the chunk type, at which a plain C string would
  // end.
  const std::string chunks =
      word(json.size()) + "JSON" + json + word(data.size()) + std::string("BIN\0", 4) + data;
  // The total length counts the 12 bytes of this header too.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

}  // namespace brakkovar
