/*
 * Splits a command's text into typed words and keeps the table that RegisterCommands fills and
 * FindCommand searches by name.
 */
#include "driver/Command.h"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/core.h>

#include "engine/core/Forever.h"
#include "engine/core/Strings.h"

namespace brakkovar {

// Needs a text without leading blanks, as a word ends at the first blank; trimming what is left
// restores this for the next call.
std::string Arguments::Word() {
  if (AtEnd()) throw CommandError("an argument is missing");
  const std::string_view word = NextWord();
  rest = Trim(rest.substr(word.size()));
  return std::string(word);
}

float Arguments::Number() {
  const std::string word = Word();
  const char* const end = word.data() + word.size();
  float number = 0;
  const auto parsed = std::from_chars(word.data(), end, number);
  // The whole word must parse, so "3x" fails; from_chars accepts "inf" and "nan", which the last
  // test turns away.
  if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number)) {
    throw CommandError(fmt::format("\"{}\" is no number", word));
  }
  return number;
}

Vec3 Arguments::Vector() {
  return {Number(), Number(), Number()};
}

std::string Arguments::Rest() {
  return std::string(std::exchange(rest, {}));
}

bool Arguments::Take(std::string_view word) {
  return NextWord() == word && Word() == word;
}

void Arguments::RequireEnd() const {
  if (!AtEnd()) throw CommandError(fmt::format("\"{}\" is too much", rest));
}

bool RegisterCommands(std::initializer_list<Command> commands) {
  // A name that is already in the table keeps its first command. The keys are views, so the names
  // must outlive the table, as literals do.
  for (const Command& command : commands) Forever<CommandTable>().emplace(command.name, command);
  return true;
}

const CommandTable& Commands() {
  return Forever<CommandTable>();
}

const Command& FindCommand(std::string_view name) {
  const auto found = Commands().find(name);
  if (found == Commands().end()) throw CommandError("no such command; try help");
  return found->second;
}

}  // namespace brakkovar
