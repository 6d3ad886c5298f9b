/*
 * Builds a title from one tile per character, each a background sprite with a text child, and
 * centres the row on the node. RebuildText does the work when bApplyNow is set: it finds tiles by
 * their numbered names, reuses, creates or destroys them, then passes the remaining ones in
 * reading order to SetHorizontalPosition.
 */
#include "ui/layout/TitleTextGenerator.h"

#include <algorithm>
#include <utility>

#include "engine/sprites/Sprite.h"
#include "engine/sprites/TextLayout.h"
#include "ui/text/GlyphonTextMesh.h"

namespace brakkovar {
namespace {

Ref<GlyphonTextMesh> TextOf(Node& tile) {
  return tile.GetComponentInChildren<GlyphonTextMesh>();
}

}  // namespace

BRAK_COMPONENT(TitleTextGenerator);

void TitleTextGenerator::Describe(Fields& fields) {
  BRAK_FIELDS(fields, sTitleText, bApplyNow, imageTextBG, fontTextFont, iFontSize, fCharSpacing);
}

void TitleTextGenerator::RebuildText() {
  // Clears the request while testing it, so one request gives one rebuild.
  if (!std::exchange(bApplyNow, false)) return;
  // Decoded first so that a character of several bytes gets one tile and is not cut apart.
  const std::u32string title = DecodeUtf8(sTitleText);
  // Counts the old tiles too, so that a shorter title reaches the surplus: going from five
  // characters to three visits five slots and destroys Text3 and Text4.
  const std::size_t slots = std::max(title.size(), GetNode().Children().size());

  std::vector<Ref<Node>> tiles;
  for (std::size_t i = 0; i < slots; ++i) {
    const std::string name = "Text" + std::to_string(i);
    const Ref<Node> existing = GetNode().Find(name);
    if (i >= title.size()) {
      if (existing) existing->DestroyNow();
      continue;
    }
    Node& tile = existing ? *existing : CreateTile(name);
    tile.GetComponent<Sprite>()->SetSprite(imageTextBG);
    TextOf(tile)->SetFontType(*fontTextFont);
    TextOf(tile)->SetText(EncodeUtf8(title.substr(i, 1)));
    tiles.emplace_back(tile);
  }
  SetHorizontalPosition(tiles);
}

Node& TitleTextGenerator::CreateTile(const std::string& name) const {
  Node& tile = GetNode().CreateChild(name);
  tile.AddComponent<Sprite>();
  auto& text = tile.CreateChild("Text").AddComponent<GlyphonTextMesh>();
  // Font size and shadow are set on creation; a reused tile keeps those it has, while its
  // background, font and character are renewed.
  text.SetSize(static_cast<float>(iFontSize));
  text.SetEnableShadow(true);
  return tile;
}

void TitleTextGenerator::SetHorizontalPosition(const std::vector<Ref<Node>>& tiles) const {
  // Uses each text's own size instead of iFontSize, so tiles of different sizes still sit edge to
  // edge.
  const auto roomOf = [this](const Ref<Node>& tile) { return fCharSpacing * TextOf(*tile)->Size(); };
  // The middle tile, or the seam between the middle two, lies on the node.
  const std::size_t middle = tiles.size() / 2;
  // With 20 of room each, three tiles start at -10 - 20 = -30 and have centres at -20, 0 and 20;
  // two start at -20, with centres at -10 and 10. An empty title counts as even, so tiles[middle]
  // is not read.
  float left = tiles.size() % 2 == 1 ? -roomOf(tiles[middle]) / 2 : 0;
  for (std::size_t i = 0; i < middle; ++i) left -= roomOf(tiles[i]);

  for (const Ref<Node>& tile : tiles) {
    Vec3 position = tile->LocalPosition();
    position.x = left + roomOf(tile) / 2;
    tile->SetLocalPosition(position);
    left += roomOf(tile);
  }
}

}  // namespace brakkovar
