// All sound and music goes through here: it applies the save's switches, limits the copies of a sound, and
// makes the pickup sounds rise.
#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Component.h"

namespace brakkovar {

class AudioBank;

class AudioManger : public Component {
 public:
  BRAK_NESTED_ENUM(SoundName, ButtonClick, CloseBtClick, ZeltorChudai, ZeltorDorvel, ZeltorKeshan,
                   ZeltorMorrak, ZeltorMother, ZeltorChudaiShow, ZeltorDorvelShow, ZeltorKeshanShow,
                   ZeltorMorrakShow, ZeltorMotherShow, ZeltorKuizeng, ZeltorXiongdi, ZeltorXueping,
                   ZeltorDeath, UpgredeUi, UpgradeJijia, UpgredeMidLevel, UpgredeMaxLevel, CashMachine,
                   CoinCollision, Lose, Star, WinCheer, Win, Get, GetPower, GetCoin, GetScore, Bang, Fly,
                   Magnet, Shield, ShieldBroken, Jump, SecondJump, Exert, Transmit, CompleteLevel, CountDown,
                   StartGo, Bomb, ChangeRobot, Engine_High, Engine_Limiter, Engine_Middle, Null, Explosion,
                   Fuelout, SkillMerrin, SkillSweval, SkillBrusko, SkillFlovan, SkillPettin, ChangeMerrin,
                   ChangeSweval, ChangeBrusko, ChangeFlovan, ChangePettin, IndoorDoctor, HitBomb, Warming,
                   Shooting, LeftFoot, RightFoot, FlyBoost, GetExp, MissileExplode, SpeedUp, CuttleFish,
                   FireBall, Mushroom, BananaSlip, ShellShoot, ShellHit, ShapeShift, CarCrash, CarCrashFly,
                   Lighting, Drifting, Stun, LastLap, CommonGift);
  BRAK_NESTED_ENUM(MusicName, UIBackground, GameBackground);

  static constexpr int MaxSoundNum = 3;

  // Made on first use, and kept across scenes.
  static AudioManger& Instance();

  void PlaySound(SoundName soundName);
  // Throws for a text that is no name of a SoundName.
  void PlaySoundByName(std::string_view soundName);
  void StopSound(SoundName soundName);
  void StopSoundByName(std::string_view audioId);
  // One drift sound at a time.
  void PlayDriftSound(SoundName soundName);
  void StopDriftSound(SoundName soundName);
  void PauseSound();
  void UnPauseSound();

  void PlayMusic(MusicName musicName);
  void PlayMusic(std::string_view audioId);
  void StopMusic();
  void PauseMusic();
  void UnPauseMusic();
  Routine UnPauseMusicWhenBattleHeighEnd();

  void StopAll();
  void PauseAll();
  void UnPauseAll();

  // The setters also store the volume in the save.
  float MusicVolume() const;
  void SetMusicVolume(float volume);
  float SoundVolume() const;
  void SetSoundVolume(float volume);

  int GetPlayingAudioNumber(std::string_view audioId) const;

 private:
  // Numbered variants of a sound that rise while pickups follow one another closely.
  struct RisingSeries {
    std::string_view name;
    int highest = 0;
    int next = 0;
    std::optional<double> lastTime = {};
  };

  void PlayNextOf(RisingSeries& series);
  void PlayAudio(std::string_view audioId);

  Ref<AudioBank> bank;
  RisingSeries coinSeries{.name = "Get", .highest = 14};
  RisingSeries powerSeries{.name = "GetPower", .highest = 5};
  bool isPlayDriftSound = false;
};

}  // namespace brakkovar
