// Puts a frame together from its cameras. A world of meshes needs a multisampled canvas with depth and image
// effects need a picture to read; the cameras after the last that needs either draw straight into the window,
// their meshes by way of an inset. What a later camera covers completely is not drawn.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/Graphics.h"

namespace brakkovar {

class Clipper;
class Framebuffer;
class ImageEffect;
class Node;

class FrameComposer {
 public:
  FrameStats Draw(Framebuffer& window);

 private:
  struct View {
    const Camera* camera = nullptr;
    DrawList list;
    std::vector<Ref<ImageEffect>> effects;
    std::size_t hidden = 0;  // how many of its items lie under a backdrop of its own

    bool FitsInset() const;
    bool NeedsCanvas() const { return (list.HasMeshes() && !FitsInset()) || !effects.empty(); }
  };

  void Gather();
  void GatherTree(const Node& node);
  void Offer(Renderer& renderer);
  std::optional<Rect> ClipFor(const Camera& camera) const;
  std::span<const View> LeaveOutHidden();
  static void Paint(const View& view, Framebuffer& target, bool isFirst);
  static void ApplyEffects(const View& view, Framebuffer& canvas, Framebuffer& destination);

  std::vector<View> views;
  std::vector<const Clipper*> clippers;  // of the node being visited, and above it
};

}  // namespace brakkovar
