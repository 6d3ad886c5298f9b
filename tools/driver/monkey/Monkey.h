// Does at random whatever a player, the device or the host can do to the game, at any moment.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "engine/platform/Input.h"
#include "engine/sprites/Button.h"

namespace brakkovar {

class Driver;

class Monkey {
 public:
  Monkey(Driver& game, std::uint64_t seed) : game(game), dice(seed) {}

  // One deed and the pause after it, which may be over before any transition is. Returns what it did.
  std::string Step();
  // Takes all fingers off the screen and the keys.
  void LetGo();

 private:
  using Deed = std::string (Monkey::*)();
  Deed ChooseDeed();

  std::string TapButton();
  std::string TapTwice();
  std::string TapTwoButtons();
  std::string TapAnywhere();
  std::string HoldOrLift();
  std::string Swipe();
  std::string HeadForRace();
  std::string HitKey();
  std::string HitKeyWhileTapping();
  std::string HoldOrLiftKey();
  std::string Type();
  std::string PutAway();
  std::string SetClock();
  std::string Stutter();
  std::string SpeakForHost();
  std::string Drive();

  // Where to tap a responding button, the less worn ones first, and its name.
  std::pair<Vec2, std::string> AimAtButton();
  Vec2 AnyPoint();
  template <class List>
  auto AnyOf(const List& list) {
    return *std::next(std::begin(list), dice.Range(0, static_cast<int>(std::size(list))));
  }

  Driver& game;
  RandomStream dice;
  std::map<std::string, int> wear;
  std::optional<Vec2> restingFinger;
  std::set<Key> heldKeys;
};

}  // namespace brakkovar
