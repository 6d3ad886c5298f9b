// These draw for real, off screen, at one pixel to the unit, and read the picture back.
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TinyModel.h"
#include "engine/scene/Prefab.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

constexpr Vec3 kRed{1, 0, 0};
constexpr Vec3 kGreen{0, 1, 0};
constexpr Vec3 kBlue{0, 0, 1};
// About five steps of a colour's 255.
constexpr float kShade = 0.02F;

// A square of 100 units.
class Patch : public Renderer {
 public:
  void Submit(DrawList& list) override {
    // The corners go round from the top left, where the texture's first row belongs. They are in
    // the node's own space, so its position and scale still apply.
    const QuadVertex corners[] = {{{-50, 50, 0}, {0, 0}, color},
                                  {{50, 50, 0}, {1, 0}, color},
                                  {{50, -50, 0}, {1, 1}, color},
                                  {{-50, -50, 0}, {0, 1}, color}};
    list.AddQuads(corners, texture.get(), SharedMaterial().get());
  }
  void Describe(Fields& fields) override {
    // The renderer's own fields come first; color is added so that the scenes below can set it in
    // JSON.
    Renderer::Describe(fields);
    BRAK_FIELDS(fields, color);
  }

  Color color = kWhite;
  std::unique_ptr<Texture> texture;
};
BRAK_COMPONENT(Patch);

class Peephole : public Clipper {
 public:
  // Measured from the node: a hole at x = 20 is open from 0 to 40.
  Rect ClipRect() const override { return {-20, -20, 40, 40}; }
};
BRAK_COMPONENT(Peephole);

// A box round its node, two units across, with a face of its own for each side; `gaps` leaves out the one
// ahead.
class Shell : public Renderer {
 public:
  void Submit(DrawList& list) override {
    // Built at the first draw and then kept, so after a change of gap the mesh must be reset
    // before it shows.
    if (!mesh) mesh = std::make_unique<Mesh>(Box());
    list.AddMesh(*mesh, 0, material, GetNode().WorldMatrix());
  }

  MeshData Box() const {
    MeshData box;
    for (int axis = 0; axis < 3; ++axis) {
      for (const float side : {-1.0F, 1.0F}) {
        // Sides are -1 and 1, so a gap of 0 leaves the box closed and a gap of 1 leaves out the
        // face at z = 1.
        if (axis == 2 && side == gap) continue;
        const auto first = static_cast<std::uint32_t>(box.positions.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
          Vec3 position;
          position[axis] = side;
          position[(axis + 1) % 3] = corner.x;
          position[(axis + 2) % 3] = corner.y;
          box.positions.push_back(position);
        }
        // Both faces of an axis wind the same way, so one points out of the box and the other into
        // it. Seen from inside, the box is whole only with a double-sided material.
        for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) box.indices.push_back(first + corner);
      }
    }
    return box;
  }

  float gap = 0;
  std::unique_ptr<Mesh> mesh;
  Material material{"Sky"};
};
BRAK_COMPONENT(Shell);

// The boost's blur, on a copy of the picture or, when let, in place.
class Smear : public ImageEffect {
 public:
  bool AltersImage() const override { return on; }
  bool WorksInPlace() const override { return inPlace; }
  void OnRenderImage(const RenderTarget& source, const RenderTarget& destination) override {
    for (const char* name : {"_CenterX", "_CenterY", "_SampleDist"}) material.SetFloat(name, 0.5F);
    material.SetFloat("_SampleStrength", 3);
    // The blur works on a picture an eighth as wide and high, 100 by 60 for one of 800 by 480.
    const TemporaryTarget small(source.Width() / 8, source.Height() / 8);
    const TemporaryTarget blurred(small.Width(), small.Height());
    Blit(source, small);
    Blit(small, blurred, material, 0);
    // The blurred picture lives only until the end of this call, so it is set on a copy and the
    // lasting material never refers to it.
    Material blend = material;
    blend.SetTexture("_BlurTex", blurred);
    // With separate buffers, pass 1 can read the sharp picture while it writes the mixed one. In a
    // shared buffer, pass 2 supplies the blur and alpha blending does the mixing.
    if (&source.Buffer() != &destination.Buffer()) return Blit(source, destination, blend, 1);
    blend.alphaMode = Material::AlphaMode::Blend;
    Blit(source, destination, blend, 2);
  }

