// The cost of every frame that the driver runs while this exists.
#pragma once

#include <functional>
#include <vector>

#include "driver/Driver.h"

namespace brakkovar {

class Recording {
 public:
  Recording(Driver& game, Engine::Draw draw);
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;
  ~Recording() { game.runFrame = previous; }

  // How long the frames would have taken in a window, where none is shorter than a thirtieth of a second.
  double PacedSeconds() const;
  // The longest of the frames that began with the loading page up: a long one freezes its bar.
  double LongestBehindPage() const;

  std::vector<double> milliseconds;
  std::vector<double> triangles;
  std::vector<double> drawCalls;
  std::vector<bool> behindPage;

 private:
  void RunFrame(Engine::Draw draw);

  Driver& game;
  std::function<void()> previous;
};

// The value that this share of the samples stays within.
double Percentile(std::vector<double> samples, double share);
double Mean(const std::vector<double>& samples);

double ResidentMegabytes();
double PeakResidentMegabytes();

}  // namespace brakkovar
