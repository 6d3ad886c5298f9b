// The bridge to the program that the game runs in. Both ways, a call is a name and one text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Role.h"

namespace brakkovar {

class Host : public Role<Host> {
 public:
  // Nothing comes back from a method that has no result, or that the host does not have.
  virtual std::optional<std::string> Call(std::string_view /*method*/, std::string_view /*argument*/ = {}) {
    return std::nullopt;
  }
};

// A second base of a component that the host may talk to.
class HostListener {
 public:
  virtual ~HostListener() = default;
  // False for a message that the component does not know.
  virtual bool OnHostMessage(std::string_view message, const std::string& text) = 0;
};

class HostMessages {
 public:
  // Messages arrive in the order sent, at the start of the first frame in which an active node of that
  // name exists. One that nobody there knows is a warning.
  static void Send(std::string nodeName, std::string message, std::string text);

  // For the engine's loop.
  static void Deliver();
};

}  // namespace brakkovar
