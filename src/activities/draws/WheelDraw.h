// Draws the slot of the lucky wheel, by the server's weights when they apply and else by the game's own.
#pragma once

#include <array>

namespace brakkovar {

class PrizeClient;

class WheelDraw {
 public:
  static constexpr int kSlotCount = 8;

  void InitProbabilityData(const PrizeClient& client);
  // When every weight is 0 this stays what it was.
  int AwardId() const { return awardId; }

 private:
  void Draw();

  // A short list of weights leaves the later slots with those that they had.
  std::array<int, kSlotCount> AwardIdRandom{};
  int awardId = 0;
};

}  // namespace brakkovar
