/*
 * Builds the road from a data file, with a pooled item for each place, and gives each item the
 * look of its level. Init copies the saved challenge level into CurChallengeLevel, which the looks
 * and the scrolling then share. Show puts the map in place of the main screen and, after a short
 * delay, either counts the visit or opens the briefing. Hide brings the main screen back and drops
 * an arrival that is still pending.
 */
#include "menus/map/LevelSelectControllor.h"

#include <algorithm>

#include "data/codecs/ConvertTool.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "engine/core/Assets.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "engine/sprites/ScrollArea.h"
#include "menus/LevelInfoControllor.h"
#include "menus/MainInterfaceControllor.h"
#include "menus/PropertyDisplayControllor.h"
#include "menus/map/LevelButton.h"
#include "menus/map/LevelSelectItem.h"
#include "offers/AutoGiftChecker.h"
#include "ui/dialogs/BGManager.h"

namespace brakkovar {
namespace {

constexpr float kVisibleLength = 800;
constexpr float kContentLength = 7900;
constexpr float kArrivalDelay = 0.1F;
constexpr const char* kArrival = "DelayShowLevelInfo";
// Below this challenge level the map passes straight on to the briefing.
constexpr int kFirstLevelWithChoice = 4;
// From this one on, the free edition opens every level.
constexpr int kAllOpenLevel = 5;

bool IsFreeEdition() {
  return PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz;
}

std::string ItemName(int level) {
  return fmt::format("LevelItem{}", level);
}

}  // namespace

BRAK_COMPONENT(LevelSelectControllor);

void LevelSelectControllor::Describe(Fields& fields) {
  UIBoxBase::Describe(fields);
  BRAK_FIELDS(fields, goNewPlayerGiftButton, goThreeStarBtn, goFourStarBtn, goFiveStarBtn, scrollArea,
              ItemContainer, LevelItemContainer, DianJiPS);
  BRAK_ACTIONS(fields, BackOnClick, NewPlayerGiftOnClick, RewardGift3StarBtnOnClick,
               RewardGift4StarBtnOnClick, RewardGift5StarBtnOnClick);
}

void LevelSelectControllor::Init() {
  InitData();
  UIBoxBase::Init();
}

void LevelSelectControllor::InitData() {
  bMainInterfaceEnter = true;
  // Has to come before the level is read below, because it may raise the saved one.
  if (IsFreeEdition()) ApplyFreeEdition();
  CurChallengeLevel = PlayerData::Instance().GetCurrentChallengeLevel();
  scrollArea->SetVisibleLength(kVisibleLength);
  scrollArea->SetContentLength(kContentLength);

  const Value places = Assets::ReadValue("Data/LevelItemJsonData.json");
  // Keys count from 0 and levels from 1, so "level0" places level 1. The loop ends at the first
  // missing key, so a gap in the numbering would cut off the rest of the road.
  for (int index = 0; const Value* place = places.Find(fmt::format("level{}", index)); ++index) {
    ChooseLook(SpawnItem(index + 1, ConvertTool::StringToVector3(place->AsText(), '|')));
  }
}

void LevelSelectControllor::ApplyFreeEdition() {
  for (const Ref<Node>& gift : {goNewPlayerGiftButton, goThreeStarBtn, goFourStarBtn, goFiveStarBtn}) {
    gift->SetActive(false);
  }

  PlayerData& save = PlayerData::Instance();
  const int reached = save.GetCurrentChallengeLevel();
  // Once the highest level has been stored, later starts return here and leave the stars alone.
  if (reached < kAllOpenLevel || reached >= GlobalConst::MaxLevel()) return;
  // Includes the last level, whose entry counts towards the all-passed test in ChooseLook.
  for (int level = reached; level <= GlobalConst::MaxLevel(); ++level) save.SetLevelStarState(level, 0);
  save.SetCurrentChallengeLevel(GlobalConst::MaxLevel());
}

LevelSelectItem& LevelSelectControllor::SpawnItem(int level, Vec3 position) {
  Node& node = *Pool::Named("UIItemsPool").Spawn("LevelItem", *LevelItemContainer);
  // The name is the key by which the next item and SetCenterPosition find this one.
  node.SetName(ItemName(level));
  node.SetLocalPosition(position);
  // Level 1 finds no "LevelItem0" and so starts the chain. Items must be spawned in rising order
  // for the others to find their neighbour.
  if (const Ref<Node> earlier = LevelItemContainer->Find(ItemName(level - 1))) {
    node.GetComponentInChildren<LevelButton>()->ComeAfter(*earlier->GetComponentInChildren<LevelButton>());
  }
  LevelSelectItem& item = *node.GetComponent<LevelSelectItem>();
  item.SetLevelText(level);
  return item;
}

void LevelSelectControllor::ChooseLook(LevelSelectItem& item) const {
  PlayerData& save = PlayerData::Instance();
  const int level = item.LevelId();
  // The last level has no successor to move on to, so being on it doesn't show whether it was won.
  // As many star entries as levels does: with 30 levels, level 30 and 30 entries.
  const bool isAllPassed = CurChallengeLevel == GlobalConst::MaxLevel() &&
                           std::ssize(save.GetLevelStarState()) == CurChallengeLevel;
  if (level < CurChallengeLevel || isAllPassed) {
    // A level won without a star may have no entry, which reads as 0.
    item.ShowPassed(save.GetLevelStarState(level));
  } else if (level == CurChallengeLevel) {
    item.ShowCurrent();
  } else {
    item.ShowLocked();
  }
  // Kept apart from the choice above, since the last level can look passed and still be the start.
  if (level == CurChallengeLevel) item.MarkAsStart();
}

void LevelSelectControllor::Show() {
  PropertyDisplayControllor::Instance()->ChangeLayer();
  UIBoxBase::Show();
  GetNode().SetLocalPosition(ShowPosV2());
  MainInterfaceControllor::Instance()->GetNode().SetActive(false);
  BGManager::Instance()->Hide();
  SetCenterPosition({});
  // In the free edition the button stays off, as ApplyFreeEdition left it.
  if (!IsFreeEdition()) goNewPlayerGiftButton->SetActive(!PlayerData::Instance().GetHuiKuiMiniGiftState());

  const auto arrive = [this] { DelayShowLevelInfo(); };
  CallAfter(kArrivalDelay, arrive, kArrival);
}

void LevelSelectControllor::DelayShowLevelInfo() {
  // Level 3 goes on to the briefing unless the scene was asked to show it anyway, while level 4
  // stays on the map. With bMainInterfaceEnter cleared, the second branch is tried even when the
  // map would otherwise stay.
  const bool staysOnMap = GlobalConst::ShowModuleType == UISceneModuleType::LevelInfo ||
                          CurChallengeLevel >= kFirstLevelWithChoice;
  if (staysOnMap && bMainInterfaceEnter) {
    DelayCheckAutoGift();
  } else if (Dialogs().CurBoxType() == Type()) {
    // Unless a quick tap has opened something already.
    OpenBriefing(PlayerData::Instance().GetCurrentChallengeLevel());
  }
}

// Does no check itself; it raises the count of visits to the map by one.
void LevelSelectControllor::DelayCheckAutoGift() {
  AutoGiftChecker::SetEnterLevelSelectTimes(AutoGiftChecker::iEnterLevelSelectTimes() + 1);
}

void LevelSelectControllor::Hide() {
  // Without this, leaving before the delay is over would still count the visit.
  CancelCalls(kArrival);
  GetNode().SetActive(false);
  GetNode().SetLocalPosition(GlobalConst::TopHidePos);
  MainInterfaceControllor::Instance()->GetNode().SetActive(true);
  BGManager::Instance()->Show();
  Dialogs().HideModule(Type());
  PropertyDisplayControllor::Instance()->ChangeLayer();
}

void LevelSelectControllor::Back() {
  PlayClickSound();
  Hide();
}

// A button without a click target also falls back to the current level. A target that isn't a
// level item leaves the scroll where it is.
void LevelSelectControllor::SetCenterPosition(Ref<Button> item) {
  int level = CurChallengeLevel;
  if (item && item->ClickTarget()) {
    const auto levelItem = item->ClickTarget()->GetComponent<LevelSelectItem>();
    if (!levelItem) return;
    level = levelItem->LevelId();
  }
  const Ref<Node> itemTran = LevelItemContainer->Find(ItemName(level));
  if (!itemTran) return;
  // Stops the view at the end of the road: x 7500 is held at 7900 - 800 = 7100. The content moves
  // against the scroll, so 2000 puts it at -2000.
  const float scrolled = std::clamp(itemTran->LocalPosition().x, 0.0F, kContentLength - kVisibleLength);
  ItemContainer->SetLocalPosition({-scrolled, 0, 0});
}

void LevelSelectControllor::PlayDianJiPS(Vec3 worldPosition) {
  // Moved first, so that the burst starts at the given point.
  DianJiPS->GetNode().SetPosition(worldPosition);
  DianJiPS->Play();
}

void LevelSelectControllor::OpenBriefing(int level) {
  // The briefing gets its level before it opens.
  LevelInfoControllor::Instance()->InitDataForLevel(level);
  Dialogs().ShowModule(UISceneModuleType::LevelInfo);
}

void LevelSelectControllor::OpenGift(UISceneModuleType type) {
  PlayClickSound();
  Dialogs().ShowModule(type);
}

}  // namespace brakkovar