  bool on = false;
  bool inPlace = false;
  Material material{"Quorvane/ImageEffect/Unlit/RadialBlur"};
};

class Drawing : public testing::Test {
 protected:
  void SetUp() override {
    // At this size the orthographic camera shows one unit to the pixel, which the probes below
    // rely on.
    Screen::SetSize(800, 480);
    Window::Open("Drawing", Window::Kind::Offscreen);
    Graphics::Start();
    // Comes before any test asks for the model by this name.
    OverrideAsset("Tiny.glb", PackGlb());
    camera =
        Build(
            R"({"tag": "MainCamera", "components": {"Camera": {"projection": "Orthographic", "layers": [0]}}})")
            .GetComponent<Camera>();
  }

  // Replaces the last picture, so anything to be compared has to be copied before the next call.
  void Draw() { picture = Graphics::Screenshot(); }

  // From the centre of the picture, with y up.
  Vec3 At(int x, int y) const {
    // Rows run from the top down. At(0, 0) is the pixel just right of and above the centre: column
    // 400 and row 239 of 800 by 480.
    const std::uint8_t* pixel = picture.At(picture.width / 2 + x, picture.height / 2 - 1 - y);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0F;
  }

  Ref<Camera> camera;
  Image picture;
};

TEST_F(Drawing, QuadsStackByCameraThenOrderThenTreeAndShareADrawCall) {
  Build(R"({"children": [
    {"name": "Top camera", "components": {"Camera": {"projection": "Orthographic", "layers": [5], "depth": 1}}},
    {"name": "By camera", "layer": 5, "order": -9, "at": [200, 0], "components": {"Patch": {"color": "#00ff00"}}},
    {"name": "By order", "order": 1, "at": [-200, 0], "components": {"Patch": {"color": "#00ff00"}}},
    {"name": "Under", "scale": [6, 1, 1], "components": {"Patch": {"color": "#ff0000"}}},
    {"name": "By tree", "components": {"Patch": {"color": "#0000ff80"}}},
    {"name": "Unseen", "layer": 6, "scale": 9, "components": {"Patch": {}}}]})");
  Draw();
  // This patch has the lowest order and still lies on the red bar, because its camera comes later.
  EXPECT_THAT(At(200, 0), IsNear(kGreen, kShade));
  // This one comes before the bar in the tree and lies on it by its order alone.
  EXPECT_THAT(At(-200, 0), IsNear(kGreen, kShade));
  // Blue at half alpha over red, since it comes later in the tree at the same order.
  EXPECT_THAT(At(0, 0), IsNear((kRed + kBlue) / 2.0F, kShade));
  EXPECT_THAT(At(0, 100), IsNear(kZero, kShade));
  // One call for the three quads of the first camera and one for the quad of the second. The
  // unseen patch adds none.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
}

// Red, then blue, then red again partly over the blue, then blue again on its own. The second red cannot go
// past the blue that it covers to join the first red; the second blue can go past it to join the first.
TEST_F(Drawing, AlikeQuadsMayPassWhatTheyDoNotOverlapToShareADrawCall) {
  // Each material gets a texture of its own, so red and blue cannot be drawn together.
  const auto plain = [](Pixels color) {
    Image image(1, 1);
    image.pixels = std::move(color);
    auto material = std::make_shared<Material>("Sprite");
    material->texture = std::make_shared<Texture>(std::move(image));
    return material;
  };
  const auto red = plain({255, 0, 0, 255});
  const auto blue = plain({0, 0, 255, 255});
  // The blue covers -50 to 50 and the second red 10 to 110, so they overlap from 10 to 50.
  for (const auto& [x, material] : {std::pair(-300, red), {0, blue}, {60, red}, {300, blue}}) {
    Build(fmt::format(R"({{"at": [{}, 0], "components": {{"Patch": {{}}}}}})", x))
        .GetComponent<Patch>()
        ->SetSharedMaterial(material);
  }
  Draw();
  // The first red, then both blues, then the second red.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 3);
  EXPECT_THAT(At(-300, 0), IsNear(kRed, kShade));
  EXPECT_THAT(At(-30, 0), IsNear(kBlue, kShade));
  EXPECT_THAT(At(30, 0), IsNear(kRed, kShade));
  EXPECT_THAT(At(300, 0), IsNear(kBlue, kShade));
}

