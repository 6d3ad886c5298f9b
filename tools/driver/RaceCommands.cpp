// Commands that reach into a race, to stage what a screenshot or a measurement needs.
#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "race/props/PropControl.h"

namespace brakkovar {
namespace {

PropControl& NamedCar(Arguments& arguments) {
  const auto index = arguments.AtEnd() ? 0 : static_cast<std::size_t>(arguments.Number());
  return *CarManager::Instance()->propConList.at(index);
}

void Prop(Driver& /*game*/, Arguments& arguments) {
  const auto prop = ParseEnum<PropType>(arguments.Word());
  NamedCar(arguments).UsePropByType(prop);
}

void Give(Driver& /*game*/, Arguments& arguments) {
  const auto prop = ParseEnum<PropType>(arguments.Word());
  NamedCar(arguments).GetProp(static_cast<int>(prop));
}

void Place(Driver& /*game*/, Arguments& arguments) {
  const float moveLen = arguments.Number();
  const float xOffset = arguments.Number();
  CarMove& car = *NamedCar(arguments).carMove;
  car.moveLen = moveLen;
  car.xOffset = xOffset;
}

void Cars(Driver& game, Arguments& /*arguments*/) {
  for (const Ref<CarMove>& car : CarManager::Instance()->carMoveList) {
    game.Print(
        fmt::format("{} at {:.1f} {:.1f} speed {:.1f}", car->carId, car->moveLen, car->xOffset, car->speed));
  }
}

void Go(Driver& game, Arguments& /*arguments*/) {
  constexpr double kLongestStart = 15;
  game.RunFrames(1);
  if (World::Get().Scene().Name() != "GameScene") GameController::Instance()->StartFromLoading();
  if (!game.Until([] { return !GameData::Instance()->IsPause(); }, kLongestStart))
    throw CommandError("the race does not start");
}

const bool kRegistered = RegisterCommands({
    {"go", "", "run until the race has started", Go},
    {"prop", "PROP [CAR]", "make a car use a prop; car 0 is the player's", Prop},
    {"give", "PROP [CAR]", "hand a car a prop, as a box does", Give},
    {"place", "DISTANCE OFFSET [CAR]", "move a car", Place},
    {"cars", "", "print where the racing cars are", Cars},
});

}  // namespace
}  // namespace brakkovar
