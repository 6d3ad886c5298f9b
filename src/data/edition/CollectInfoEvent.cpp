/*
 * Logs that a level was started, failed or finished and passes its number, as decimal text, to the
 * host method of that name. A std::exception from the host call ends as a warning, so it does not
 * reach the caller.
 */
#include "data/edition/CollectInfoEvent.h"

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace brakkovar {
namespace {

void ReportLevel(std::string_view method, std::string_view logLabel, int level) {
  Log::Info("{}：{}", logLabel, level);
  try {
    Host::Get().Call(method, std::to_string(level));
  } catch (const std::exception& error) {
    Log::Warning("{}: {}", method, error.what());
  }
}

}  // namespace

void CollectInfoEvent::StartLevel(int level) {
  ReportLevel("StartLevel", "Start the level", level);
}

void CollectInfoEvent::FailLevel(int level) {
  ReportLevel("FailLevel", "Failure level", level);
}

void CollectInfoEvent::FinishLevel(int level) {
  ReportLevel("FinishLevel", "Complete the level", level);
}

}  // namespace brakkovar
