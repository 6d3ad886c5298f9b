#include <csignal>
#include <cstdlib>
#include <exception>
#include <random>

#include "app/Boot.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/WindowLoop.h"

namespace brakkovar {
namespace {

volatile std::sig_atomic_t interrupted = 0;

void Play() {
  // Before anything is opened or written: a second copy goes away, and leaves the first to play on.
  DataFolder::Claim();
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = 1; });
  Random::Seed(std::random_device()());
  OpenDisplay(Window::Kind::OnScreen);
  AudioDevice::Open();
  Boot(kFirstScene);

  WindowLoop loop;
  while (interrupted == 0 && !Engine::IsQuitRequested()) loop.RunFrame();
}

}  // namespace
}  // namespace brakkovar

int main() {
  int status = EXIT_SUCCESS;
  try {
    brakkovar::Play();
  } catch (const std::exception& error) {
    brakkovar::Log::TellPlayer(error.what());
    status = EXIT_FAILURE;
  }
  brakkovar::ShutDown();
  return status;
}
