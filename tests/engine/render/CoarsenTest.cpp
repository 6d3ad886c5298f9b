/*
 * Checks how meshes are thinned out and when a draw list picks the thinner ones. Sheet supplies a
 * flat square of 4 by 4 units, and a tiny triangle shows when vertices may be joined.
 */
#include "engine/render/Camera.h"
#include "engine/render/Coarsen.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

constexpr std::uint32_t kSide = 41;  // vertices, a tenth of a unit apart

// A flat sheet that faces -z. Its lower half is one part and its upper half another.
MeshData Sheet() {
  MeshData sheet;
  for (std::uint32_t i = 0; i < kSide * kSide; ++i) {
    sheet.positions.push_back(Vec3(i % kSide, i / kSide, 0) / 10.0F);
    // A vertex closes the cell to its lower left, so the first column and the first row close
    // none. That leaves 40 * 40 cells, or 9600 indices.
    if (i % kSide == 0 || i < kSide) continue;
    sheet.indices.insert(sheet.indices.end(), {i - 1, i, i - kSide, i - 1, i - kSide, i - kSide - 1});
  }
  // Half the indices are 20 full rows of cells, so the parts meet along y = 2.
  const int half = static_cast<int>(sheet.indices.size() / 2);
  sheet.parts = {{0, half}, {half, half}};
  return sheet;
}

TEST(Coarsen, KeepsTheShapeAndThePartsWithFarFewerTriangles) {
  const Mesh coarse(Coarsen(Sheet(), 0.5F));
  EXPECT_LT(coarse.Indices().size(), Sheet().indices.size() / 10);
  EXPECT_LT(coarse.Positions().size(), Sheet().positions.size() / 4);
  ASSERT_EQ(coarse.Data().parts.size(), 2);
  for (const MeshData::Part& part : coarse.Data().parts) EXPECT_GT(part.indexCount, 0);

  float facingArea = 0;
  const auto corner = [&](std::size_t i) { return coarse.Positions()[coarse.Indices()[i]]; };
  for (std::size_t i = 0; i < coarse.Indices().size(); i += 3)
    facingArea -= glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).z / 2;
  EXPECT_NEAR(facingArea, 16, 2);
}

TEST(Coarsen, NeverJoinsWhatDifferentJointsMove) {
  MeshData tiny{
      .positions = {{0, 0, 0}, {0, 0.1F, 0}, {0.1F, 0, 0}}, .indices = {0, 1, 2}, .parts = {{0, 3}}};
  // The triangle is a tenth of a unit wide, so at size 1 its corners fall together and nothing is
  // left.
  EXPECT_TRUE(Coarsen(tiny, 1).indices.empty());
  // The heaviest joint is in the second slot, 200 against 55. The first slot alone would make the
  // three corners look alike.
  tiny.joints = {{0, 5, 0, 0}, {0, 6, 0, 0}, {0, 7, 0, 0}};
  tiny.weights.assign(3, {55, 200, 0, 0});
  EXPECT_EQ(Coarsen(tiny, 1).joints, tiny.joints);
}

TEST(Coarsen, OnlyAPerspectiveCameraDrawsLessOfWhatIsFarAway) {
  auto& camera = Node::Create("Camera").AddComponent<Camera>();
  // Far enough that the sheet at 2000 is left out for its small size and not for being beyond the
  // far plane.
  camera.farClip = 5000;
  auto& sheet = Node::Create("Sheet").AddComponent<MeshRenderer>();
  sheet.SetMesh(std::make_shared<Mesh>(Sheet()));
  sheet.SetSharedMaterial(std::make_shared<Material>());
  const auto indicesAt = [&](float distance) {
    sheet.GetNode().SetPosition(kForward * distance);
    DrawList list;
    list.Begin(camera);
    list.Add(sheet, {});
    list.Sort();
    // An empty list means that the sheet was not drawn, which counts as no indices.
    return list.Sorted().empty() ? 0 : list.Sorted().front()->mesh->Indices().size();
  };

  const std::size_t full = Sheet().indices.size();
  EXPECT_EQ(indicesAt(20), full);
  EXPECT_LT(indicesAt(60), full / 2);
  EXPECT_LT(indicesAt(300), indicesAt(60));
  EXPECT_GT(indicesAt(300), 0);
  EXPECT_EQ(indicesAt(2000), 0);
  camera.projection = Camera::Projection::Orthographic;
  EXPECT_EQ(indicesAt(2000), full);
}

}  // namespace
}  // namespace brakkovar
