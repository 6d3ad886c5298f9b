// Commands that play level after level through the real screens.
#include <algorithm>
#include <map>

#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "data/tables/GameLevelData.h"
#include "data/tables/LevelData.h"
#include "driver/Command.h"
#include "driver/Driver.h"
#include "driver/OnScreen.h"
#include "driver/bot/Player.h"
#include "race/control/GameData.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {
namespace {

constexpr int kMostTries = 20;
// Up to here a level forgives a player who does nothing.
constexpr int kLastEasyLevel = 10;

struct LevelRecord {
  int tries = 0;
  RaceResult firstWin;
  int replays = 0;
  // Stays false for levels up to kLastEasyLevel, which are not tried.
  bool isWonHandsOff = false;
};

LevelRecord Win(Player& player, int level) {
  LevelRecord record;
  while (!record.firstWin.isWin) {
    // The count goes up before the test, so 20 races are run and the 21st try throws.
    if (++record.tries > kMostTries) throw CommandError(fmt::format("level {} cannot be won", level));
    record.firstWin = player.Race(level);
  }
  return record;
}

// The mission state is read again after each race, so a mission met on the way to another costs no
// replay. The limit of 20 covers all missions of the level together.
int ReplayForMissions(Player& player, int level) {
  int replays = 0;
  for (const int mission : LevelData::Instance().GetMissionIdList(level)) {
    while (!PlayerData::Instance().GetLevelMissionState(level, mission)) {
      if (++replays > kMostTries) {
        throw CommandError(fmt::format("mission {} of level {} cannot be met", mission, level));
      }
      player.Race(level);
    }
  }
  return replays;
}

// Starts the race by setting the level, hero and scene directly, then leaves the steering and the
// props alone until a dialog shows that it is over.
bool IsWonHandsOff(Driver& game, int level, int hero) {
  constexpr double kLongestRace = 300;
  // A loading still under way is waited out first; running out of time here is not treated as a
  // failure.
  std::ignore = game.Until(std::not_fn(IsLoading), kLongestRace);
  PlayerData::Instance().SetSelectedLevel(level);
  PlayerData::Instance().SetSelectedModel(hero);
  GlobalConst::SceneName = SceneType::GameScene;
  LoadingPage::Instance()->LoadScene();

  // This test also acts: it dismisses a LevelGift in passing. The dialog name was read before that
  // tap, so the answer for that call is still no.
  const auto isOver = [&] {
    const std::string dialog = CurrentDialog();
    if (dialog == "LevelGift") game.Run(FindButton("CloseOnClick") ? "tap CloseOnClick" : "tap BuyOnClick");
    // The first revive offer comes with a step of the tutorial.
    return dialog == "HintInGame" || dialog == "GameReborn" || dialog == "UIGuide";
  };
  if (!game.Until(isOver, kLongestRace)) throw CommandError(fmt::format("level {} does not end", level));
  return GameData::Instance()->IsWin;
}

void PrintTable(Driver& game, const std::map<int, LevelRecord>& records) {
  game.Print("level mode      hero tries seconds stars replays hands-off");
  for (const auto& [level, record] : records) {
    game.Print(fmt::format("{:5} {:9} {:4} {:5} {:7.0f} {:5} {:7} {}", level,
                           GameLevelData::Instance().GetGameLevelModel(level), record.firstWin.hero,
                           record.tries, record.firstWin.seconds, record.firstWin.stars, record.replays,
                           level <= kLastEasyLevel ? ""
                           : record.isWonHandsOff  ? "won"
                                                   : "lost"));
  }
}

// The wins come first for the whole campaign, since the later passes work from their records: the
// hands-off race reuses the hero of the first win.
void Campaign(Driver& game, Arguments& /*arguments*/) {
  Player player(game, Hands::Device::Touch);
  std::map<int, LevelRecord> records;
  for (int level = 1; level <= GlobalConst::MaxLevel(); ++level) records[level] = Win(player, level);
  for (auto& [level, record] : records) record.replays = ReplayForMissions(player, level);
  game.Print(game.Run("get ModelState; get Item"));

  int wonHandsOff = 0;
  for (auto& [level, record] : records) {
    record.isWonHandsOff = level > kLastEasyLevel && IsWonHandsOff(game, level, record.firstWin.hero);
    wonHandsOff += record.isWonHandsOff ? 1 : 0;
  }
  PrintTable(game, records);
  // With 30 levels, 20 count as later ones, and 10 hands-off wins are enough to log the error.
  // Under a ToolRun, logging it turns the exit status into a failure.
  if (2 * wonHandsOff >= GlobalConst::MaxLevel() - kLastEasyLevel) {
    Log::Error("{} of the later levels are won without touching the controls", wonHandsOff);
  }
}

void Play(Driver& game, Arguments& arguments) {
  Player player(game, arguments.Take("keys") ? Hands::Device::Remote : Hands::Device::Touch);
  const auto last = static_cast<int>(arguments.Number());
  // Begins at the level the save has reached, so nothing is raced if the wanted level already lies
  // behind it.
  for (int level = PlayerData::Instance().GetCurrentChallengeLevel(); level <= last; ++level) {
    Win(player, level);
  }
}

const bool kRegistered = RegisterCommands({
    {"play", "[keys] LEVEL", "let the bot play on, through the screens, until it has won that level", Play},
    {"campaign", "", "let it win every level and meet every mission, then try the later ones hands-off",
     Campaign},
});

}  // namespace
}  // namespace brakkovar
