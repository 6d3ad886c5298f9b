/*
 * Gathers lines and labels while enabled, and turns the lines into thin quads that face the
 * camera. All calls go through View, which on its first use in a frame drops the labels of earlier
 * frames and the lines whose time is over. Lines leave through SubmitLines and labels through
 * Labels; neither empties the lists.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Forever.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"

namespace brakkovar {
namespace {

// Half the width of a line, for each unit that it is away: about two pixels in all.
constexpr float kHalfWidthPerUnit = 0.0015F;

struct Segment {
  Vec3 from;
  Vec3 to;
  Color color;
  // In the time of Time::Now. A line given 0 seconds lasts through its own frame and goes once the
  // clock has moved on.
  double until;
};

struct DebugView {
  bool enabled = false;
  std::int64_t frame = 0;
  std::vector<Segment> lines;
  std::vector<DebugDraw::ScreenLabel> labels;
};

// The view, without what has run out before this frame.
DebugView& View() {
  auto& view = Forever<DebugView>();
  if (view.frame != Time::FrameCount()) {
    view.frame = Time::FrameCount();
    view.labels.clear();
    std::erase_if(view.lines, [](const Segment& line) { return line.until < Time::Now(); });
  }
  return view;
}

}  // namespace

bool DebugDraw::IsEnabled() {
  return View().enabled;
}

void DebugDraw::SetEnabled(bool enabled) {
  // A real change starts a fresh view, which clears lines and labels; setting the same value again
  // keeps them.
  if (enabled != IsEnabled()) View() = {.enabled = enabled};
}

void DebugDraw::Line(Vec3 from, Vec3 to, const Color& color, float seconds) {
  if (IsEnabled()) View().lines.push_back({from, to, color, Time::Now() + seconds});
}

void DebugDraw::Label(const Rect& area, std::string text, const Color& color) {
  if (IsEnabled()) View().labels.push_back({area, std::move(text), color});
}

std::vector<DebugDraw::ScreenLabel> DebugDraw::Labels() {
  return View().labels;
}

void DebugDraw::SubmitLines(DrawList& list) {
  const Vec3 eye = list.GetCamera().GetNode().Position();
  std::vector<QuadVertex> corners;
  for (const Segment& line : View().lines) {
    // At right angles to both the line and the sight to its start, so the quad shows its broad
    // side.
    const Vec3 side = Normalized(glm::cross(line.to - line.from, line.from - eye)) * kHalfWidthPerUnit;
    // Widens with distance to look equally thick: 10 units away it is 0.015 to each side.
    const Vec3 fromSide = side * glm::distance(eye, line.from);
    const Vec3 toSide = side * glm::distance(eye, line.to);
    // Goes round the quad's edge, which is why the signs swap at the far end.
    for (const Vec3& corner :
         {line.from - fromSide, line.from + fromSide, line.to + toSide, line.to - toSide}) {
      corners.push_back({corner, {}, line.color});
    }
  }
  list.AddWorldQuads(corners, nullptr, nullptr);
}

}  // namespace brakkovar
