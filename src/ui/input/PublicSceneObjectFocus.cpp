#include <algorithm>
#include <array>
#include <cmath>

#include "data/services/GlobalConst.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/ScrollArea.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/UICamera.h"
#include "engine/tween/Tween.h"
#include "ui/dialogs/UIBoxBase.h"
#include "ui/input/PublicSceneObject.h"

namespace brakkovar {
namespace {

using ButtonList = PublicSceneObject::ButtonList;

constexpr std::string_view kDelayedShow = "DelayShowFocusPoint";
constexpr float kShowDelay = 0.1F;
constexpr float kLongestTransition = 0.4F;
constexpr float kAddDelay = 0.5F;
constexpr int kFramesBetweenChecks = 8;

// The marker's line runs inside its picture, and swells a little to draw the eye.
constexpr float kMarkerMargin = 40;
constexpr float kMarkerSwell = 3;
constexpr double kSwellRate = 6;

// The words that mark a start button in its own name, and those that also do in its parent's.
constexpr std::array<std::string_view, 3> kOwnStartWords{"levelgame", "continue", "pause"};
constexpr std::array<std::string_view, 8> kStartWords{"sure",   "enter",  "start",   "buy",
                                                      "yellow", "reborn", "classic", "zaohuan"};

bool NameHasAny(const Node& node, std::span<const std::string_view> words) {
  const std::string name = ToLower(node.Name());
  return std::ranges::any_of(words,
                             [&](std::string_view word) { return name.find(word) != std::string::npos; });
}

bool Responds(const Ref<Button>& button) {
  return button && button->Responds();
}

// The grid takes a button where it is going rather than where it is, so that a press during an entrance,
// a shake or a list's glide goes where it will look right once they are over.
Vec3 RestShift(const Node& node) {
  return Tween::RestingPosition(node) - node.Position();
}

Vec3 RestingCentre(const Button& button) {
  return button.Centre() + RestShift(button.GetNode());
}

Vec2 ScreenPointOf(const Button& button) {
  return UICamera::CastingAt(button.GetNode().Layer())->WorldToScreenPoint(RestingCentre(button));
}

bool IsScrolledAway(const Button& button) {
  const auto area = button.GetNode().GetComponentInParents<ScrollArea>();
  return area && !area->Covers(RestingCentre(button) - RestShift(area->GetNode()));
}

std::vector<Vec3> PlacesOf(const ButtonList& buttons) {
  std::vector<Vec3> places;
  for (const Ref<Button>& button : buttons) {
    if (Responds(button)) places.push_back(button->Centre());
  }
  return places;
}

}  // namespace

PublicSceneObject::FocusPoint::FocusPoint(Node& focusTrans)
    : focusPointTrans(focusTrans), frame(focusTrans.GetComponentInChildren<Sprite>()) {
  focusTrans.KeepAcrossScenes();
  focusTrans.SetActive(false);
}

void PublicSceneObject::FocusPoint::SetCurrentFocusItem(Button& item) {
  curFocusItem = item;
  // A list must not jump about under the fingers of a player who does not use the keys.
  const auto dialog = item.GetNode().GetComponentInParents<UIBoxBase>();
  if (dialog && keysInUse) dialog->SetCenterPosition(item);
  PlaceMarker();
}

void PublicSceneObject::FocusPoint::RemoveFocusItem() {
  curFocusItem = nullptr;
  PlaceMarker();
}

void PublicSceneObject::FocusPoint::OnClick() const {
  if (Responds(curFocusItem)) curFocusItem->SimulateClick();
}

void PublicSceneObject::FocusPoint::PlaceMarker() {
  if (!focusPointTrans) return;
  focusPointTrans->SetActive(keysInUse && Responds(curFocusItem));
  if (!focusPointTrans->IsActive()) return;

  const Node& item = curFocusItem->GetNode();
  const Vec3 behind = GlobalConst::SceneName == SceneType::GameScene ? kForward : kZero;
  const float swell = kMarkerSwell * static_cast<float>(1 + std::sin(Time::Now() * kSwellRate));
  focusPointTrans->SetLayer(item.Layer());
  focusPointTrans->SetPosition(curFocusItem->Centre() + behind);
  frame->SetSize(curFocusItem->Size() * glm::abs(Vec2(item.Scale())) + kMarkerMargin + swell);
}

void PublicSceneObject::RegisterBoxAllButton(const ButtonList& btnList, LayerMask layer) {
  ButtonList& registered = layerBtnDic[layer];
  registered.insert(registered.end(), btnList.begin(), btnList.end());
}

Routine PublicSceneObject::AddButtonToSelectList(ButtonList otherList) {
  co_await Seconds(kAddDelay);
  curSelectBtnList.insert(curSelectBtnList.end(), otherList.begin(), otherList.end());
  PlaceBtnToGrid(false);
}

void PublicSceneObject::ChangeLayerEvent(LayerMask curLayer) {
  StopRoutine(kDelayedShow);
  isFocusSettled = false;
  curSelectBtnList.clear();
  focusPoint.RemoveFocusItem();
  if (layerBtnDic.contains(curLayer)) StartRoutine(std::string(kDelayedShow), DelayShowFocusPoint(curLayer));
}

void PublicSceneObject::ChangeScene() {
  layerBtnDic.clear();
  ChangeLayerEvent(0);
}

Routine PublicSceneObject::DelayShowFocusPoint(LayerMask curLayer) {
  co_await Seconds(kShowDelay);
  curSelectBtnList = layerBtnDic[curLayer];
  const double deadline = Time::Now() + kLongestTransition;
  std::vector<Vec3> before;
  while (before != PlacesOf(curSelectBtnList) && Time::Now() < deadline) {
    before = PlacesOf(curSelectBtnList);
    co_await NextFrame();
  }

  isFocusSettled = true;
  UpdateSelectList();
  if (curSelectBtnList.empty()) {
    Log::Warning("{} Layer hasn't any button, please check again!", std::countr_zero(curLayer));
  }
  PlaceBtnToGrid(false);
}

// Buttons come and go while a dialog is open: rows are spawned, the top bar joins the layer, a countdown
// ends.
void PublicSceneObject::UpdateSelectList() {
  std::erase_if(curSelectBtnList, std::not_fn(Responds));
  ButtonList newcomers = World::Get().Scene().GetComponentsInChildren<Button>();
  std::erase_if(newcomers, [&](const Ref<Button>& button) {
    return !Responds(button) || std::ranges::count(curSelectBtnList, button) > 0;
  });
  curSelectBtnList.insert(curSelectBtnList.begin(), newcomers.begin(), newcomers.end());
}

void PublicSceneObject::OnLateFrame() {
  const bool isFocusLost = isFocusSettled && !Responds(focusPoint.CurFocusItem());
  if (isFocusLost && Time::FrameCount() % kFramesBetweenChecks == 0) {
    UpdateSelectList();
    PlaceBtnToGrid(false);
  }
  focusPoint.PlaceMarker();
}

void PublicSceneObject::PlaceBtnToGrid(bool focus) {
  btnPlaceGrid.Reset(Screen::Size());
  PlaceScrolledAway();
  Ref<Button> start;
  for (const Ref<Button>& button : curSelectBtnList) {
    if (!Responds(button) || IsScrolledAway(*button)) continue;
    const auto cell = btnPlaceGrid.Place(*button, ScreenPointOf(*button));
    const bool takesCursor = focus ? button == focusPoint.CurFocusItem() : !start || !IsFirstBtn(*start);
    if (!cell || !takesCursor) continue;
    btnPlaceGrid.cursor = *cell;
    start = button;
  }
  if (focus) return;
  focusPoint.RemoveFocusItem();
  if (start) focusPoint.SetCurrentFocusItem(*start);
}

// The rows of a list that are out of view wait at the screen's edge, the nearest on top, so that the arrows
// reach them across any gap.
void PublicSceneObject::PlaceScrolledAway() {
  ButtonList away = curSelectBtnList;
  std::erase_if(away,
                [](const Ref<Button>& button) { return !Responds(button) || !IsScrolledAway(*button); });
  std::ranges::stable_sort(away, std::greater{},
                           [](const Ref<Button>& button) { return glm::length(RestingCentre(*button)); });
  for (const Ref<Button>& button : away) {
    const auto cell =
        btnPlaceGrid.Place(*button, glm::clamp(ScreenPointOf(*button), Vec2(0), Screen::Size()));
    if (button == focusPoint.CurFocusItem()) btnPlaceGrid.cursor = *cell;
  }
}

bool PublicSceneObject::IsFirstBtn(const Button& btn) {
  const Node& node = btn.GetNode();
  return NameHasAny(node, kOwnStartWords) || NameHasAny(node, kStartWords) ||
         NameHasAny(*node.Parent(), kStartWords);
}

void PublicSceneObject::SelectNextBtn(int xInc, int yInc) {
  if (!isFocusSettled) return;
  // Anew for each step, since a list may have scrolled since the last.
  UpdateSelectList();
  PlaceBtnToGrid(true);
  if (const Ref<Button> next = btnPlaceGrid.Step({xInc, yInc})) focusPoint.SetCurrentFocusItem(*next);
}

void PublicSceneObject::SelectNextBtnInList() {
  UpdateSelectList();
  // The steering buttons, which are only held, have keys of their own.
  std::erase_if(curSelectBtnList, [](const Ref<Button>& button) { return !button->HasClickAction(); });
  auto place = std::ranges::find(curSelectBtnList, focusPoint.CurFocusItem());
  if (place == curSelectBtnList.end()) return;
  if (++place == curSelectBtnList.end()) place = curSelectBtnList.begin();
  focusPoint.SetCurrentFocusItem(**place);
}

}  // namespace brakkovar
