#include "app/Boot.h"

#include <filesystem>
#include <stdexcept>

#include <malloc.h>

#include "app/DesktopHost.h"
#include "app/wiring/Wiring.h"
#include "data/save/PlayerData.h"
#include "engine/Engine.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Assets.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/sprites/Font.h"
#include "offers/PayJsonData.h"

namespace brakkovar {
namespace {

void RequireAssets() {
  if (!std::filesystem::is_directory(Assets::Folder())) {
    throw std::runtime_error("the game's assets are not at " + Assets::Folder());
  }
}

// Once a scene runs, an error is only logged, and the player would be left in front of a black window. So
// what the first screen cannot do without is read before.
void RequireEssentials() {
  Font::Load();
  Prefab::Load("UIScene/LoadingPage");
  PlayerData::Instance();
}

// Left alone, the C library comes to keep blocks as big as a world's textures on its heap, and never gives
// their memory back.
void ReturnBigBlocksWhenFreed() {
  constexpr int kBigBytes = 1024 * 1024;
  // Enough for what a frame allocates and frees, or every frame would ask the system for it again.
  constexpr int kSpareBytes = 16 * kBigBytes;
  mallopt(M_MMAP_THRESHOLD, kBigBytes);
  mallopt(M_TRIM_THRESHOLD, kSpareBytes);
  // Each thread would otherwise keep a heap of its own, and what is free in one is of no use to the others.
  mallopt(M_ARENA_MAX, 1);
}

// Wherever a lower floor needs a higher one, the two are introduced here.
void ConnectFloors() {
  ConnectRace();
  ConnectRaceScreens();
  ConnectMenus();
  ConnectActivities();
  ConnectServices();
  Host::Connect<DesktopHost>();
  GiftConfiguration::Connect<StoredGiftConfiguration>();
}

}  // namespace

void OpenDisplay(Window::Kind kind) {
  if (Graphics::IsStarted()) return;
  RequireAssets();
  ReturnBigBlocksWhenFreed();
  Window::Open("Brakkovar", kind);
  Graphics::Start();
}

void Boot(std::string_view scene) {
  RequireAssets();
  ReturnBigBlocksWhenFreed();
  ConnectFloors();
  DesktopHost::SendEdition();
  if (scene.empty()) return;
  RequireEssentials();
  World::Get().LoadSceneNow(scene);
}

void ShutDown() {
  Engine::Shutdown();
  AudioDevice::Close();
}

}  // namespace brakkovar
