// Measures the whole game against its budgets, at 1280 x 720. Run it on a machine that is otherwise idle.
// The software rasteriser is held to the cores of a cheap phone, unless LP_NUM_THREADS says otherwise.
//
//   bench [menus] [races] [scenes] [endless]      all four when none is named
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "bench/Recording.h"
#include "data/save/PlayerData.h"
#include "data/services/GlobalConst.h"
#include "driver/OnScreen.h"
#include "driver/ToolRun.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/Device.h"
#include "engine/render/Graphics.h"
#include "race/control/CarManager.h"
#include "ui/flow/LoadingPage.h"

namespace brakkovar {
namespace {

using Draw = Engine::Draw;

// Left to itself, the rasteriser takes every core of the machine, and a big one would flatter the game.
constexpr const char* kRasteriserThreads = "8";

// A level with heavy traffic in each world.
constexpr int kBusyLevels[] = {5, 13, 22, 29, 37};

void Report(std::string_view what, const std::string& figures) {
  std::cout << fmt::format("{:<34}{}", what, figures) << std::endl;
}

void ReportFrames(std::string_view what, const Recording& frames) {
  Report(what, fmt::format("median {:4.1f} ms, 95% within {:4.1f} ms; triangles {:5.0f}, at most {:5.0f}; "
                           "draw calls at most {:3.0f}",
                           Percentile(frames.milliseconds, 0.5), Percentile(frames.milliseconds, 0.95),
                           Percentile(frames.triangles, 0.5), Percentile(frames.triangles, 1),
                           Percentile(frames.drawCalls, 1)));
}

// A change of scene, and its longest frame: for that long the loading page's bar stands still.
void ReportLoading(std::string_view what, const Recording& frames, double setUpSeconds = 0) {
  Report(what, fmt::format("{:.2f} s, longest frame behind the page {:.0f} ms",
                           setUpSeconds + frames.PacedSeconds(), frames.LongestBehindPage()));
}

// A player who is past the tutorial and has signed in today.
void PrepareSave(Driver& game) {
  PlayerData& save = PlayerData::Instance();
  save.SetNewPlayerToFalse();
  save.SetCurrentChallengeLevel(GlobalConst::MaxLevel());
  for (const UIGuideType step : EnumValues<UIGuideType>()) {
    game.Run(fmt::format("set UIGuide.{} false", EnumName(step)));
  }
}

void ChangeScene(Driver& game, SceneType scene) {
  GlobalConst::SceneName = scene;
  LoadingPage::Instance()->LoadScene();
  std::ignore = game.Until(std::not_fn(IsLoading), 30);
}

void LoadLevel(Driver& game, int level) {
  PlayerData::Instance().SetGameMode(PlayerData::GameMode::Level);
  PlayerData::Instance().SetSelectedLevel(level);
  ChangeScene(game, SceneType::GameScene);
}

void Launch(Driver& game) {
  const auto start = std::chrono::steady_clock::now();
  // Read once, as the display opens.
  setenv("LP_NUM_THREADS", kRasteriserThreads, 0);
  OpenDisplay(Window::Kind::Offscreen);
  // Sounds are decoded into memory as the game starts, so the bench opens a device as the game does: SDL's
  // silent one, unless another is named.
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  AudioDevice::Open();
  PrepareSave(game);
  game.BootIfDue();
  const std::chrono::duration<double> setUp = std::chrono::steady_clock::now() - start;

  Report("drawn by", fmt::format("{}, with {} rasteriser threads", Device::Facts().graphicsName,
                                 std::getenv("LP_NUM_THREADS")));
  const Recording frames(game, Draw::Yes);
  std::ignore = game.Until(std::not_fn(IsLoading), 30);
  ReportLoading("launch to main screen", frames, setUp.count());
}

void Menus(Driver& game) {
  if (CurrentDialog() == "SignIn") game.Run("key Escape");
  for (const char* screen : {"MainInterface", "Turnplate", "SignIn", "Achievement", "Shop", "CharacterDetail",
                             "NewPlayerGift", "LevelSelect"}) {
    const Recording frames(game, Draw::Yes);
    game.Run(fmt::format("open {}; wait 3", screen));
    ReportFrames(screen, frames);
    if (CurrentDialog() != "MainInterface") game.Run("key Escape; wait 0.5");
  }
}

// Fly-bomb salvos into traffic under a speed-up, with the field put back in view for each.
void FireEverything(Driver& game) {
  for (int salvo = 0; salvo < 3; ++salvo) {
    game.Run("prop SpeedUp; prop FlyBmob");
    const float ahead = 500 + 900 * static_cast<float>(salvo);
    game.Run(fmt::format("place {} 0", ahead));
    for (int car = 1; car <= 4; ++car) {
      game.Run(
          fmt::format("place {} {} {}", ahead + 110 * static_cast<float>(car), car % 2 == 0 ? 12 : -12, car));
    }
    game.Run("drive 4");
  }
}

void Races(Driver& game) {
  for (const int level : kBusyLevels) {
    {
      const Recording frames(game, Draw::Yes);
      LoadLevel(game, level);
      game.RunFrames(1);
      ReportLoading(fmt::format("level {}: loading", level), frames);
    }
    game.Run("go");
    {
      const Recording frames(game, Draw::Yes);
      game.Run("drive 10");
      ReportFrames(fmt::format("level {}: the start", level), frames);
    }
    const Recording frames(game, Draw::Yes);
    FireEverything(game);
    ReportFrames(fmt::format("level {}: salvo and speed-up", level), frames);
  }

  LoadLevel(game, kBusyLevels[std::size(kBusyLevels) - 1]);
  game.Run("go");
  const Recording frames(game, Draw::No);
  FireEverything(game);
  Report("logic and physics in that",
         fmt::format("mean {:.2f} ms, 95% within {:.2f} ms", Mean(frames.milliseconds),
                     Percentile(frames.milliseconds, 0.95)));
}

void Scenes(Driver& game) {
  constexpr int kRoundTrips = 25;
  std::string figures;
  for (int trip = 1; trip <= kRoundTrips; ++trip) {
    // Seven levels on, so that every road has its turn.
    LoadLevel(game, 1 + trip * 7 % GlobalConst::MaxLevel());
    Graphics::DrawFrame();
    ChangeScene(game, SceneType::UIScene);
    Graphics::DrawFrame();
    if (trip % 5 == 0) figures += fmt::format("{:.0f} ", ResidentMegabytes());
  }
  Report("memory, every 10 scene changes", figures + "MB");
}

void Endless(Driver& game) {
  constexpr int kMinutes = 30;
  PlayerData::Instance().SetGameMode(PlayerData::GameMode::WuJin);
  ChangeScene(game, SceneType::GameScene);
  game.Run("go");
  std::string figures;
  for (int seconds = 5; seconds <= kMinutes * 60; seconds += 5) {
    CarManager& race = *CarManager::Instance();
    race.totalUseTime = race.playerUseTime + 60;
    game.Run("drive 5");
    Graphics::DrawFrame();
    if (seconds % 300 == 0) figures += fmt::format("{:.0f} ", ResidentMegabytes());
  }
  Report("memory, every 5 endless minutes", figures + "MB");
}

void Bench(const std::vector<std::string_view>& chosen) {
  const ToolRun run;
  Driver game;
  Launch(game);
  for (const auto& [name, measure] :
       {std::pair("menus", &Menus), {"races", &Races}, {"scenes", &Scenes}, {"endless", &Endless}}) {
    if (chosen.empty() || std::ranges::count(chosen, name) > 0) measure(game);
  }
  Report("peak memory", fmt::format("{:.0f} MB", PeakResidentMegabytes()));
}

}  // namespace
}  // namespace brakkovar

int main(int argc, char** argv) {
  try {
    brakkovar::Bench({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "bench: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return brakkovar::ToolRun::ExitStatus();
}
