/*
 * Keeps the part of the player's save that play changes: item counts, per-level lists, heroes,
 * tutorial steps and offers. A change to a list reads the whole list, edits the copy and writes it
 * back, so nothing is stored until that write. Adding, reducing and spending items pass through
 * SetItemNum, which stores the count before it raises the change event. Per-level lists count
 * levels from 1 and are padded with empty entries up to the level being written.
 */
#include <algorithm>
#include <limits>

#include "data/Roles.h"
#include "data/codecs/IDTool.h"
#include "data/edition/PlatformSetting.h"
#include "data/save/PlayerData.h"

namespace brakkovar {
namespace {

// The edition VovivUruz refills coins and jewels whenever they run low.
constexpr int kRefillAtOrBelow = 9'999;
constexpr int kRefilledCount = 9'999'999;

// Far beyond any real level: a damaged level number must not make a per-level list fill the memory.
constexpr int kHighestListedLevel = 10'000;
// The length that ResetLevelGifts gives a list, whatever it was before; a later write to a higher
// level can still pad it further.
constexpr int kLevelsWithGifts = 40;

// Callers add in 64 bits and narrow here, so 2'147'483'647 plus 1 stays at 2'147'483'647 instead
// of overflowing.
int Saturated(std::int64_t count) {
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(std::clamp<std::int64_t>(count, Limits::min(), Limits::max()));
}

// Goes by the numeric range from Coin to Score, so an enumerator placed outside those two is
// logged and refused: it reads as 0 and is not written.
bool IsItemType(ItemType type) {
  const bool isMember = type >= ItemType::Coin && type <= ItemType::Score;
  if (!isMember) Log::Error("Error Type : {}", static_cast<int>(type));
  return isMember;
}

bool Contains(const IntList& list, int value) {
  return std::ranges::find(list, value) != list.end();
}

// The level's entry, once the list has been padded to hold it; null for a number that is no level.
template <class T>
T* PaddedEntry(std::vector<T>& list, int level) {
  if (level < 1 || level > kHighestListedLevel) return nullptr;
  // Only ever grows the list: 3 entries asked for level 5 become 5, with the new ones empty or 0.
  // Growing may move the entries, so the pointer is taken afterwards and holds only until the list
  // changes size again.
  if (std::ssize(list) < level) list.resize(level);
  return &list[level - 1];
}

}  // namespace

// --- Items

int PlayerData::GetItemNum(ItemType type) {
  return IsItemType(type) ? ReadStrict<int>({saved::kItemGroup, EnumName(type)}) : 0;
}

void PlayerData::SetItemNum(ItemType type, int num) {
  if (!IsItemType(type)) return;
  // In that edition a coin count of 9'999 is stored as 9'999'999, while 10'000 is stored as it is.
  const bool isRefilled = (type == ItemType::Coin || type == ItemType::Jewel) && num <= kRefillAtOrBelow &&
                          PlatformSetting::CurrentPayVersion() == PayVersionItemType::VovivUruz;
  SetProperty(saved::kItemGroup, EnumName(type), isRefilled ? kRefilledCount : num);
  // Raised after the write, so a handler that reads the count back finds the stored one.
  if (const Event<int>* event = ChangeEventOf(type)) event->Raise(num);
}

void PlayerData::AddItemNum(ItemType type, int num) {
  SetItemNum(type, Saturated(std::int64_t{GetItemNum(type)} + num));
  // The achievement is given the amount added, not the new balance.
  if (type == ItemType::Coin) AchievementKeeper::Get().Check(AchievementType::CollectCoin_Total, num);
  if (type == ItemType::Jewel) AchievementKeeper::Get().Check(AchievementType::CollectJewel_Total, num);
}

// Does not look at the balance: 3 less 5 is passed on as -2. Spend makes that test first.
void PlayerData::ReduceItemNum(ItemType type, int num) {
  SetItemNum(type, Saturated(std::int64_t{GetItemNum(type)} - num));
}

// A price equal to the count can be paid. On false nothing has been changed.
bool PlayerData::Spend(ItemType type, int price) {
  if (GetItemNum(type) < price) return false;
  ReduceItemNum(type, price);
  return true;
}

ItemType PlayerData::ItemNamed(std::string_view name) {
  return TextCodec::Require(TextCodec::TryParseNameOrNumber<ItemType>(name), name);
}

// Null for a type without an event of its own; SetItemNum then stores the count and tells nobody.
const Event<int>* PlayerData::ChangeEventOf(ItemType type) const {
  switch (type) {
    case ItemType::Coin:
      return &CoinChangeEvent;
    case ItemType::Jewel:
      return &JewelChangeEvent;
    case ItemType::Strength:
      return &StrengthChangeEvent;
    case ItemType::FlyBomb:
      return &FlyBombChangeEvent;
    case ItemType::ProtectShield:
      return &ShieldChangeEvent;
    case ItemType::SpeedUp:
      return &SpeedUpChangeEvent;
    case ItemType::Magnet:
      return &MagnetChangeEvent;
    case ItemType::ColorEgg:
      return &EggChangeEvent;
    default:
      return nullptr;
  }
}

// --- Level progress

int PlayerData::LevelEntry(const SaveKey<IntList>& key, int level) {
  const IntList list = Read(key);
  // A level outside the list reads as 0, which is also what padding writes, so the two cases look
  // alike to the caller.
  return level >= 1 && level <= std::ssize(list) ? list[level - 1] : 0;
}

void PlayerData::SetLevelEntry(const SaveKey<IntList>& key, int level, int value) {
  IntList list = Read(key);
  if (int* entry = PaddedEntry(list, level)) *entry = value;
  Write(key, list);
}

void PlayerData::AddToSelectedLevel(const SaveKey<IntList>& key, int count) {
  const int level = GetSelectedLevel();
  SetLevelEntry(key, level, Saturated(std::int64_t{LevelEntry(key, level)} + count));
}

// Gives the stored text unparsed; the overload with a level reads the same entry as lists.
std::string PlayerData::GetLevelMissionState() {
  return ReadLenient<std::string>(saved::kLevelMissionState.path);
}

bool PlayerData::GetLevelMissionState(int level, int missionId) {
  const MissionLists levels = Read(saved::kLevelMissionState);
  return level >= 1 && level <= std::ssize(levels) && Contains(levels[level - 1], missionId);
}

void PlayerData::SetLevelMissionState(const std::vector<std::string>& entries) {
  SetProperty(saved::kLevelMissionState.path, TextCodec::Join(entries));
}

void PlayerData::SetLevelMissionState(int level, const IntList& missionIds) {
  MissionLists levels = Read(saved::kLevelMissionState);
  IntList* completed = PaddedEntry(levels, level);
  if (completed == nullptr) return;
  // New ids are compared with the list as it was before appending: 1, 2 stored and 2, 3 given make
  // 1, 2, 3. They are not compared with one another, so missionIds should hold no id twice.
  const IntList before = *completed;
  std::ranges::copy_if(missionIds, std::back_inserter(*completed),
                       [&](int id) { return !Contains(before, id); });
  Write(saved::kLevelMissionState, levels);
}

void PlayerData::SetGameMode(std::string_view name) {
  // A name that is no GameMode is dropped, and the stored mode stays.
  if (TryParseEnum<GameMode>(name)) Write(saved::kGameMode, std::string(name));
}

// --- Heroes

void PlayerData::SetModelState(const IntList& models) {
  Write(saved::kModelState, models);
  if (!models.empty()) {
    AchievementKeeper::Get().Check(AchievementType::Role_Count_Total, static_cast<int>(models.size()));
  }
}

bool PlayerData::OwnsModelType(int modelType) {
  return std::ranges::count(GetModelState(), modelType, IDTool::GetModelType) > 0;
}

void PlayerData::UpdateModelState(int modelId) {
  IntList models = GetModelState();
  // A model id carries both type and level, so an upgraded hero has a new id of the same type. It
  // takes the old id's place, which keeps one entry per type and lets SetModelState count entries
  // as heroes.
  const auto family = std::ranges::find(models, IDTool::GetModelType(modelId), IDTool::GetModelType);
  if (family == models.end()) {
    models.push_back(modelId);
  } else {
    *family = modelId;
  }
  SetModelState(models);
  UpdateModelChangeEvent.Raise(modelId);
  AchievementKeeper::Get().Check(AchievementType::AnyRole_Level, IDTool::GetModelLevel(modelId));
}

int PlayerData::GetManJiPercent(int heroId) {
  return ReadLenient<int>({saved::kManJiPercentGroup, std::to_string(heroId)});
}

void PlayerData::SetManJiPercent(int heroId, int percent) {
  SetProperty(saved::kManJiPercentGroup, std::to_string(heroId), percent);
}

// --- Tutorial

bool PlayerData::GetUIGuideState(UIGuideType guideType) {
  return ReadStrict<bool>({saved::kUIGuideGroup, EnumName(guideType)});
}

void PlayerData::SetUIGuideToFalse(UIGuideType guideType) {
  SetProperty(saved::kUIGuideGroup, EnumName(guideType), false);
}

// --- Offers

void PlayerData::SetForeverDoubleCoin(int state) {
  Write(saved::kForeverDoubleCoin, state);
  ShopWindow::Get().RefreshDoubleCoinShow();
}

bool PlayerData::CheckHasGetedHuiKuiBigGiftState(int huiKuiID) {
  return Contains(GetHuiKuiBigGiftState(), huiKuiID);
}

void PlayerData::SetHuiKuiBigGiftState(int huiKuiID) {
  IntList taken = GetHuiKuiBigGiftState();
  taken.push_back(huiKuiID);
  Write(saved::kHuiKuiBigGiftState, taken);
}

// Grows each gift list by one entry at most, so a list reaches its length only when the levels are
// passed in rising order.
void PlayerData::AddZhiBaoMiZangDataItem(int level) {
  for (const auto& key : {saved::kYizeGiftGetedState, saved::kPassGameGiftGetedState}) {
    IntList list = Read(key);
    if (std::ssize(list) < level) list.push_back(0);
    Write(key, list);
  }
}

void PlayerData::SetLevelGift(const SaveKey<IntList>& key, int level, bool state) {
  // Must come before the loop, which reads and writes two lists for each earlier level.
  if (level > kHighestListedLevel) return;
  // For level 4 and empty lists, levels 1 to 3 add a 0 to both lists; SetLevelEntry then adds the
  // fourth entry to the list of this key alone.
  for (int earlier = 1; earlier < level; ++earlier) AddZhiBaoMiZangDataItem(earlier);
  SetLevelEntry(key, level, state ? 1 : 0);
}

void PlayerData::ResetLevelGifts(const SaveKey<IntList>& key) {
  Write(key, IntList(kLevelsWithGifts, 0));
}

void PlayerData::AddFreeRebornTimes() {
  SetFreeRebornTimes(Saturated(std::int64_t{GetFreeRebornTimes()} + 1));
}

}  // namespace brakkovar