TEST_F(Drawing, ClipsIntersectAndEndWithTheirBranch) {
  Build(R"({"children": [
    {"name": "Outer", "components": {"Peephole": {}}, "children": [
      {"name": "Inner", "at": [20, 0], "components": {"Peephole": {}, "Patch": {}}}]},
    {"name": "Beside", "at": [200, 0], "components": {"Patch": {}}}]})");
  Draw();
  // The outer hole is open from -20 to 20 and the inner from 0 to 40, which leaves 0 to 20. The
  // patch beside them is outside the branch and shows whole.
  for (const int x : {0, 19, 200}) EXPECT_THAT(At(x, 0), IsNear(kOne, kShade)) << x;
  for (const int x : {-1, 20}) EXPECT_THAT(At(x, 0), IsNear(kZero, kShade)) << x;
}

TEST_F(Drawing, ATextureShowsItsUpdatesTheRightWayUpAndCanBeGrey) {
  const auto patch = Build(R"({"components": {"Patch": {}}})").GetComponent<Patch>();
  patch->texture = std::make_unique<Texture>(2, 2, Image::Format::Rgba);
  // Draws once before the update, so the change has to reach a texture that is already in use.
  Draw();
  Image green(1, 1);
  green.pixels = {0, 255, 0, 255};
  // Column 1 of row 0 is the top right quarter of the patch; the other three texels stay empty.
  patch->texture->Update(1, 0, green);
  Draw();
  EXPECT_THAT(At(40, 40), IsNear(kGreen, kShade));
  EXPECT_THAT(At(40, -40), IsNear(kZero, kShade));

  patch->SetSharedMaterial(Material::Load("Materials/Gray"));
  Draw();
  // Green weighs about 0.59 in the usual formula for brightness.
  EXPECT_THAT(At(40, 40), IsNear(Vec3(0.59F), kShade));
}

TEST_F(Drawing, AMaterialShiftsAndRepeatsItsTexture) {
  const auto material =
      Build(R"({"components": {"MeshRenderer": {"quad": 100, "material": {"shader": "Unlit"}}}})")
          .GetComponent<MeshRenderer>()
          ->OwnMaterial();
  // Red on the left and green on the right, in columns narrow enough that the middle of a quarter of the
  // square takes in only its own half.
  Image halves(8, 1);
  for (int x = 0; x < halves.width; ++x) {
    std::uint8_t* pixel = halves.At(x, 0);
    pixel[x < halves.width / 2 ? 0 : 1] = 255;
    pixel[3] = 255;
  }
  // The cases below read outside 0 to 1, so the texture has to repeat.
  material->texture = std::make_shared<Texture>(halves, Sampling{.repeatU = true, .repeatV = true});

  const struct {
    Vec2 scale;
    Vec2 offset;
    std::array<Vec3, 4> quarters;  // from left to right
  } cases[] = {{{1, 1}, {0, 0}, {kRed, kRed, kGreen, kGreen}},
               {{1, 1}, {0.5F, 0}, {kGreen, kGreen, kRed, kRed}},
               {{2, 1}, {0, 0}, {kRed, kGreen, kRed, kGreen}},
               {{-1, 1}, {0.25F, 0}, {kRed, kGreen, kGreen, kRed}}};
  for (const auto& [scale, offset, quarters] : cases) {
    material->textureScale = scale;
    material->textureOffset = offset;
    Draw();
    for (int quarter = 0; quarter < 4; ++quarter) {
      // The probes at -38, -13, 12 and 37 are the middles of the four quarters, 25 units apart.
      EXPECT_THAT(At(-38 + 25 * quarter, 0), IsNear(quarters.at(quarter), kShade))
          << scale.x << " " << offset.x;
    }
  }
}

TEST_F(Drawing, MeshesShowTheirFrontsWithSmoothEdgesAndFade) {
  Node& rigid = *Instantiate("Tiny.glb").Find("Rigid");
  Draw();
  EXPECT_THAT(At(-190, 10), IsNear(kRed, kShade));
  // On the slanting edge a pixel is only partly covered; the wide tolerance takes any share of red
  // from about 0.2 to 0.8 and refuses a hard step.
  EXPECT_THAT(At(-150, 49), IsNear(kRed / 2.0F, 0.3F));

  // Mirroring turns the winding round, which must not make the front count as a back. The shape
  // flips about x = -200, so the probe moves from -190 to -210.
  rigid.SetLocalScale({-1, 1, 1});
  rigid.GetComponent<MeshRenderer>()->OwnMaterial()->color.a = 0.25F;
  Draw();
  EXPECT_THAT(At(-210, 10), IsNear(kRed / 4.0F, kShade));

  // The half turn undoes the mirroring in x, so the shape is back under the first probe but shows
  // its back, which is not drawn.
  rigid.Rotate(kUp, 180);
  Draw();
  EXPECT_THAT(At(-190, 10), IsNear(kZero, kShade));
}

