// Shows the heroes one at a time, each standing beside its kart, and turns the pages by arrow and by swipe.
// The main screen, the briefing and the hero detail have one each. Page i holds the hero of type i + 1.
#pragma once

#include <vector>

#include "data/codecs/IDTool.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace brakkovar {

class AnimatorManager;
class Button;
class PagePoint;

class HeroCarousel : public Component {
 public:
  // A showroom's hero keeps posing; a showcase's poses twice and then stands.
  BRAK_NESTED_ENUM(Style, Showroom, Showcase);

  // Spawns the heroes, all hidden, and builds the dots.
  void InitData();

  int ModelIndex() const { return modelIndex; }
  // Shows at the next ShowPage.
  void SetModelIndex(int page);
  // The id of the current page's hero, with level 0 while it is locked.
  int ModelId() const { return pages.at(modelIndex).modelId; }
  bool IsOwned() const { return IDTool::GetModelLevel(ModelId()) > 0; }
  bool IsAtMaxLevel() const;
  std::vector<int> LockedPages() const;
  // The page of that hero's type takes the id.
  void UpgradeModel(int modelId);

  // Shows the current page's hero alone, and moves the dots' marker there.
  void ShowPage();
  void PlayVoice();
  void StopVoice() { StopVoiceOf(pages.at(modelIndex)); }
  // Starts the hero's poses afresh.
  void ShowBeforeAnim();

  void TurnToLeft() { Turn(-1); }
  void TurnToRight() { Turn(1); }
  // While it is off, the arrows are grey and swipes are ignored.
  void SetTurnable(bool turnable);

  Event<> PageTurned;

  void Describe(Fields& fields) override;

 private:
  struct Page {
    int modelId = 0;
    Ref<Node> model;
    Ref<AnimatorManager> animator;
  };

  void LeftOnClick() { TurnToLeft(); }
  void RightOnClick() { TurnToRight(); }
  void SlideOnDown();
  void SlideOnUp();

  void SpawnModel(Page& page);
  void ShowModel();
  void Turn(int step);
  void DropIn(int step);
  void PlayModelAnim();
  static void StopVoiceOf(const Page& page);

  Style style = Style::Showcase;
  bool studioLight = true;  // the drivers ignore the scene's light
  Ref<Node> modelListContainer;
  Ref<PagePoint> pagePoint;
  Ref<Button> SlideArea;
  Ref<Button> goLeftButton;
  Ref<Button> goRightButton;

  std::vector<Page> pages;
  int modelIndex = 0;
  Vec2 downPos{0};
};

}  // namespace brakkovar
