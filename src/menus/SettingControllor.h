// The two volumes, and the host's own pages if the edition has them.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class Slider;

// The button events only raise and lower a flag for each slider, and the work of passing on the
// volume is done per frame.
class SettingControllor : public Dialog<SettingControllor> {
 public:
  void Init() override;
  void Show() override;
  void Back() override;

  void Describe(Fields& fields) override;

 private:
  void OnFrame() override { FollowHeldSliders(); }
  void FollowHeldSliders();

  void MusicVolumeBtDown() { IsChangingMusicVolume = true; }
  void MusicVolumeBtUp() { LetGo(IsChangingMusicVolume); }
  void SoundVolumeBtDown() { IsChangingSoundVolume = true; }
  void SoundVolumeBtUp() { LetGo(IsChangingSoundVolume); }
  // Takes the flag by reference, so that one method can end the hold of either slider.
  void LetGo(bool& isChanging);
  static void AboutOnClick();
  static void MoreGameOnClick();

  Ref<Node> goAboutButton;
  Ref<Node> goMoreButton;
  Ref<Node> ContentTran;
  Ref<Slider> MusicValueBar;
  Ref<Slider> SoundValueBar;
  // Each slider has its own flag, so both can be held at the same time.
  bool IsChangingMusicVolume = false;
  bool IsChangingSoundVolume = false;
};

}  // namespace brakkovar
