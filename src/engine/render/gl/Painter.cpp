/*
 * Paint records the camera's scene, regroups the sorted items so that like ones are neighbours,
 * and walks the result run by run. For each run, Prepare sets textures, raster state and uniforms
 * from the first item alone, so ShareDrawCall has to compare whatever Prepare reads from an item.
 * The run then goes out as copies of one mesh, as a stream of small meshes, or as quads. The scene
 * has to be set before regrouping and drawing, since both read it. PaintEffect stands apart and
 * needs no scene.
 */
#include "engine/render/gl/Painter.h"

#include <algorithm>

#include <GLES3/gl3.h>

#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GpuTexture.h"

namespace brakkovar {
namespace {

using Stage = DrawList::Stage;

// Unit 0 is the main texture's, and those after this one are for a material's parameters.
constexpr int kFillUnit = 1;
// A mesh of no more vertices than this may share a draw call with other small ones: their vertices are sent
// anew each time, which costs less than a call of its own.
constexpr std::size_t kFewVertices = 300;

// A big picture goes to the rasteriser's threads once this share of its triangles has been sent, so that they
// wipe it and draw the nearest things while the rest is on its way rather than wait for all of it. Each
// hand-over costs them another pass over the picture's memory, which a small picture does not win back.
constexpr double kHandOverShare = 0.15;
constexpr std::size_t kTrianglesWorthHandingOver = 8000;

void Switch(GLenum capability, bool on) {
  on ? glEnable(capability) : glDisable(capability);
}

// Squaring roughly undoes the gamma of a picked colour: 0.5 becomes 0.25.
Vec3 ToLight(const Color& color) {
  return color * color;
}

// Transposing turns rows into columns, of which the first three are kept. The dropped fourth row
// is 0, 0, 0, 1 for any matrix that only moves, turns, scales or shears.
glm::mat3x4 RowsOf(const Mat4& matrix) {
  return glm::mat3x4(glm::transpose(matrix));
}

// A scale of -1 along one axis gives a negative determinant and turns the winding of the triangles
// around; along two axes it does not.
bool IsMirrored(const DrawList::Item& item) {
  return glm::determinant(glm::mat3(item.toWorld)) < 0;
}

bool Blends(const DrawList::Item& item) {
  return item.stage == Stage::Sky ? item.material->IsTransparent()
                                  : item.stage == Stage::Blended && !item.solid;
}

// A solid thing that is only fading still hides its own far side.
bool WritesDepth(const DrawList::Item& item) {
  return item.mesh != nullptr && item.material->shader->role == Shader::Role::Surface &&
         item.material->alphaMode != Material::AlphaMode::Blend;
}

// Materials that are separate objects but equal in value may still share a call. A new property
// that Prepare or VariantFor reads belongs in this list too, or items would be drawn with the look
// of their run's first.
bool LookAlike(const Material& a, const Material& b) {
  const auto looks = [](const Material& m) {
    return std::tie(m.shader, m.color, m.fillTexture, m.textureOffset, m.textureScale, m.gloss, m.alphaMode,
                    m.doubleSided, m.fog);
  };
  return &a == &b || (looks(a) == looks(b) && a.Parameters() == b.Parameters());
}

// Skinned meshes are left out because their joints are uniforms, which hold for a whole draw call.
bool IsSmall(const DrawList::Item& item) {
  return item.mesh != nullptr && item.joints.empty() && item.mesh->Data().positions.size() <= kFewVertices;
}

// Everything that is set once per draw call must agree here, while placement and tint may differ.
// Mirrored meshes keep apart from others because the front face is set per call; quads are not
// culled, so for them it does not matter.
bool ShareDrawCall(const DrawList::Item& a, const DrawList::Item& b) {
  const bool sameShape = a.mesh == b.mesh && a.part == b.part;
  return (sameShape || (IsSmall(a) && IsSmall(b))) && a.texture == b.texture && a.stage == b.stage &&
         a.solid == b.solid && a.clip == b.clip && a.joints.empty() && b.joints.empty() &&
         LookAlike(*a.material, *b.material) && (a.mesh == nullptr || IsMirrored(a) == IsMirrored(b));
}

// A quad has four vertices and two triangles, hence half the vertex count.
std::size_t TrianglesOf(const DrawList::Item& item) {
  return item.mesh != nullptr ? item.mesh->Data().parts.at(item.part).indexCount / 3 : item.vertexCount / 2;
}

bool IsFilled(const DrawList::Item& item) {
  return item.mesh == nullptr && item.material->fillTexture != nullptr;
}

Variant VariantFor(const DrawList::Item& item) {
  const Material& material = *item.material;
  return {.shader = material.shader,
          .textured = item.texture != nullptr,
          .filled = IsFilled(item),
          .masked = item.texture != nullptr && material.alphaMode == Material::AlphaMode::Mask,
          .glossy = material.shader->lit && material.gloss > 0,
          .skinned = !item.joints.empty()};
}

// Gives a factor and an offset that take a distance to 0 where fog starts and 1 where it ends.
// From 10 to 50 they are 0.025 and -0.25, so a distance of 30 yields 0.5. An empty or reversed
// range gives no fog, and no division by zero.
Vec2 FogRamp(const LightSettings& light) {
  if (light.fogEnd <= light.fogStart) return Vec2(0);
  return Vec2(1, -light.fogStart) / (light.fogEnd - light.fogStart);
}

// The texture is fetched before the unit is switched, so that whatever an upload binds does not
// land on the fill's unit. Unit 0 is made active again because GpuTexture::Bind acts on the active
// one.
void BindFill(const Texture& fill) {
  GpuTexture& uploaded = fill.OnDevice();
  glActiveTexture(GL_TEXTURE0 + kFillUnit);
  uploaded.Bind();
  glActiveTexture(GL_TEXTURE0);
}

// The program must be in use already. Pictures take units from 2 upwards, in the order of the
// parameters, and a null one takes none. Unit 0 is active again afterwards, which callers that
// bind the main texture next rely on.
void SetParameters(Program& program, const Material& material) {
  int unit = kFillUnit;
  for (const auto& [name, parameter] : material.Parameters()) {
    if (const auto* number = std::get_if<float>(&parameter)) {
      program.Set(name, *number);
    } else if (const auto* vector = std::get_if<Vec4>(&parameter)) {
      program.Set(name, *vector);
    } else if (const auto& picture = std::get<Ref<const Framebuffer>>(parameter)) {
      glActiveTexture(GL_TEXTURE0 + ++unit);
      picture->BindAsTexture();
      glActiveTexture(GL_TEXTURE0);
      program.Set(name, unit);
    }
  }
}

}  // namespace

// The list must hold at least `hidden` items. Those left out count neither for the regrouping nor
// for the hand-over.
void Painter::Paint(const DrawList& list, const LightSettings& light, const Framebuffer& target,
                    std::size_t hidden) {
  const Camera& camera = list.GetCamera();
  const Node& node = camera.GetNode();
  // The eye's last component tells the two kinds of camera apart: 1 goes with a position, 0 with a
  // direction that is the same everywhere. Prepare turns fog off when it is 0.
  scene = {camera.ProjectionMatrix() * camera.ViewMatrix(), glm::mat3_cast(node.Rotation()),
           camera.IsOrthographic() ? Vec4(-node.Forward(), 0) : Vec4(node.Position(), 1), &light, &target};
  // Programs keep their uniforms from one Paint to the next, so each has to be told of the new
  // scene when it is first used.
  toldOfScene.clear();
  target.Bind();
  // Sprites stack by their order alone, unless there are meshes among them to hide behind.
  Switch(GL_DEPTH_TEST, target.HasDepth() && (list.HasMeshes() || !camera.IsOrthographic()));

  const Run items = Regroup(Run(list.Sorted()).subspan(hidden));
  std::size_t triangles = 0;
  for (const Item* item : items) triangles += TrianglesOf(*item);
  // Of 10000 triangles, the hand-over comes once 1500 have been drawn. One more than the total is
  // never reached, which stands for no hand-over.
  std::size_t handOverAt = triangles >= kTrianglesWorthHandingOver
                               ? static_cast<std::size_t>(kHandOverShare * static_cast<double>(triangles))
                               : triangles + 1;

  // The statistics run on over several paints until they are taken, so only the difference belongs
  // to this one.
  const int countedBefore = stats.triangles;
  for (Run rest = items; !rest.empty();) {
    std::size_t length = 1;
    while (length < rest.size() && ShareDrawCall(*rest.front(), *rest[length])) ++length;
    Prepare(*rest.front());
    rest.front()->mesh != nullptr ? DrawMeshes(rest.first(length)) : DrawQuads(rest.first(length), list);
    if (static_cast<std::size_t>(stats.triangles - countedBefore) >= handOverAt) {
      glFlush();
      // Out of reach from here on, so that there is one flush at most.
      handOverAt = triangles + 1;
    }
    rest = rest.subspan(length);
  }
}

// Areas that merely touch do not overlap. An area without bounds overlaps any ordinary one, and an
// inside-out one, as a new group's reach is, overlaps nothing.
bool Painter::Area::Overlaps(const Area& other) const {
  return glm::all(glm::lessThan(min, other.max)) && glm::all(glm::lessThan(other.min, max));
}

// Groups are reused, so all that the last frame left must go. The reach starts inside out, so that
// the first area added becomes the reach.
void Painter::Group::Begin(const Item& head, Passing itsPassing) {
  first = &head;
  passing = itsPassing;
  reach = {Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
  areas.clear();
}

void Painter::Group::Add(const Area& area) {
  reach = {glm::min(reach.min, area.min), glm::max(reach.max, area.max)};
  areas.push_back(area);
}

// The common reach rules out most distant items cheaply, but it may span gaps: with one area at
// the far left and one at the far right, something in the middle passes the first test and fails
// the second.
bool Painter::Group::Overlaps(const Area& area) const {
  return area.Overlaps(reach) &&
         std::ranges::any_of(areas, [&](const Area& own) { return own.Overlaps(area); });
}

// Opaque things that write no depth, and the sky, keep their place, since the depth test could not
// put right a change of order.
Painter::Passing Painter::PassingOf(const Item& item) {
  if (item.stage == Stage::Blended) return Passing::WhatItDoesNotOverlap;
  return item.stage == Stage::Opaque && WritesDepth(item) ? Passing::Anything : Passing::Nothing;
}

// With a pixel to spare all round. What reaches behind the eye, or has no bounds, may show anywhere.
Painter::Area Painter::AreaOf(const Item& item) const {
  if (item.reach.IsEmpty()) return {};
  Area area{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
  for (int corner = 0; corner < 8; ++corner) {
    // The three bits of the number choose between least and greatest on each axis: corner 5 takes
    // the greatest x and z and the least y.
    const Vec3 share((corner & 1) != 0, (corner & 2) != 0, (corner & 4) != 0);
    const Vec4 clip = scene.viewProjection * Vec4(glm::mix(item.reach.min, item.reach.max, share), 1);
    if (clip.w <= 0) return {};
    area.min = glm::min(area.min, Vec2(clip) / clip.w);
    area.max = glm::max(area.max, Vec2(clip) / clip.w);
  }
  // The picture is 2 units across, so at a width of 800 a pixel is 0.0025.
  const Vec2 pixel = 2.0F / Vec2(scene.target->Size());
  return {area.min - pixel, area.max + pixel};
}

// Each item joins the latest run that it could share a draw call with, unless that would take it past
// something that it may not pass. The runs then follow one another in the order in which they were begun.
Painter::Run Painter::Regroup(Run items) {
  std::size_t begun = 0;
  groupOf.clear();
  for (const Item* item : items) {
    const Passing passing = PassingOf(*item);
    // Only blended things are tested for overlap, so the others are spared the projection and keep
    // an area without bounds.
    const Area area = passing == Passing::WhatItDoesNotOverlap ? AreaOf(*item) : Area();
    // Stands for no group found, since the groups in use are those below `begun`.
    std::size_t joined = begun;
    for (std::size_t group = begun; group-- > 0;) {
      // Tested before the barrier below, because joining a group passes only the groups after it.
      // Solid meshes A, B, A thus become A, A, B, and even an item that may pass nothing can join
      // the latest group.
      if (ShareDrawCall(*groups[group].first, *item)) {
        joined = group;
        break;
      }
      const Group& between = groups[group];
      if (passing == Passing::Nothing || between.passing != passing ||
          (passing == Passing::WhatItDoesNotOverlap && between.Overlaps(area))) {
        break;
      }
    }
    if (joined == begun) {
      // Groups past `begun` are left from earlier frames and keep the memory of their areas.
      if (begun == groups.size()) groups.emplace_back();
      groups[begun++].Begin(*item, passing);
    }
    // Added even when it has no bounds, since the number of areas is also the number of items in
    // the group.
    groups[joined].Add(area);
    groupOf.push_back(joined);
  }

  std::size_t start = 0;
  // Each group starts where the one before it ends: sizes of 3, 1 and 2 start at 0, 3 and 4.
  for (Group& group : std::span(groups).first(begun)) {
    group.next = start;
    start += group.areas.size();
  }
  regrouped.resize(items.size());
  // Going through the items in their old order keeps that order within each group, which blended
  // things that overlap depend on. The span returned stays good until the next regrouping.
  for (std::size_t i = 0; i < items.size(); ++i) regrouped[groups[groupOf[i]].next++] = items[i];
  return regrouped;
}

void Painter::Upload(const DrawList& list) {
  for (const Item* item : list.Sorted()) {
    if (item->texture != nullptr) item->texture->OnDevice();
    if (item->mesh != nullptr) item->mesh->OnDevice();
  }
}

// Draws one triangle with no vertex array, so the vertex shader has only the vertex's number to go
// by. The scissor test and the viewport stay as the caller set them, which Inset::LayOver uses to
// confine the effect.
void Painter::PaintEffect(const Framebuffer& source, const Material& material, int pass) {
  Program& program = programs.Get({.shader = material.shader, .pass = pass});
  program.Use();
  SetParameters(program, material);
  // Goes to unit 0, which SetParameters has left active.
  source.BindAsTexture();
  for (const GLenum capability : {GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  Switch(GL_BLEND, material.alphaMode == Material::AlphaMode::Blend);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  Count(1);
}

void Painter::Prepare(const Item& item) {
  const Material& material = *item.material;
  // First, since an upload may draw mipmaps with a state of its own.
  if (IsFilled(item)) BindFill(*material.fillTexture);
  if (item.texture != nullptr) item.texture->OnDevice().Bind();
  SetRasterState(item);

  Program& program = UseProgram(VariantFor(item));
  program.Set("uColor", material.color);
  program.Set("uScaleOffset", Vec4(material.textureScale, material.textureOffset));
  program.Set("uAlphaUse", Vec2(Blends(item), material.shader->role != Shader::Role::Additive));
  program.Set("uFogRamp", material.fog && scene.eye.w != 0 ? FogRamp(*scene.light) : Vec2(0));
  program.Set("uGloss", material.gloss);
  if (IsFilled(item)) program.Set("uFill", kFillUnit);
  SetParameters(program, material);
  // Setting an array of uniforms reads its first element, so an empty one must not get that far.
  if (item.joints.empty()) return;
  std::vector<glm::mat3x4> joints;
  std::ranges::transform(item.joints, std::back_inserter(joints), RowsOf);
  program.Set("uJoints", joints);
}

Program& Painter::UseProgram(const Variant& variant) {
  Program& program = programs.Get(variant);
  program.Use();
  // Told once per Paint, however many runs use it. Programs are known by address, so two variants
  // that share one are also told once.
  if (std::ranges::find(toldOfScene, &program) == toldOfScene.end()) {
    toldOfScene.push_back(&program);
    SetSceneUniforms(program);
  }
  return program;
}

void Painter::SetSceneUniforms(Program& program) const {
  const LightSettings& light = *scene.light;
  program.Set("uViewProjection", scene.viewProjection);
  program.Set("uCameraAxes", scene.cameraAxes);
  program.Set("uEye", scene.eye);
  // The sun's direction is the way its light travels, so the way to the sun is its opposite.
  program.Set("uToSun", -Normalized(light.sunDirection));
  program.Set("uSunLight", ToLight(light.sunColor) * light.sunIntensity);
  program.Set("uSkyLight", ToLight(light.skyColor));
  program.Set("uGroundLight", ToLight(light.groundColor));
  program.Set("uFogColor", Vec3(light.fogColor));
}

void Painter::SetRasterState(const Item& item) const {
  Switch(GL_BLEND, Blends(item));
  // Colours count as already multiplied by their alpha. A pixel of alpha 0 is therefore added to
  // the picture, so additive shaders need no other function.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(WritesDepth(item));
  Switch(GL_CULL_FACE, item.mesh != nullptr && !item.material->doubleSided);
  // Clockwise triangles face the viewer, unless mirroring has turned them around.
  glFrontFace(IsMirrored(item) ? GL_CCW : GL_CW);
  // Switched off for items without a clip, or the last one's would still cut them.
  Switch(GL_SCISSOR_TEST, item.clip.has_value());
  if (!item.clip) return;
  // Clips are given within the picture, which need not start at the framebuffer's corner.
  const glm::ivec2 corner = scene.target->Origin() + glm::ivec2(item.clip->x, item.clip->y);
  glScissor(corner.x, corner.y, static_cast<GLsizei>(item.clip->width),
            static_cast<GLsizei>(item.clip->height));
}

void Painter::DrawMeshes(Run run) {
  const Item& head = *run.front();
  // A run of mixed shapes holds only small meshes without joints, as ShareDrawCall saw to, so they
  // can go through the stream.
  if (std::ranges::any_of(
          run, [&](const Item* item) { return item->mesh != head.mesh || item->part != head.part; })) {
    std::size_t triangles = 0;
    for (const Item* item : run) {
      const MeshData::Part& part = item->mesh->Data().parts.at(item->part);
      smallMeshes.Add(item->mesh->Data(), part, {RowsOf(item->toWorld), item->tint});
      triangles += part.indexCount / 3;
    }
    smallMeshes.Draw();
    return Count(triangles);
  }
  placements.clear();
  for (const Item* item : run) placements.push_back({RowsOf(item->toWorld), item->tint});
  const Mesh& mesh = *run.front()->mesh;
  const MeshData::Part& part = mesh.Data().parts.at(run.front()->part);
  mesh.OnDevice().Draw(part, placements);
  // Every copy counts: a part of 300 indices drawn 5 times makes 500 triangles.
  Count(part.indexCount / 3 * run.size());
}

void Painter::DrawQuads(Run run, const DrawList& list) {
  corners.clear();
  // Copied in the run's order, so that later quads still lie over earlier ones.
  for (const Item* item : run) std::ranges::copy(list.VerticesOf(*item), std::back_inserter(corners));
  quads.Draw(corners);
  Count(corners.size() / 2);
}

void Painter::Count(std::size_t triangles) {
  stats.triangles += static_cast<int>(triangles);
  ++stats.drawCalls;
}

}  // namespace brakkovar
