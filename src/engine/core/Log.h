// The developer log. It is silent unless switched on, but errors always reach the listener, which is how
// tests and tools fail on them.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/core.h>

namespace brakkovar {

class Log {
 public:
  enum class Level { Info, Warning, Error };
  using Listener = std::function<void(Level, const std::string&)>;

  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  // Something the game expects and recovers from: a damaged save, a refused connection.
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
  }

  // A mistake in the code or the assets.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  // What stops the game from starting or saving: an error that is printed even while the log is off.
  static void TellPlayer(const std::string& line);

  static void SetEnabled(bool enabled);
  // The listener takes every line in place of standard error. Returns the listener it replaces.
  static Listener SetListener(Listener listener);

 private:
  static void Write(Level level, const std::string& line);
};

// Runs `call`. An exception ends only that call, and is logged with the text that `where` returns.
template <class Call, class Where>
void Guarded(Call&& call, Where&& where) {
  try {
    call();
  } catch (const std::exception& error) {
    Log::Error("{}: {}", where(), error.what());
  }
}

}  // namespace brakkovar
