// The bot's eyes and judgement: from what a player can see of the race, which way to steer and what to fire.
// It touches nothing itself.
#pragma once

#include <optional>
#include <vector>

#include "data/enums/ItemType.h"
#include "data/enums/MissionType.h"

namespace brakkovar {

class CarMove;
struct ItemContentStru;

class Pilot {
 public:
  enum class Steer { Straight, Left, Right };

  struct Intent {
    Steer steer = Steer::Straight;
    bool useProp = false;
    std::optional<ItemType> useStock;
  };

  // For the race that is loaded. It goes out of its way for the level's missions.
  Pilot();

  // Once a frame.
  Intent Decide();

 private:
  // Something ahead that is worth meeting, or worth missing.
  struct Sight {
    float seconds;  // until the car is there
    float offset;
    float reach;  // how near counts as meeting it
    float worth;
  };

  std::vector<Sight> Look() const;
  void LookAtItem(const ItemContentStru& item, std::vector<Sight>& sights) const;
  void LookAtCar(const CarMove& other, std::vector<Sight>& sights) const;
  void LookForPeels(std::vector<Sight>& sights) const;
  float BestLane() const;
  bool WantsToUseProp() const;
  std::optional<ItemType> WantedStock() const;
  bool IsLosingLate() const;
  bool HasMission(MissionType type) const;

  const CarMove& car;
  std::vector<MissionType> missions;
  float lane = 0;
  int frames = 0;
  int framesHoldingProp = 0;
};

}  // namespace brakkovar
