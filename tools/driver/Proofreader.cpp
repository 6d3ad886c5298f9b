/*
 * Checks the layout of a live screen by geometry and returns each fault as a line of text.
 * Proofread takes the visible texts of a dialog, measures the ink of their glyphs and compares it
 * with the smallest size, the frame around it and the screen. Covered collects the texts and
 * buttons of some screens and reports those that a shown sprite of the cover overlaps. Both rest
 * on boxes in the same world units, taken from the vertices that would be drawn, not from the
 * nodes' nominal sizes.
 */
#include "driver/Proofreader.h"

#include <algorithm>
#include <optional>

#include "engine/core/Replace.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Mask.h"
#include "engine/sprites/ScrollArea.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/sprites/TextLayout.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/input/EventLayerController.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

constexpr float kSmallestSize = 14;
// Glyphs and their sizes are rounded to whole pixels.
constexpr float kSizeTolerance = 0.01F;
// Ink may stick out by this much, and boxes must overlap by more than this to meet.
constexpr float kPlaceTolerance = 1;

// In world units.
struct Box {
  // Starts inside out, so the first point added sets both corners. Until then the box is empty,
  // and an empty box holds nothing and meets nothing.
  Vec2 low{INFINITY};
  Vec2 high{-INFINITY};

  void Add(Vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  Vec2 Middle() const { return (low + high) / 2.0F; }
  bool IsEmpty() const { return low.x > high.x; }
  bool Holds(Vec2 point) const {
    // Takes the distance outside the box on each axis, negative when inside. For a box from 0 to
    // 100, 100.5 is held and 102 is not.
    return glm::all(glm::lessThanEqual(glm::max(low - point, point - high), Vec2(kPlaceTolerance)));
  }
  bool Holds(const Box& other) const { return Holds(other.low) && Holds(other.high); }
  // Edges that only touch do not count.
  bool Meets(const Box& other) const {
    // The overlap must exceed the tolerance on both axes: 0 to 10 meets 8 to 20, but not 9.5 to
    // 20.
    return glm::all(glm::lessThan(glm::max(low, other.low) + kPlaceTolerance, glm::min(high, other.high)));
  }
};

Box InkOf(GlyphonTextMesh& text) {
  // The vertices read below must belong to the present text, so the mesh is brought up to date
  // first.
  text.RefreshMesh();
  Box ink;
  // The text itself is drawn after its shadow and outline, with four corners a character.
  const std::size_t corners = 4 * DecodeUtf8(ReplaceAll(text.Text(), "\\n", "\n")).size();
  const auto glyphs = text.Vertices().last(corners);
  for (std::size_t i = 0; i < corners; i += 4) {
    // Two opposite corners in one place mean that the character has no area. Its position must not
    // widen the ink.
    if (glyphs[i].position == glyphs[i + 2].position) continue;
    for (const QuadVertex& corner : glyphs.subspan(i, 4)) {
      ink.Add(text.GetNode().ToWorld({corner.position.x, corner.position.y, 0}));
    }
  }
  return ink;
}

float SizeOf(GlyphonTextMesh& text) {
  const auto breaks = std::ranges::count(ReplaceAll(text.Text(), "\\n", "\n"), '\n');
  return text.Extent().y / (1 + static_cast<float>(breaks) * text.LineSpacing());
}

// Empty for a sprite that is out of view.
Box BoxOf(Sprite& sprite) {
  DrawList list;
  // Goes through the same list as drawing, with the interface's camera, so the box covers what
  // would reach the screen. An EventLayerController with a camera below it must exist.
  list.Begin(*EventLayerController::Instance()->GetNode().GetComponentInChildren<Camera>());
  list.Add(sprite, std::nullopt);
  list.Sort();
  Box box;
  for (const DrawList::Item* item : list.Sorted()) {
    for (const DrawList::PackedVertex& corner : list.VerticesOf(*item)) box.Add(corner.position);
  }
  return box;
}

bool IsShown(const Sprite& sprite) {
  return sprite.IsLive() && sprite.color.a > 0 && !sprite.SpriteName().empty();
}

// Panels, cards, buttons and ribbons: whatever is made to be stretched around something.
bool IsFrame(const Sprite& sprite) {
  // A sprite with a border can stretch in the middle while its edges keep their size, which is
  // what marks it as a frame.
  return IsShown(sprite) && SpriteLibrary::Named(sprite.SpriteName()).border != Vec4(0);
}

// Going up from the text: a frame, a picture that holds all of it, or a frame drawn earlier under its middle.
Ref<Sprite> FrameOf(const Node& text, const Box& ink, const Node& dialog) {
  for (Ref<Node> node = text.Parent(); node && node->IsWithin(dialog); node = node->Parent()) {
    const Ref<Sprite> own = node->GetComponent<Sprite>();
    if (own && (IsFrame(*own) || BoxOf(*own).Holds(ink))) return own;
    for (const Ref<Node>& child : node->Children()) {
      // Children are drawn in order, so those from the text's own branch onward lie over the text
      // or hold it and cannot be its background.
      if (text.IsWithin(*child)) break;
      const Ref<Sprite> beside = child->GetComponent<Sprite>();
      if (beside && IsFrame(*beside) && BoxOf(*beside).Holds(ink.Middle())) return beside;
    }
  }
  return {};
}

// Gives the first fault found, in the order size, frame, screen, or nothing. A text without ink,
// such as a blank one, has no fault.
std::optional<std::string> FaultOf(GlyphonTextMesh& text, const Node& dialog) {
  const Node& node = text.GetNode();
  const Box ink = InkOf(text);
  if (ink.IsEmpty()) return std::nullopt;
  if (const float size = SizeOf(text); size < kSmallestSize - kSizeTolerance) {
    return fmt::format("is set at {:.1f} units", size);
  }

  const Ref<Sprite> frame = FrameOf(node, ink, dialog);
  // What a mask may cut need only fit a frame that scrolls with it.
  const Ref<Mask> mask = node.GetComponentInParents<Mask>();
  // Inside a mask, a frame must lie below the mask's own node to count. A text in a scrolled list
  // is thus held to its row, but not to the panel around the list.
  const bool isFramed =
      frame &&
      (!mask || (frame->GetNode().IsWithin(mask->GetNode()) && &frame->GetNode() != &mask->GetNode()));
  // Left empty without a frame, or when the frame is out of view, and the next test is then
  // skipped.
  const Box room = isFramed ? BoxOf(*frame) : Box();
  if (!room.IsEmpty() && !room.Holds(ink)) return "sticks out of " + frame->GetNode().Name();

  // Half the screen in layout units, as the interface is centred on the origin. 1280 by 720 pixels
  // at 2 pixels a unit reach from (-320, -180) to (320, 180).
  const Vec2 corner = Screen::Size() / LayoutPixelsPerUnit() / 2.0F;
  // What scrolls may be off the screen for now, so it is let pass.
  const bool scrolls = mask || node.GetComponentInParents<ScrollArea>();
  if (!scrolls && !Box{-corner, corner}.Holds(ink)) return "is off the screen";
  return std::nullopt;
}

// From the node's dialog down.
std::string ShortPath(const Node& node) {
  const auto dialog = node.GetComponentInParents<UIBoxBase>();
  return dialog ? node.Path().substr(dialog->GetNode().Parent()->Path().size() + 1) : node.Path();
}

// A text or a button that a player must be able to see.
struct Sight {
  std::string name;
  Box box;
};

void AddSights(Node& screen, const Node& cover, std::vector<Sight>& sights) {
  for (const Ref<GlyphonTextMesh>& text : screen.GetComponentsInChildren<GlyphonTextMesh>()) {
    // What belongs to the cover is left out, or the cover would be reported for lying over its own
    // texts.
    if (!text->IsLive() || text->opacity <= 0 || text->GetNode().IsWithin(cover)) continue;
    const Box ink = InkOf(*text);
    if (!ink.IsEmpty())
      sights.push_back({fmt::format("{} \"{}\"", ShortPath(text->GetNode()), text->Text()), ink});
  }
  for (const Ref<Button>& button : screen.GetComponentsInChildren<Button>()) {
    const Ref<Sprite> look = button->GetComponent<Sprite>();
    // A button is judged by the sprite on its own node; without one that is shown, it is no sight.
    if (!button->IsLive() || !look || !IsShown(*look) || button->GetNode().IsWithin(cover)) continue;
    const Box box = BoxOf(*look);
    if (!box.IsEmpty()) sights.push_back({ShortPath(button->GetNode()), box});
  }
}

}  // namespace

