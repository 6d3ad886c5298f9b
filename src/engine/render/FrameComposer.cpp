#include "engine/render/FrameComposer.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Coverage.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/Lighting.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuContext.h"
#include "engine/scene/World.h"

namespace brakkovar {
namespace {

template <class T, class Visit>
void ForEachLive(const Node& node, Visit visit) {
  for (const auto& component : node.Components()) {
    if (!component->IsLive()) continue;
    if (auto* match = dynamic_cast<T*>(component.get())) visit(*match);
  }
}

Bounds OnScreen(const Clipper& clipper, const Camera& camera) {
  const Rect rect = clipper.ClipRect();
  Bounds area;
  for (const float x : {rect.x, rect.x + rect.width}) {
    for (const float y : {rect.y, rect.y + rect.height}) {
      area.Include(camera.WorldToScreenPoint(clipper.GetNode().ToWorld({x, y, 0})));
    }
  }
  return area;
}

}  // namespace

FrameStats FrameComposer::Draw(Framebuffer& window) {
  GpuContext& context = GpuContext::Get();
  context.BeginFrame(window.Size());
  // A scene on its way out is behind whatever covers the change. Nothing is got ready for it, and what was
  // drawn for it goes now, before the cover's own pictures come, rather than with the scene.
  const bool sceneIsEnding = World::Get().IsLoadingScene();
  if (sceneIsEnding) context.ReleaseTargets();
  Gather();
  if (views.empty()) window.Clear(kBlack, false);

  const std::span<const View> shown = LeaveOutHidden();
  std::size_t onCanvas = shown.size();
  while (onCanvas > 0 && !shown[onCanvas - 1].NeedsCanvas()) --onCanvas;

  for (std::size_t i = 0; i < shown.size(); ++i) {
    const View& view = shown[i];
    Paint(view, i < onCanvas ? context.Canvas() : window, i == 0);
    const bool leavesCanvas = i + 1 == onCanvas;
    if (!view.effects.empty()) {
      ApplyEffects(view, context.Canvas(), leavesCanvas ? window : context.Canvas());
    } else if (leavesCanvas) {
      context.ResolveCanvas(window);
    }
  }

  // So that a new scene is ready by the time its loading page goes. What is shown goes first, and lets go of
  // its pixels before these come.
  if (!sceneIsEnding) {
    for (const View& view : std::span(views).first(views.size() - shown.size())) {
      Painter::Upload(view.list);
      if (view.NeedsCanvas()) context.Canvas();
    }
  }
  return context.painter.TakeStats();
}

void FrameComposer::Gather() {
  const auto cameras = Camera::All();
  views.resize(cameras.size());
  for (std::size_t i = 0; i < views.size(); ++i) {
    View& view = views[i];
    view.camera = cameras[i].Get();
    view.list.Begin(*view.camera);
    view.effects.clear();
    view.hidden = 0;
    ForEachLive<ImageEffect>(view.camera->GetNode(), [&](ImageEffect& effect) {
      if (effect.AltersImage()) view.effects.emplace_back(effect);
    });
    if (cameras[i] == Camera::Main()) DebugDraw::SubmitLines(view.list);
  }
  GatherTree(World::Get().Scene());
  GatherTree(World::Get().Persistent());
  for (View& view : views) view.list.Sort();
}

void FrameComposer::GatherTree(const Node& node) {
  if (!node.IsActive()) return;
  const std::size_t clippersAbove = clippers.size();
  ForEachLive<Clipper>(node, [&](const Clipper& clipper) { clippers.push_back(&clipper); });
  ForEachLive<Renderer>(node, [&](Renderer& renderer) { Offer(renderer); });
  for (int i = 0; i < node.ChildCount(); ++i) GatherTree(node.Child(i));
  clippers.resize(clippersAbove);
}

void FrameComposer::Offer(Renderer& renderer) {
  const int layer = renderer.GetNode().Layer();
  for (View& view : views) {
    if (!view.camera->Sees(layer)) continue;
    Guarded([&] { view.list.Add(renderer, ClipFor(*view.camera)); }, [&] { return Whereabouts(&renderer); });
  }
}

std::optional<Rect> FrameComposer::ClipFor(const Camera& camera) const {
  if (clippers.empty()) return std::nullopt;
  Vec2 min(0);
  Vec2 max = Screen::Size();
  for (const Clipper* clipper : clippers) {
    const Bounds area = OnScreen(*clipper, camera);
    min = glm::max(min, glm::round(Vec2(area.min)));
    max = glm::min(max, glm::round(Vec2(area.max)));
  }
  const Vec2 size = glm::max(max - min, 0.0F);
  return Rect{min.x, min.y, size.x, size.y};
}

std::span<const FrameComposer::View> FrameComposer::LeaveOutHidden() {
  for (std::size_t i = views.size(); i-- > 0;) {
    View& view = views[i];
    const auto& items = view.list.Sorted();
    // Among meshes, depth has a say in what hides what.
    for (std::size_t item = view.list.HasMeshes() ? 0 : items.size(); item-- > 0;) {
      if (!HidesWholePicture(view.list, *items[item])) continue;
      view.hidden = item;
      return std::span(views).subspan(i);
    }
    if (view.camera->clear == Camera::Clear::Color) return std::span(views).subspan(i);
  }
  return views;
}

bool FrameComposer::View::FitsInset() const {
  return camera->IsOrthographic() && camera->clear != Camera::Clear::Nothing;
}

void FrameComposer::Paint(const View& view, Framebuffer& target, bool isFirst) {
  const Camera& camera = *view.camera;
  // A sky that fills the picture leaves nothing of the old colour to show, so the wipe is left out.
  const bool wipesColor =
      (isFirst || camera.clear == Camera::Clear::Color) && !view.list.SkyFillsPicture(view.hidden);
  const bool wipesDepth = target.HasDepth() && (isFirst || camera.clear != Camera::Clear::Nothing);
  // Below the horizon a sky is the colour of the fog, as the farthest land is, so it may stop there and leave
  // the rest to the wipe: the ground hides that part of it anyway, and every pixel of it would be tested.
  const LightSettings& light = Lighting::Current();
  const bool fogUnderSky =
      !camera.IsOrthographic() && light.fogEnd > light.fogStart && view.list.HasSky(view.hidden);
  target.Clear(wipesColor ? std::optional(fogUnderSky ? light.fogColor : camera.background) : std::nullopt,
               wipesDepth);

  GpuContext& context = GpuContext::Get();
  if (target.HasDepth() || !view.list.HasMeshes()) {
    context.painter.Paint(view.list, light, target, view.hidden);
  } else if (const Rect area = PixelsReached(view.list); area.width > 0 && area.height > 0) {
    context.painter.Paint(view.list, light, context.inset.Begin(area, target.Size()));
    context.inset.LayOver(target, context.painter);
  }
}

void FrameComposer::ApplyEffects(const View& view, Framebuffer& canvas, Framebuffer& destination) {
  // The canvas cannot be read by a stretch, nor drawn over once resolved.
  if (view.effects.size() == 1 && view.effects.front()->WorksInPlace() && &destination != &canvas) {
    GpuContext::Get().ResolveCanvas(destination);
    const RenderTarget picture(destination);
    const Ref<ImageEffect>& effect = view.effects.front();
    Guarded([&] { effect->OnRenderImage(picture, picture); }, [&] { return Whereabouts(effect.Get()); });
    return;
  }
  const glm::ivec2 size = canvas.Size();
  auto source = std::make_unique<TemporaryTarget>(size.x, size.y);
  canvas.CopyTo(source->Buffer());
  const auto apply = [&](const Ref<ImageEffect>& effect, const RenderTarget& target) {
    Guarded([&] { effect->OnRenderImage(*source, target); }, [&] { return Whereabouts(effect.Get()); });
  };
  for (const Ref<ImageEffect>& effect : std::span(view.effects).first(view.effects.size() - 1)) {
    auto next = std::make_unique<TemporaryTarget>(size.x, size.y);
    apply(effect, *next);
    source = std::move(next);
  }
  apply(view.effects.back(), RenderTarget(destination));
}

}  // namespace brakkovar
