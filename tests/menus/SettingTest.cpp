/*
 * Checks the settings dialog by finger, by remote and through the pages that the host provides.
 * The volumes are written to the save before the boot, since the audio and the sliders take their
 * first values from it. What the host allows is changed while the dialog is closed, and the dialog
 * is then opened again to show the result.
 */
#include "data/services/AudioManger.h"
#include "engine/platform/Host.h"
#include "engine/sprites/Slider.h"
#include "menus/MenuScene.h"
#include "support/Touch.h"

namespace brakkovar {
namespace {

using Settings = MenuScene;

TEST_F(Settings, SlidersStartAtTheSavedVolumesAndOnlyTheSoundReachesSilence) {
  save.SetMusicVolume(0.25F);
  save.SetSoundVolume(0.75F);
  Boot();
  EXPECT_FLOAT_EQ(AudioManger::Instance().MusicVolume(), 0.25F);
  game.Run("tap SettingOnClick; wait 0.5");
  EXPECT_FLOAT_EQ(NodeOf(Setting, "Content/Panel/Sound/Slider").GetComponent<Slider>()->Value(), 0.75F);

  // The same drag to the left brings both sliders to their lowest value, which is 0.001 for the
  // music but a true 0 for the sound.
  for (const char* slider : {"Content/Panel/Music/Slider", "Content/Panel/Sound/Slider"}) {
    const Vec2 middle = NodeOf(Setting, slider).Position();
    FingerDown(middle);
    FingerMove(middle - Vec2(300, 0));
    FingerUp(middle - Vec2(300, 0));
  }
  EXPECT_FLOAT_EQ(save.GetMusicVolume(), 0.001F);
  EXPECT_FLOAT_EQ(save.GetSoundVolume(), 0);
}

TEST_F(Settings, TheRemoteMovesEachSliderAndGetsOutAgain) {
  Boot();
  // The focus begins on the sound. Two presses leave it at 0.8, and one press after moving up
  // leaves the music at 0.9, which makes a step 0.1 from a full volume of 1.
  game.Run("press SettingOnClick; wait 1; key Left; key Left; key Up; key Left; wait 0.2");
  EXPECT_NEAR(save.GetSoundVolume(), 0.8, 1e-5);
  EXPECT_NEAR(save.GetMusicVolume(), 0.9, 1e-5);
  EXPECT_EQ(game.Run("key Up; key Return; dialog"), "MainInterface\n");
}

TEST_F(Settings, OffersTheHostsPagesThatTheEditionHas) {
  // Notes the name of each call in order and answers none of them, so the test can tell which
  // button reached which page.
  struct Recorder : Host {
    std::optional<std::string> Call(std::string_view method, std::string_view /*argument*/) override {
      calls.emplace_back(method);
      return std::nullopt;
    }
    std::vector<std::string> calls;
  };
  Boot();
  const Recorder& host = Host::Connect<Recorder>();
  game.Run("open Setting");
  EXPECT_FALSE(Shows(Setting, "Bottom/AboutButton") || Shows(Setting, "Bottom/MoreButton"));

  game.Run("key Escape; host SetShowAboutInfo true; host SetShowMoreGame true; wait 0.5; open Setting");
  game.Run("tap AboutButton; tap MoreButton");
  EXPECT_THAT(host.calls, testing::ElementsAre("OnAboutInfo", "OnMoreGame"));

  game.Run("key Escape; host SetShowAboutInfo false; wait 0.5; open Setting");
  EXPECT_FALSE(Shows(Setting, "Bottom/AboutButton"));
  // The button that remains moves to the middle when its neighbour is hidden.
  EXPECT_EQ(NodeOf(Setting, "Bottom/MoreButton").LocalPosition().x, 0);
}

}  // namespace
}  // namespace brakkovar
