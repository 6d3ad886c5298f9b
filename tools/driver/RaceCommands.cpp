// Commands that reach into a race, to stage what a screenshot or a measurement needs.
#include <map>

#include "driver/Command.h"
#include "driver/Driver.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "race/cars/CarMove.h"
#include "race/control/CarManager.h"
#include "race/control/GameController.h"
#include "race/control/GameData.h"
#include "race/items/NormalCarItem.h"
#include "race/props/PropControl.h"
#include "race/road/RoadPathManager.h"

namespace brakkovar {
namespace {

// The car number is optional and comes last, so a command has to take its other arguments before
// it calls this. Left out, it means car 0; past the end of the list, at() throws.
PropControl& NamedCar(Arguments& arguments) {
  const auto index = arguments.AtEnd() ? 0 : static_cast<std::size_t>(arguments.Number());
  return *CarManager::Instance()->propConList.at(index);
}

// The prop word is taken first, because both reads draw on the same arguments: `prop Missile 2`
// has car 2 use a missile.
void Prop(Driver& /*game*/, Arguments& arguments) {
  const auto prop = ParseEnum<PropType>(arguments.Word());
  NamedCar(arguments).UsePropByType(prop);
}

// GetProp takes the prop as the number behind its enum value, hence the cast.
void Give(Driver& /*game*/, Arguments& arguments) {
  const auto prop = ParseEnum<PropType>(arguments.Word());
  NamedCar(arguments).GetProp(static_cast<int>(prop));
}

void Hit(Driver& /*game*/, Arguments& arguments) {
  // Maps a prop to the handler it sets off on the struck car. Both shells share one, and a prop
  // without an entry ends in the error below.
  const std::map<PropType, void (PropControl::*)()> hits = {
      {PropType::FlyBmob, &PropControl::FlyBombHit},
      {PropType::Missile, &PropControl::MissileHit},
      {PropType::BananaPeel, &PropControl::SlipHit},
      {PropType::Mushroom, &PropControl::MushroomHit},
      {PropType::FireBall, &PropControl::FireBallHit},
      {PropType::Mine, &PropControl::MineHit},
      {PropType::Gloves, &PropControl::GlovesHit},
      {PropType::CuttleFish, &PropControl::CuttleFishHit},
      {PropType::GreenTurtleShell, &PropControl::TurtleShellHit},
      {PropType::RedTurtleShell, &PropControl::TurtleShellHit},
      {PropType::Lighting, &PropControl::LightingHit}};
  const auto hit = hits.find(ParseEnum<PropType>(arguments.Word()));
  if (hit == hits.end()) throw CommandError("that prop strikes nobody");
  (NamedCar(arguments).*hit->second)();
}

void Magnet(Driver& /*game*/, Arguments& arguments) {
  CarManager::Instance()->propConList.front()->StartMagnet(arguments.Number());
}

void Item(Driver& /*game*/, Arguments& arguments) {
  const Ref<Node> item = ItemPool().Spawn(arguments.Word());
  if (!item || !item->GetComponent<ItemBase>()) throw CommandError("that is no road item");
  // AHEAD counts from the first car in the list: with that car at 500 and AHEAD 40, the item is
  // placed at 540.
  const float moveLen = CarManager::Instance()->carMoveList.front()->moveLen + arguments.Number();
  const float xOffset = arguments.Number();
  RoadPathManager::Instance()->Place(*item, moveLen, xOffset);
  item->GetComponent<ItemBase>()->Init();
  // A traffic car is also told its distance and offset as numbers, the same two that placed its
  // node.
  if (const auto traffic = item->GetComponent<NormalCarItem>()) traffic->InitNormalCarPos(moveLen, xOffset);
}

// Both numbers are read before the car, which is the last argument. Just the two road coordinates
// are written here; the speed is left as it was.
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

// Runs a frame before looking at the scene, asks for the start if GameScene is not up yet, then
// counts the race as started once the pause is lifted.
void Go(Driver& game, Arguments& /*arguments*/) {
  constexpr double kLongestStart = 15;
  game.RunFrames(1);
  if (World::Get().Scene().Name() != "GameScene") GameController::Instance()->StartFromLoading();
  if (!game.Until([] { return !GameData::Instance()->IsPause(); }, kLongestStart)) {
    throw CommandError("the race does not start");
  }
}

// The constant is there for its initialiser, which registers the commands during static
// initialisation.
const bool kRegistered = RegisterCommands({
    {"go", "", "run until the race has started", Go},
    {"prop", "PROP [CAR]", "make a car use a prop; car 0 is the player's", Prop},
    {"give", "PROP [CAR]", "hand a car a prop, as a box does", Give},
    {"hit", "PROP [CAR]", "strike a car as that prop does", Hit},
    {"magnet", "SECONDS", "switch the player's magnet on", Magnet},
    {"item", "NAME AHEAD OFFSET", "set a pickup or a traffic car down ahead of the player", Item},
    {"place", "DISTANCE OFFSET [CAR]", "move a car", Place},
    {"cars", "", "print where the racing cars are", Cars},
});

}  // namespace
}  // namespace brakkovar
