/*
 * Plays the click and the close sound through the one shared instance of AudioManger.
 */
#include "ui/Sounds.h"

#include "data/services/AudioManger.h"

namespace brakkovar {

void PlayClickSound() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::ButtonClick);
}

void PlayCloseSound() {
  AudioManger::Instance().PlaySound(AudioManger::SoundName::CloseBtClick);
}

}  // namespace brakkovar