TEST_F(Drawing, MeshesStandBetweenTheSpritesOfOtherCameras) {
  Build(R"({"children": [
    {"name": "Back camera", "components": {"Camera": {"projection": "Orthographic", "layers": [5], "depth": -1}}},
    {"name": "Top camera", "components": {"Camera": {"projection": "Orthographic", "layers": [6], "depth": 1}}},
    {"name": "Behind", "layer": 5, "scale": 9, "components": {"Patch": {"color": "#0000ff"}}},
    {"name": "Before", "layer": 6, "at": [-190, -45], "components": {"Patch": {"color": "#00ff00"}}}]})");
  Node& rigid = *Instantiate("Tiny.glb").Find("Rigid");
  Draw();
  EXPECT_THAT(At(-190, 10), IsNear(kRed, kShade));
  // The smoothed edge has to mix with the blue that an earlier camera drew, not with black.
  EXPECT_THAT(At(-150, 49), IsNear((kRed + kBlue) / 2.0F, 0.4F));
  EXPECT_THAT(At(-110, 90), IsNear(kBlue, kShade));
  // The green patch ends at y = 5, so this probe is under it and the one at y = 10 is not.
  EXPECT_THAT(At(-190, 2), IsNear(kGreen, kShade));

  rigid.GetComponent<MeshRenderer>()->OwnMaterial()->color.a = 0.5F;
  Draw();
  EXPECT_THAT(At(-190, 10), IsNear((kRed + kBlue) / 2.0F, kShade));
}

TEST_F(Drawing, OnlyASolidBackdropOverTheWholePictureSparesWhatIsUnderIt) {
  Build(R"({"name": "Under", "scale": 9, "components": {"Patch": {"color": "#ff0000"}}})");
  Node& cover = Build(R"({"name": "Cover", "order": 1, "components": {"Patch": {}}})");
  Patch& patch = *cover.GetComponent<Patch>();
  Image white(1, 1);
  white.pixels = {255, 255, 255, 255};
  // With a texture on the cover alone, the two patches do not share a draw call. A count of 1
  // therefore means that the one underneath was left out.
  patch.texture = std::make_unique<Texture>(white);

  const struct {
    Vec2 scale;
    float degrees;
    float alpha;
    // A scale of 8 by 4.8 fits the picture exactly, and a mirrored cover still covers. 7.9 is ten
    // pixels short. Turned by 45 degrees, the square reaches 566 along the axes, but a corner of
    // the picture needs 400 + 240 = 640, although the bounds would cover it.
    int drawCalls;
  } cases[] = {{{8, 4.8F}, 0, 1, 1},
               {{-9, 9}, 0, 1, 1},
               {{7.9F, 9}, 0, 1, 2},
               {{8, 8}, 45, 1, 2},
               {{9, 9}, 0, 0.9F, 2}};
  for (const auto& [scale, degrees, alpha, drawCalls] : cases) {
    cover.SetLocalScale({scale, 1});
    cover.SetLocalRotation(AngleAxis(degrees, kForward));
    patch.color.a = alpha;
    Draw();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, drawCalls) << scale.x << " " << degrees << " " << alpha;
  }
}

TEST_F(Drawing, ASkinFollowsItsClip) {
  Build(R"({"base": "Tiny.glb", "at": [0, -100], "components": {"Animator": {"clip": "Slide"}}})");
  // The clip moves on with the frames; the drawing afterwards shows the pose reached.
  RunSeconds(0.5);
  Draw();
  EXPECT_THAT(At(40, -90), IsNear(kZero, kShade));
  EXPECT_THAT(At(60, -90), IsNear(kRed, kShade));
}

