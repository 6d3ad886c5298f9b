/*
 * Merges the vertices of each grid cell in position and keeps the triangles that still have area.
 * FindClusters numbers the cells, DrawTogether moves vertices to their cluster's mean, Survivors
 * chooses triangles for each part, and DropUnusedVertices packs what is left. Vertices of a
 * cluster share a place but stay separate, so a kept triangle still has its own normals, uvs and
 * colours. The cell size must be above zero, as positions are divided by it.
 */
#include "engine/render/Coarsen.h"

#include <algorithm>
#include <array>
#include <map>
#include <span>

namespace brakkovar {
namespace {

using Triangle = std::array<std::uint32_t, 3>;

int StrongestJoint(const MeshData& mesh, std::size_t vertex) {
  if (mesh.joints.empty() || mesh.weights.empty()) return 0;
  const Bytes4 weights = mesh.weights[vertex];
  // On equal weights the lowest slot wins. A mesh without joints gives 0 throughout, so only the
  // cell then counts.
  const int slot = std::ranges::max({0, 1, 2, 3}, {}, [&](int each) { return weights[each]; });
  return mesh.joints[vertex][slot];
}

// The cluster of each vertex, counted from 0. Vertices that different joints move are kept apart.
std::vector<std::uint32_t> FindClusters(const MeshData& mesh, float cellSize) {
  std::map<std::array<int, 4>, std::uint32_t> known;
  std::vector<std::uint32_t> clusters;
  for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
    // Cells are centred on multiples of the size. At 0.5, an x of 0.6 or 0.7 rounds to cell 1, and
    // 0.8 to cell 2.
    const glm::ivec3 cell = glm::round(mesh.positions[vertex] / cellSize);
    const std::array key{cell.x, cell.y, cell.z, StrongestJoint(mesh, vertex)};
    // A new key takes the count so far as its number; a known key keeps the number it has.
    clusters.push_back(known.emplace(key, known.size()).first->second);
  }
  return clusters;
}

void DrawTogether(std::vector<Vec3>& positions, std::span<const std::uint32_t> clusters) {
  // Indexed by cluster, of which there are never more than vertices. The w of each sum counts its
  // members: x of 0.6 and 0.7 add up to 1.3 with w 2, giving 0.65.
  std::vector<Vec4> sums(positions.size(), Vec4(0));
  for (std::size_t i = 0; i < positions.size(); ++i) sums[clusters[i]] += Vec4(positions[i], 1);
  for (std::size_t i = 0; i < positions.size(); ++i) positions[i] = sums[clusters[i]] / sums[clusters[i]].w;
}

float DoubleArea(const MeshData& mesh, const Triangle& corners) {
  const Vec3 first = mesh.positions[corners[0]];
  return glm::length(glm::cross(mesh.positions[corners[1]] - first, mesh.positions[corners[2]] - first));
}

// Of the triangles that come to lie on one another, the one that was largest stays.
std::map<Triangle, Triangle> Survivors(const MeshData& mesh, const MeshData::Part& part,
                                       std::span<const std::uint32_t> clusters) {
  std::map<Triangle, Triangle> survivors;
  for (int i = part.firstIndex; i < part.firstIndex + part.indexCount; i += 3) {
    const Triangle corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
    Triangle place{clusters[corners[0]], clusters[corners[1]], clusters[corners[2]]};
    if (place[0] == place[1] || place[1] == place[2] || place[2] == place[0]) continue;
    // Puts the lowest cluster first without changing the winding. (5, 2, 7) becomes (2, 7, 5),
    // while (7, 2, 5) becomes (2, 5, 7), so triangles facing opposite ways both survive.
    std::ranges::rotate(place, std::ranges::min_element(place));
    Triangle& kept = survivors.emplace(place, corners).first->second;
    // Areas come from the full mesh, before its vertices were drawn together. On a tie the earlier
    // triangle stays.
    if (DoubleArea(mesh, corners) > DoubleArea(mesh, kept)) kept = corners;
  }
  return survivors;
}

// A software rasteriser shades every vertex between the lowest and the highest that a draw call names.
void DropUnusedVertices(MeshData& mesh) {
  std::vector<std::uint32_t> used = mesh.indices;
  std::ranges::sort(used);
  used.erase(std::ranges::unique(used).begin(), used.end());
  // An index becomes its place among the used ones: 9, 4, 9 turns into 1, 0, 1.
  for (std::uint32_t& index : mesh.indices) index = std::ranges::lower_bound(used, index) - used.begin();

  const auto keepUsed = [&](auto& list) {
    if (list.empty()) return;
    // Works in place because the used indices are sorted and unique: used[i] is at least i, so no
    // entry is read after being overwritten.
    for (std::size_t i = 0; i < used.size(); ++i) list[i] = list[used[i]];
    list.resize(used.size());
    list.shrink_to_fit();
  };
  [&](auto&... lists) { (keepUsed(lists), ...); }(mesh.positions, mesh.normals, mesh.uvs, mesh.colors,
                                                  mesh.joints, mesh.weights);
}

}  // namespace

MeshData Coarsen(const MeshData& mesh, float cellSize) {
  const std::vector<std::uint32_t> clusters = FindClusters(mesh, cellSize);
  MeshData coarse = mesh;
  DrawTogether(coarse.positions, clusters);
  coarse.indices.clear();
  for (MeshData::Part& part : coarse.parts) {
    const std::map<Triangle, Triangle> survivors = Survivors(mesh, part, clusters);
    // Replaced only after Survivors has read the old range. A part that loses all its triangles
    // stays with a count of 0, so the parts keep their numbering.
    part = {static_cast<int>(coarse.indices.size()), static_cast<int>(survivors.size() * 3)};
    for (const auto& [place, corners] : survivors)
      coarse.indices.insert(coarse.indices.end(), corners.begin(), corners.end());
  }
  DropUnusedVertices(coarse);
  return coarse;
}

}  // namespace brakkovar
