/*
 * Sends each line to the listener if one is set, and otherwise to standard error. Lines with a
 * level go through Write, which prints only while the log is enabled; TellPlayer skips that check.
 * The flag and the listener share one LogState.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Forever.h"
#include "engine/core/Strings.h"

namespace brakkovar {
namespace {

struct LogState {
  bool enabled = false;
  Log::Listener listener;
};

void Print(const char* prefix, const std::string& line) {
  std::fprintf(stderr, "%s%s\n", prefix, line.c_str());
}

}  // namespace

void Log::TellPlayer(const std::string& line) {
  if (const auto& listener = Forever<LogState>().listener) {
    listener(Level::Error, line);
  } else {
    // A shader compiler's complaint comes in several lines.
    std::string flat(Trim(line));
    std::ranges::replace(flat, '\n', ' ');
    Print("brakkovar: ", flat);
  }
}

void Log::SetEnabled(bool enabled) {
  Forever<LogState>().enabled = enabled;
}

Log::Listener Log::SetListener(Listener listener) {
  // An empty listener is accepted and brings printing back; the returned one can be handed in
  // again later to restore it.
  return std::exchange(Forever<LogState>().listener, std::move(listener));
}

void Log::Write(Level level, const std::string& line) {
  const auto& state = Forever<LogState>();
  if (state.listener) {
    state.listener(level, line);
  } else if (state.enabled) {
    Print(level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "", line);
  }
}

}  // namespace brakkovar
