// A list of handlers. A subscription ends with its owner, and handlers may come and go during a dispatch:
// one that is removed is not called any more, one that is added waits for the next dispatch.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace brakkovar {

// Names an object in an error line: a node or component by its path, anything else by its class.
std::string Whereabouts(const Object* object);

template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  void Subscribe(const Object& owner, Handler handler) {
    std::erase_if(subscriptions, [](const auto& subscription) { return !subscription->owner; });
    subscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
  }

  // Ends every subscription of `owner`.
  void Unsubscribe(const Object& owner) {
    for (const auto& subscription : subscriptions) {
      if (subscription->owner.Is(owner)) subscription->owner = nullptr;
    }
  }

  void Clear() {
    for (const auto& subscription : subscriptions) subscription->owner = nullptr;
    subscriptions.clear();
  }

  bool HasHandlers() const {
    for (const auto& subscription : subscriptions) {
      if (subscription->owner) return true;
    }
    return false;
  }

  void Raise(const Args&... args) const {
    const auto current = subscriptions;
    for (const auto& subscription : current) {
      const Ref<const Object> owner = subscription->owner;
      if (!owner) continue;
      Guarded([&] { subscription->handler(args...); }, [&] { return Whereabouts(owner.Get()); });
    }
  }

 private:
  struct Subscription {
    Ref<const Object> owner;
    Handler handler;
  };

  std::vector<std::shared_ptr<Subscription>> subscriptions;
};

}  // namespace brakkovar
