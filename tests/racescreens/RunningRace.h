// A race with its screens, on a road without pickups or traffic so that nothing happens unasked.
#pragma once

#include <string>
#include <string_view>

#include "data/enums/GameLevelModel.h"
#include "driver/Driver.h"
#include "support/Testing.h"

namespace brakkovar {

class CarMove;

class RunningRace : public testing::Test {
 protected:
  // Runs the first level of that mode, or an endless run, up to the end of the countdown.
  void Start(GameLevelModel mode, std::string_view setUp = "");
  void CrossTheLine(CarMove& car);
  void RunOutOfTime();

  // Of the scene's dialogs, by a path such as "GamePlayerUI/TopLeft/Clock/Timer".
  static Node& At(std::string_view path);
  static std::string TextAt(std::string_view path);
  static bool IsShown(std::string_view path) { return At(path).IsActiveInScene(); }
  static CarMove& Car(int index = 0);

  Driver game{{.scene = "GameScene"}};
};

}  // namespace brakkovar
