/*
 * Measures frames by putting its own function in place of the driver's runFrame, so that whatever
 * the driver runs is timed and counted. The four lists grow together, one entry a frame, and the
 * same index means the same frame in all of them.
 */
#include "bench/Recording.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <numeric>

#include "driver/OnScreen.h"
#include "engine/render/Graphics.h"

namespace brakkovar {
namespace {

double StatusMegabytes(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The number is in kB, and stod skips the blanks before it and stops at the unit: 2048 kB
    // gives 2.
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / 1024;
  }
  return 0;
}

}  // namespace

Recording::Recording(Driver& game, Engine::Draw draw) : game(game), previous(game.runFrame) {
  game.runFrame = [this, draw] { RunFrame(draw); };
}

void Recording::RunFrame(Engine::Draw draw) {
  // Asked before the frame runs, as the frame itself may take the page down.
  behindPage.push_back(IsLoading());
  const auto start = std::chrono::steady_clock::now();
  Engine::RunFrame(Driver::kFrameSeconds, draw);
  // Waits for the drawing to be done, so that its time counts as well.
  if (draw == Engine::Draw::Yes) Graphics::Finish();
  milliseconds.push_back(
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  triangles.push_back(Graphics::LastFrame().triangles);
  drawCalls.push_back(Graphics::LastFrame().drawCalls);
}

double Recording::PacedSeconds() const {
  double seconds = 0;
  for (const double frame : milliseconds) seconds += std::max(frame / 1000, Driver::kFrameSeconds);
  return seconds;
}

double Recording::LongestBehindPage() const {
  double longest = 0;
  for (std::size_t i = 0; i < milliseconds.size(); ++i) {
    if (behindPage[i]) longest = std::max(longest, milliseconds[i]);
  }
  return longest;
}

// Sorts a copy, so the caller's samples stay in frame order. The position is rounded down: 0.95 of
// ten samples gives 8.55, hence the ninth smallest.
double Percentile(std::vector<double> samples, double share) {
  std::ranges::sort(samples);
  return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size() - 1)));
}

double Mean(const std::vector<double>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double ResidentMegabytes() {
  return StatusMegabytes("VmRSS:");
}

double PeakResidentMegabytes() {
  return StatusMegabytes("VmHWM:");
}

}  // namespace brakkovar
