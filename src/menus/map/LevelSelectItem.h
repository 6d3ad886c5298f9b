// One level's button on the map, in one of its looks: passed, current or locked.
#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class Button;
class GlyphonTextMesh;
class ParticleSystem;
class Sprite;

class LevelSelectItem : public Component {
 public:
  // Gives the button its level; one of the three looks follows.
  void SetLevelText(int level);
  int LevelId() const { return levelId; }

  void ShowPassed(int stars);
  void ShowCurrent();
  void ShowLocked();
  // The remote's focus starts on this button.
  void MarkAsStart();

  // A button has nothing to prepare, and its number has the same colour in every look.
  void Init() {}
  void SetLevelTextColor() {}

  void Describe(Fields& fields) override;

 private:
  void LevelOnClick();

  void SetIconImage(std::string_view spriteName);
  // An empty name shows no picture.
  void SetIconHeadImage(std::string_view spriteName);
  void SetIconHeadGrayImage(std::string_view spriteName);
  void SetButtonEnable(bool enable);
  void SetLockFlag(bool locked) { lockFlag = locked; }
  void ShowStar(bool shown) { StarContainer->SetActive(shown); }
  void SetStarCount(int count);
  void ShowLevelPS();

  Ref<Button> goLevelButton;
  Ref<Sprite> IconHeadImage;
  Ref<Sprite> IconHeadGrayImage;
  Ref<Sprite> IconImage;
  Ref<ParticleSystem> LevelPS;
  Ref<Node> StarContainer;
  Ref<Node> YellowStarTran;
  Ref<GlyphonTextMesh> LevelText;
  int levelId = 0;
  bool lockFlag = false;
};

}  // namespace brakkovar