TEST_F(Drawing, CopiesInViewAndInRangeShareADrawCall) {
  for (const Vec3& place :
       {Vec3(0, 0, 0), Vec3(100, 0, 0), Vec3(200, 0, 0), Vec3(0, 300, 0), Vec3(0, 0, 600)}) {
    Node& copy = Instantiate("Tiny.glb");
    copy.SetPosition(place);
    // Only the rigid triangle is left in each copy, so the counts below are of that alone.
    copy.Find("Skinned")->SetActive(false);
  }
  Draw();
  // One more of each lays the meshes over the picture.
  EXPECT_EQ(Graphics::LastFrame().triangles, 3 + 1);
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 1 + 1);
  for (const int x : {-190, -90, 10}) EXPECT_THAT(At(x, 10), IsNear(kRed, kShade)) << x;
}

// Two small meshes of their own that look alike, with the triangle between them from the eye; the far one
// stands behind the triangle.
TEST_F(Drawing, SmallMeshesThatLookAlikeShareADrawCallAndStillHideByDepth) {
  camera->GetNode().SetPosition({0, 0, -300});
  Instantiate("Tiny.glb").Find("Skinned")->SetActive(false);
  Build(R"({"children": [
    {"name": "Near", "at": [0, -150, -100], "components": {"MeshRenderer": {"quad": [100, 100], "color": "#00ff00"}}},
    {"name": "Far", "at": [-150, 50, 150], "components": {"MeshRenderer": {"quad": [100, 100], "color": "#00ff00"}}}]})");
  Draw();
  // The two green squares share a call, so the triangle cannot be drawn between them and only the
  // depth test can put it there. The other calls are the triangle's and the one that lays the
  // meshes over the picture.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2 + 1);
  for (const glm::ivec2& green : {glm::ivec2(0, -150), glm::ivec2(-110, 90)}) {
    EXPECT_GT(At(green.x, green.y).g, 0.3F);
    EXPECT_LT(At(green.x, green.y).r, kShade);
  }
  // The far square covers this spot too, but lies behind the triangle.
  EXPECT_THAT(At(-190, 10), IsNear(kRed, kShade));
}

TEST_F(Drawing, FogTakesWhatIsFarButNotTheSkyBehindIt) {
  camera->projection = Camera::Projection::Perspective;
  // The sky stays near the origin, 5000 units behind the eye, and is still seen, so it must be
  // drawn as if the eye were at the origin.
  camera->GetNode().SetPosition({0, 0, 5000});
  Build(R"({"components": {"Lighting": {"fogColor": "#00ff00", "fogStart": 100, "fogEnd": 300}}, "children": [
    {"name": "Sky", "at": [0, 0, 1],
     "components": {"MeshRenderer": {"quad": 9, "material": {"shader": "Sky", "color": "#0000ff"}}}},
    {"name": "Wall", "at": [0, 0, 5200],
     "components": {"MeshRenderer": {"quad": 50, "material": {"shader": "Unlit", "color": "#ff0000"}}}}]})");
  Draw();
  // The wall is 200 away, halfway between the fog's start at 100 and its end at 300.
  EXPECT_THAT(At(0, 0), IsNear((kRed + kGreen) / 2.0F, kShade));
  EXPECT_THAT(At(300, 0), IsNear(kBlue, kShade));
}

