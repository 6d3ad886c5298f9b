/*
 * Drives the exit dialog through text commands to check both ways out of it: backing out leads to
 * the main screen without a quit request, and confirming writes the player's data before the
 * engine is asked to stop.
 */
#include "data/save/FileTool.h"
#include "data/save/PlayerData.h"
#include "driver/Driver.h"
#include "engine/Engine.h"
#include "support/Testing.h"

namespace brakkovar {
namespace {

TEST(ExitGame, CancelAndTheBackKeyReturnToTheMainScreen) {
  Driver game;
  game.Run("set IsNewPlayer false");
  EXPECT_EQ(game.Run("open ExitGame; tap ContinueButton; dialog"), "MainInterface\n");
  EXPECT_EQ(game.Run("open ExitGame; key Escape; dialog"), "MainInterface\n");
  EXPECT_FALSE(Engine::IsQuitRequested());
}

TEST(ExitGame, ConfirmingSavesAndQuits) {
  Driver game;
  game.Run("open ExitGame");
  PlayerData::Instance().SetSelectedLevel(17);
  // Read after the level is changed, so a difference later on comes from the exit and not from the
  // setter.
  const auto before = FileTool::ReadFile("PlayerData", false);
  game.Run("tap ExitButton");
  EXPECT_TRUE(Engine::IsQuitRequested());
  EXPECT_NE(FileTool::ReadFile("PlayerData", false), before);
}

}  // namespace
}  // namespace brakkovar