// The cover is taken to be drawn above the screens, as the drawing order is not compared. Every
// overlapping pair gives a line, so a text under two pieces is named twice.
std::vector<std::string> Covered(Node& cover, const std::vector<Ref<Node>>& screens) {
  std::vector<Sight> sights;
  for (const Ref<Node>& screen : screens) AddSights(*screen, cover, sights);
  std::vector<std::string> faults;
  for (const Ref<Sprite>& piece : cover.GetComponentsInChildren<Sprite>()) {
    if (!IsShown(*piece)) continue;
    const Box box = BoxOf(*piece);
    for (const Sight& sight : sights) {
      if (box.Meets(sight.box))
        faults.push_back(fmt::format("{} lies over {}", ShortPath(piece->GetNode()), sight.name));
    }
  }
  return faults;
}

// Texts that are not live or are fully transparent are passed over. Each of the others gives at
// most one line, with its full path, its words and its first fault; an empty list means that none
// was found.
std::vector<std::string> Proofread(Node& dialog) {
  std::vector<std::string> faults;
  for (const Ref<GlyphonTextMesh>& text : dialog.GetComponentsInChildren<GlyphonTextMesh>()) {
    if (!text->IsLive() || text->opacity <= 0) continue;
    if (const std::optional<std::string> fault = FaultOf(*text, dialog)) {
      faults.push_back(fmt::format("{} \"{}\" {}", text->GetNode().Path(), text->Text(), *fault));
    }
  }
  return faults;
}

}  // namespace brakkovar
