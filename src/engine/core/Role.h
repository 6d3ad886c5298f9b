// How a lower floor reaches a higher one. The lower floor declares what it needs as a class derived from
// Role, whose virtual operations do what is right when nobody is there; app/ connects the real thing.
//
//   class RaceHud : public Role<RaceHud> { public: virtual void SetPropLock(bool /*locked*/) {} };
//   RaceHud::Get().SetPropLock(true);
#pragma once

#include <memory>

#include "engine/core/Forever.h"

namespace brakkovar {

template <class Interface>
class Role {
 public:
  virtual ~Role() = default;

  static Interface& Get() { return *Forever<Holder>().player; }

  template <class Player>
  static Player& Connect() {
    auto player = std::make_unique<Player>();
    Player& connected = *player;
    Forever<Holder>().player = std::move(player);
    return connected;
  }

 private:
  struct Holder {
    std::unique_ptr<Interface> player = std::make_unique<Interface>();
  };
};

}  // namespace brakkovar
