// The bot as a whole player. From whatever is on screen it finds its way into the next race, follows the
// tutorial, claims what it has earned and upgrades its hero. It turns down every offer that it can.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "driver/bot/Hands.h"

namespace brakkovar {

class Driver;

struct RaceResult {
  int level = 0;
  int hero = 0;
  bool isWin = false;
  float seconds = 0;
  int stars = 0;
};

class Player {
 public:
  Player(Driver& game, Hands::Device device) : game(game), device(device) {}

  // Goes on until a race of that level has ended on its ending screen, and then back to the menus.
  RaceResult Race(int level);
  // Does the one thing that the current screen calls for, on the way to a race of that level.
  void Step(int level);

 private:
  void OnMainScreen();
  void OnHeroDetail();
  void OnMap(int level);
  void OnBriefing();
  void OnEndingScreen();
  void ClaimAndLeave();

  bool TurnTo(int heroType);
  bool VisitIfBadged(const std::string& button);
  void RestUntilStaminaIsBack();
  void Push(const std::string& button);
  bool PushFirstOf(const std::vector<std::string>& buttons);

  Driver& game;
  Hands::Device device;
  std::vector<std::string> visited;  // since the last race
  std::optional<RaceResult> result;
};

}  // namespace brakkovar
