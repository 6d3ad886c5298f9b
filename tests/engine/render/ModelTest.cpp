/*
 * Checks what a sound glTF file becomes in the game and which error a damaged model or picture
 * gives. The small files are made in memory: PackGlb wraps kTinyModel, or an altered copy, and
 * OverrideAsset puts the bytes under a name, which has to happen before that name is loaded. Two
 * tests also read assets that the tests do not make themselves.
 */
#include "engine/core/Assets.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/TinyModel.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Model, IsAPrefabInGameSpace) {
  OverrideAsset("Tiny.glb", PackGlb());
  Node& root = Instantiate("Tiny.glb");

  EXPECT_EQ(root.Name(), "Tiny");
  // Loading mirrors x, so the file's translation of 200 becomes -200. Tip's quarter turn about y
  // points its z axis along the file's +x, which is -x in the game.
  EXPECT_THAT(root.Find("Rigid")->Position(), IsNear(Vec3(-200, 0, 0), 1e-4F));
  EXPECT_THAT(root.Find("Bone/Tip")->Forward(), IsNear(-kRight, 1e-4F));
  EXPECT_TRUE(root.Child(1).GetComponent<SkinnedMeshRenderer>());
  const auto& mesh = root.Child(0).GetComponent<MeshRenderer>()->GetMesh();
  EXPECT_EQ(mesh->LocalBounds().max, Vec3(100, 100, 0));
}

TEST(Model, CopiesShareMaterialsUntilOneAsksForItsOwn) {
  OverrideAsset("Tiny.glb", PackGlb());
  const auto first = Instantiate("Tiny.glb").GetComponentInChildren<MeshRenderer>();
  const auto second = Instantiate("Tiny.glb").GetComponentInChildren<MeshRenderer>();
  EXPECT_EQ(first->SharedMaterial(), second->SharedMaterial());

  // An own material must be detached from the shared one, or the second copy's alpha would drop
  // from 1 to 0.5 too.
  first->OwnMaterial()->color.a = 0.5F;
  EXPECT_EQ(first->OwnMaterial()->color.a, 0.5F);
  EXPECT_EQ(second->SharedMaterial()->color.a, 1);
}

TEST(Model, DamageIsAnErrorThatNamesTheFile) {
  struct Case {
    std::string sound, damaged, complaint;
  };
  // Each row breaks one thing. For example, 300 positions of 12 bytes need 3600 bytes where the
  // buffer has 140, accessor 3 has 2 entries, which is no multiple of 3, and output 0 gives Rise
  // three values for two times.
  const Case cases[] = {
      {R"("count": 3, "type": "VEC3")", R"("count": 300, "type": "VEC3")", "runs past"},
      {R"("count": 3, "type": "VEC3")", R"("count": 3, "type": "MAT4")", "wrong kind"},
      {R"("buffer": 0, "byteLength": 140)", R"("buffer": 0, "byteLength": 1400)", "runs past"},
      {R"("material": 0)", R"("material": 0, "indices": 4)", "wrong kind"},
      {R"("material": 0)", R"("material": 0, "indices": 3)", "whole triangles"},
      {R"("material": 0)", R"("material": 7)", "no material 7"},
      {R"("children": [3])", R"("children": [2])", "in the tree twice"},
      {R"("joints": [2])", R"("joints": [9])", "no node 9"},
      {R"("JOINTS_0": 1)", R"("JOINTS_0": 2)", "does not fit its skin"},
      {R"("output": 4)", R"("output": 0)", "Rise: a track"},
      {R"("Unlit")", R"("Velvet")", "Velvet"},
      {R"("asset")", R"(asset)", "not a sound glTF"},
  };
  for (const Case& each : cases) {
    std::string json(kTinyModel);
    // The text is changed before packing, so the chunk lengths stay right and the complaint is
    // about the content. If kTinyModel no longer holds the sound text, replace throws
    // out_of_range.
    OverrideAsset("Bad.glb", PackGlb(json.replace(json.find(each.sound), each.sound.size(), each.damaged)));
    EXPECT_THAT([] { Model::Load("Bad.glb"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("Bad.glb"), HasSubstr(each.complaint))))
        << each.damaged;
  }

  const std::string whole = PackGlb();
  // The cuts leave an empty file, one that ends inside the first chunk's length, one halfway, and
  // one without its last two floats.
  for (const std::size_t length : {std::size_t{0}, std::size_t{15}, whole.size() / 2, whole.size() - 8}) {
    OverrideAsset("Bad.glb", whole.substr(0, length));
    EXPECT_THROW(Model::Load("Bad.glb"), AssetError) << length;
  }
}

TEST(Model, ABigOneGoesWithItsSceneAndComesBackForItsPrefab) {
  // Trailing spaces keep the JSON valid while adding 1 MiB.
  OverrideAsset("Big.glb", PackGlb(std::string(kTinyModel) + std::string(1 << 20, ' ')));
  OverrideAsset("Small.glb", PackGlb());
  Prefab::Define("Scenes/Empty", "{}");
  Instantiate("Big.glb");
  const std::weak_ptr big = Model::Load("Big.glb");
  const std::weak_ptr small = Model::Load("Small.glb");

  World::Get().LoadSceneNow("Empty");
  // The weak pointers own nothing, so they show whether anything else still holds each model.
  EXPECT_TRUE(big.expired());
  EXPECT_FALSE(small.expired());
  EXPECT_TRUE(Instantiate("Big.glb").GetComponentInChildren<MeshRenderer>()->GetMesh());
}

TEST(Model, EveryShippedOneLoads) {
  for (const std::string& family : Assets::List("Models")) {
    for (const std::string& file : Assets::List("Models/" + family)) {
      if (!file.ends_with(".glb")) continue;
      EXPECT_NO_THROW(Instantiate("Models/" + family + "/" + file).DestroyNow()) << file;
    }
  }
}

TEST(Image, DamageIsAnErrorThatNamesTheFile) {
  for (const std::string& content : {std::string("no picture"), Assets::Read("Icon.png").substr(0, 200)}) {
    OverrideAsset("Bad.png", content);
    EXPECT_THAT([] { Texture::Load("Bad.png"); }, ThrowsMessage<AssetError>(HasSubstr("Bad.png")));
  }
}

}  // namespace
}  // namespace brakkovar
