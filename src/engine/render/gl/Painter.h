// Turns a sorted draw list into draw calls: one for each run of items that differ only in where they are.
// So that those alike come together, blended things may change places with those that they do not overlap in
// the picture, which cannot then tell, and solid meshes with one another, which the depth test sorts out.
#pragma once

#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Program.h"

namespace brakkovar {

class Framebuffer;
struct LightSettings;

class Painter {
 public:
  // Leaves out the first `hidden` items.
  void Paint(const DrawList& list, const LightSettings& light, const Framebuffer& target,
             std::size_t hidden = 0);
  // Sends the list's textures and meshes to the device, and draws nothing.
  static void Upload(const DrawList& list);
  // Covers the framebuffer that is bound, or with a material that blends is laid over it.
  void PaintEffect(const Framebuffer& source, const Material& material, int pass);

  // Draws a speck in each of the usual ways, so that no driver stops to compile in the middle of a race.
  void WarmUp(const Framebuffer& target);

  // What has been drawn since the last call.
  FrameStats TakeStats() { return std::exchange(stats, {}); }

 private:
  using Item = DrawList::Item;
  using Run = std::span<const Item* const>;

  // What holds for all that one camera draws.
  struct Scene {
    Mat4 viewProjection{1};
    glm::mat3 cameraAxes{1};
    Vec4 eye{0, 0, 0, 1};
    const LightSettings* light = nullptr;
    const Framebuffer* target = nullptr;
  };

  // Where an item may show, in the picture's coordinates from -1 to 1.
  struct Area {
    Vec2 min{-std::numeric_limits<float>::infinity()};
    Vec2 max{std::numeric_limits<float>::infinity()};

    bool Overlaps(const Area& other) const;
  };

  // What an item may be drawn before to join those like it.
  enum class Passing { Nothing, WhatItDoesNotOverlap, Anything };

  // A run to be, and where its items show.
  struct Group {
    void Begin(const Item& head, Passing itsPassing);
    void Add(const Area& area);
    bool Overlaps(const Area& area) const;

    const Item* first = nullptr;
    Passing passing = Passing::Nothing;
    Area reach;
    std::vector<Area> areas;
    std::size_t next = 0;  // where its next item goes in the new order
  };

  void WarmUp(const Shader& shader, const Mesh& speck, const Texture& texture);
  static Passing PassingOf(const Item& item);
  Run Regroup(Run items);
  Area AreaOf(const Item& item) const;
  void Prepare(const Item& item);
  Program& UseProgram(const Variant& variant);
  void SetSceneUniforms(Program& program) const;
  void SetRasterState(const Item& item) const;
  void DrawMeshes(Run run);
  void DrawQuads(Run run, const DrawList& list);
  void Count(std::size_t triangles);

  ProgramLibrary programs;
  QuadStream quads;
  MeshStream smallMeshes;
  Scene scene;
  std::vector<const Program*> toldOfScene;
  std::vector<Group> groups;  // kept from frame to frame, with room for their areas
  std::vector<std::size_t> groupOf;
  std::vector<const Item*> regrouped;
  std::vector<Placement> placements;
  std::vector<DrawList::PackedVertex> corners;
  FrameStats stats;
};

}  // namespace brakkovar
