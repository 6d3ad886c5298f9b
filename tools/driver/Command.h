// The driver's commands. Any file of this folder adds its own:
//
//   const bool kRegistered = RegisterCommands({{"wait", "SECONDS", "run for a time", Wait}});
//
// A command fails by throwing.
#pragma once

#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace brakkovar {

class Driver;

class CommandError : public std::runtime_error {
 public:
  using runtime_error::runtime_error;

  // What the commands before it printed, so that it need not be lost with them.
  std::string printed;
};

// The words of a command, taken from the front. Asking for what is not there throws.
class Arguments {
 public:
  explicit Arguments(std::string_view text) : rest(text) {}

  std::string Word();
  float Number();
  Vec3 Vector();
  // All that is left, blanks included.
  std::string Rest();
  // Takes the next word if it is this one.
  bool Take(std::string_view word);

  bool AtEnd() const { return rest.empty(); }
  void RequireEnd() const;

 private:
  std::string_view NextWord() const { return rest.substr(0, rest.find(' ')); }

  std::string_view rest;
};

struct Command {
  std::string_view name;
  std::string_view usage;
  std::string_view purpose;
  void (*run)(Driver&, Arguments&);
  // False for a command that may come before the game boots.
  bool needsGame = true;
};

using CommandTable = std::map<std::string_view, Command>;

bool RegisterCommands(std::initializer_list<Command> commands);
const CommandTable& Commands();
const Command& FindCommand(std::string_view name);

}  // namespace brakkovar