// A sky spares the wipe of the picture only when it leaves none of the frame before to show: here a red wall.
TEST_F(Drawing, ASkyStandsInForTheWipeOnlyWhereItCoversEveryPixel) {
  camera->background = Color(0, 1, 0, 1);
  Node& wall = Build(R"({"name": "Wall", "at": [0, 0, 50],
    "components": {"MeshRenderer": {"quad": 5000, "material": {"shader": "Unlit", "color": "#ff0000"}}}})");
  Node& sky = Build(R"({"name": "Sky", "components": {"Shell": {}}})");
  Shell& shell = *sky.GetComponent<Shell>();
  shell.material.doubleSided = true;
  shell.material.color = Color(0, 0, 1, 1);
  Image clear(1, 1);
  // White but with no alpha: with the mask on, this discards the whole sky.
  clear.pixels = {255, 255, 255, 0};
  const auto holes = std::make_shared<Texture>(clear);

  const struct {
    const char* what;
    // A bool turns into 0 or 1 here: false keeps the box closed and true leaves out the face
    // ahead.
    float gap;
    float alpha;
    bool masked;
    Vec3 at;
    Camera::Projection projection;
    glm::ivec2 probe;
    Vec3 seen;
  } cases[] = {
      {"around the eye", false, 1, false, kZero, Camera::Projection::Perspective, {0, 0}, kBlue},
      {"around the eye, to the edges",
       false,
       1,
       false,
       kZero,
       Camera::Projection::Perspective,
       {390, 230},
       kBlue},
      {"with a gap ahead", true, 1, false, kZero, Camera::Projection::Perspective, {0, 0}, kGreen},
      {"seen through",
       false,
       0.5F,
       false,
       kZero,
       Camera::Projection::Perspective,
       {0, 0},
       (kGreen + kBlue) / 2.0F},
      {"full of holes", false, 1, true, kZero, Camera::Projection::Perspective, {0, 0}, kGreen},
      {"ahead of the eye", false, 1, false, {0, 0, 5}, Camera::Projection::Perspective, {390, 230}, kGreen},
      {"flat on", false, 1, false, kZero, Camera::Projection::Orthographic, {390, 230}, kGreen},
  };
  for (const auto& [what, gap, alpha, masked, at, projection, probe, seen] : cases) {
    shell.gap = gap;
    // Forces the box to be built again with the new gap.
    shell.mesh.reset();
    shell.material.color.a = alpha;
    shell.material.texture = masked ? holes : nullptr;
    shell.material.alphaMode = masked ? Material::AlphaMode::Mask : Material::AlphaMode::Opaque;
    sky.SetPosition(at);
    camera->projection = projection;
    // The first picture is all red wall and the second has only the sky. Red at the probe would
    // mean that the wipe was skipped where the sky does not cover.
    wall.SetActive(true);
    sky.SetActive(false);
    Draw();
    wall.SetActive(false);
    sky.SetActive(true);
    Draw();
    EXPECT_THAT(At(probe.x, probe.y), IsNear(seen, kShade)) << what;
  }
}

// What a sky leaves open is the far distance, which takes the fog's colour; without a sky, or without fog,
// the camera's background shows.
TEST_F(Drawing, AnOpenSkyShowsTheFogThroughItsGap) {
  camera->projection = Camera::Projection::Perspective;
  camera->background = Color(0, 1, 0, 1);
  Node& scene = Build(R"({"components": {"Lighting": {"fogColor": "#ff00ff", "fogStart": 100, "fogEnd": 300}},
    "children": [{"name": "Sky", "components": {"Shell": {}}}]})");
  Shell& shell = *scene.Find("Sky")->GetComponent<Shell>();
  shell.material.doubleSided = true;
  shell.material.color = Color(0, 0, 1, 1);
  shell.gap = 1;
  Lighting& fog = *scene.GetComponent<Lighting>();

  Draw();
  EXPECT_THAT(At(0, 0), IsNear(Vec3(1, 0, 1), kShade)) << "through the gap";
  // A fog that ends at 0 counts as none, so the gap shows the background.
  fog.fogEnd = 0;
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(kGreen, kShade)) << "without fog";
  // Puts the fog back, so that the missing sky is the only difference in the last picture.
  fog.fogEnd = 300;
  scene.Find("Sky")->SetActive(false);
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(kGreen, kShade)) << "without a sky";
}

TEST_F(Drawing, AnImageEffectCostsNothingUntilItIsOnAndSparesLaterCameras) {
  Smear& smear = camera->GetNode().AddComponent<Smear>();
  Build(R"({"children": [
    {"name": "Top camera", "components": {"Camera": {"projection": "Orthographic", "layers": [5], "depth": 1}}},
    {"name": "Blurred", "at": [250, 0], "components": {"Patch": {}}},
    {"name": "Sharp", "layer": 5, "at": [-250, 0], "components": {"Patch": {}}}]})");
  Draw();
  // One draw for each camera's patch; the effect is attached but adds none.
  EXPECT_EQ(Graphics::LastFrame().drawCalls, 2);
  EXPECT_THAT(At(305, 0), IsNear(kZero, kShade));

  smear.on = true;
  Draw();
  // The patch ends at x = 300, so light at 305 can only come from the blur.
  EXPECT_GT(At(305, 0).r, 0.2F);
  // The second camera draws after the effect, so its patch keeps a hard edge at -300.
  EXPECT_THAT(At(-305, 0), IsNear(kZero, kShade));

  // A smaller picture sits in the middle of the window, and the old targets are gone.
  Screen::SetSize(400, 240);
  Draw();
  // At half size the first patch ends at 150 and the second begins at -150.
  EXPECT_GT(At(152, 0).r, 0.2F);
  EXPECT_THAT(At(-148, 0), IsNear(kOne, kShade));
}

