// Turns a sorted draw list into draw calls: one for each run of items that differ only in where they are.
#pragma once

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

  void WarmUp(const Shader& shader, const Mesh& speck, const Texture& texture);
  void Prepare(const Item& item);
  Program& UseProgram(const Variant& variant);
  void SetSceneUniforms(Program& program) const;
  void SetRasterState(const Item& item) const;
  void DrawMeshes(Run run);
  void DrawQuads(Run run, const DrawList& list);
  void Count(std::size_t triangles);

  ProgramLibrary programs;
  QuadStream quads;
  Scene scene;
  std::vector<const Program*> toldOfScene;
  std::vector<Placement> placements;
  std::vector<DrawList::PackedVertex> corners;
  FrameStats stats;
};

}  // namespace brakkovar