// The blur lays its picture over the sharp one, which it reads texel for texel: any slip in where it reads
// would move or soften the edge in the middle.
TEST_F(Drawing, TheBlurLeavesTheMiddleSharpToThePixel) {
  Smear& smear = camera->GetNode().AddComponent<Smear>();
  smear.on = true;
  Build(R"({"name": "Edge", "at": [60, 0], "components": {"Patch": {}}})");
  // Units and pixels at the window's size, and a picture of half that in the middle of the window.
  for (const bool inPlace : {false, true}) {
    smear.inPlace = inPlace;
    // The patch begins at 60 - 50 = 10 units, which is pixel 10 at full size and pixel 5 at half.
    for (const auto& [width, firstLit] : {std::pair(800, 10), {400, 5}}) {
      SCOPED_TRACE(fmt::format("{} wide, in place {}", width, inPlace));
      Screen::SetSize(width, width * 3 / 5);
      Draw();
      EXPECT_THAT(At(firstLit - 1, 0), IsNear(kZero, kShade));
      EXPECT_THAT(At(firstLit, 0), IsNear(kOne, kShade));
      // Off the axis, so a slip in height would show as well.
      EXPECT_THAT(At(firstLit, firstLit), IsNear(kOne, kShade));
    }
  }
}

// In place, the blur is laid over the finished picture rather than mixed with a copy of it, which saves a
// draw over the whole picture and looks the same, to a step of a colour's 255.
TEST_F(Drawing, TheBlurInPlaceLooksAsTheBlurOnACopy) {
  Smear& smear = camera->GetNode().AddComponent<Smear>();
  smear.on = true;
  Build(R"({"children": [
    {"name": "Edge", "at": [60, 0], "components": {"Patch": {}}},
    {"name": "Orange", "at": [-250, 120], "components": {"Patch": {"color": "#ff8000"}}},
    {"name": "Blue", "at": [300, -150], "components": {"Patch": {"color": "#20c0ff"}}}]})");
  for (const int width : {800, 400}) {
    SCOPED_TRACE(width);
    Screen::SetSize(width, width * 3 / 5);
    smear.inPlace = false;
    Draw();
    const Image onACopy = picture;
    // Read now, because the next Draw replaces the counts.
    const int callsOnACopy = Graphics::LastFrame().drawCalls;
    smear.inPlace = true;
    Draw();
    EXPECT_EQ(Graphics::LastFrame().drawCalls, callsOnACopy - 1);
    int most = 0;
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) {
      // The bytes widen to int before the subtraction, so the difference may be negative.
      most = std::max(most, std::abs(picture.pixels[i] - onACopy.pixels[i]));
    }
    EXPECT_LE(most, 1);
  }
}

TEST_F(Drawing, ADebugLineLastsItsTime) {
  DebugDraw::SetEnabled(true);
  DebugDraw::Line({-100, 0, 900}, {100, 0, 900}, Color(kBlue, 1), 1);
  RunSeconds(0.9);
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(kBlue, kShade));
  // The line lives for one second: it still shows after 0.9 and is gone after 1.1.
  RunSeconds(0.2);
  Draw();
  EXPECT_THAT(At(0, 0), IsNear(kZero, kShade));
}

TEST_F(Drawing, ParticlesAndTrailsStayWhereTheirNodeHasBeen) {
  Node& comet = Build(R"({"at": [-300, 0], "components": {
    "ParticleSystem": {"space": "World", "burst": 1, "size": 40, "color": "#00ff00", "sortingOrder": 1},
    "TrailRenderer": {"life": 0.2, "width": 10, "colorOverLife": ["#ff0000"]}}})");
  for (int frame = 0; frame < 12; ++frame) {
    // Moves from -300 to 250 in twelve frames. It was at -200 nine frames before the last and at
    // 100 three frames before, so the trail has faded at the first and not yet at the second.
    comet.SetPosition({-300 + 50 * frame, 0, 0});
    RunFrames(1);
  }
  Draw();
  // The trail reaches only 5 above the path. At 15 this is the particle of size 40, which stayed
  // where it was released.
  EXPECT_THAT(At(-300, 15), IsNear(kGreen, kShade));
  EXPECT_THAT(At(-200, 0), IsNear(kZero, kShade));
  EXPECT_THAT(At(100, 0), IsNear(kRed, kShade));
}

}  // namespace
}  // namespace brakkovar
