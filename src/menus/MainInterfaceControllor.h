// The home of the menu scene: the heroes' showroom, the two race buttons, and the way to every other dialog.
#pragma once

#include "ui/dialogs/Dialog.h"

namespace brakkovar {

class GlyphonTextMesh;
class HeroCarousel;
class HeroPriceTag;
class ParticleSystem;

// Exists only in the menu scene. Code that also runs during a race has to test Instance() before
// using it, as the top bar does.
class MainInterfaceControllor : public Dialog<MainInterfaceControllor> {
 public:
  void Init() override;
  void Show() override;
  void Hide() override;
  void Back() override;

  // --- Buttons that the tutorial presses too

  void ZaohuanOnClick();
  void LevelGameOnClick();
  void LeftOnClick();

  // --- Badges, hidden at 0 and below

  void SetAchievementCount(int count);
  void SetTaskCount(int count);
  void SetConvertCount(int count);
  void SetTurnplateCount(int count);
  void SetExchangeActivityCount(int count);
  void SetSmashEggCount(int count);
  // Takes no number, unlike the others: the price tag works it out for the hero on the page. The
  // top bar calls this whenever coins or jewels change.
  void SetUpgradeCount();

  // Pages count from 0, one below the hero's type.
  void SetModelIndex(int page);
  // Opens the tutorial's step about the heroes that has waited for today's sign-in, if there is one.
  void ShowGuideAfterSignIn();
  void HideFingerGuide();
  void UpdateRemoveAdBtn();
  // Picks the look of the month card's button.
  void ShowMonthCardOwned(bool owned);

  void Describe(Fields& fields) override;

  // ShowZeltorFamily and SetBtnOnlineControl both set its visibility, so a change made from
  // outside lasts only until one of them runs.
  Ref<Node> goCharactersButton;
  Ref<Node> ActivityTips;

 private:
  using Module = UISceneModuleType;

  void OnEnable() override;
  Routine CheckAutoGiftIE();

  // These dialogs need no preparation, so Open does the whole job. Handlers that must set
  // something up first have their bodies in the source file.
  void TurnplateOnClick() { Open(Module::Turnplate); }
  void SmashEggOnClick() { Open(Module::SmashEgg); }
  void ExchagneActivityOnClick() { Open(Module::ExchangeActivity); }
  void AchieveOnClick() { Open(Module::Achievement); }
  void MissionOnClick() { Open(Module::DailyMission); }
  void SignInOnclick() { Open(Module::SignIn); }
  void ActivityOnClick() { Open(Module::Activity); }
  void ConversionOnClick() { Open(Module::ConvertCenter); }
  void ShopOnClick() { Open(Module::Shop); }
  void SettingOnClick() { Open(Module::Setting); }
  void ComplainOnClick() { Open(Module::Complain); }
  void DiscountGiftOnClick() { Open(Module::DiscountGift); }
  void RemoveAdsOnclick() { Open(Module::RemoveAds); }
  void MonthCardGiftOnClick() { Open(Module::MonthCardGift); }
  void ZeltorFamilyOnClick();
  void MaxLevelOnClick();
  void ClassicGameOnClick();
  // Plays the click sound itself, so a handler that ends here must not play it too.
  static void Open(Module type);
  void OpenSummon();

  void InitData();
  void ShowGuide();
  // The flag matters only while the upgrade step is pending; the left-role step ignores it.
  void ShowHeroGuide(bool hasStarterHero);
  // Goes by priority: the tutorial's page, then a random locked hero, then the selected one.
  int ChoosePage() const;
  void SetButtonData();
  // Starts the purchase, while UpgradeModel reacts to the change once it is in the save.
  void UpgradeModelEvent();
  void UpgradeModel(int modelId);

  void ShowZeltorFamily();
  void SetMonthCardGiftBtn();
  void SetBtnOnlineControl();
  void BtnShake();

  // The single holder of the current page and hero. No index is kept beside it, so there is none
  // to fall out of step.
  Ref<HeroCarousel> carousel;
  Ref<GlyphonTextMesh> NameText;
  Ref<GlyphonTextMesh> DescText;
  Ref<HeroPriceTag> goZaohuanButton;
  Ref<Node> goMaxLevelButton;
  Ref<Node> goEndlessLock;
  Ref<Node> goWinnerDisplay;
  Ref<Node> goActivityButton;
  Ref<Node> goMonthCardGiftButton;
  Ref<Node> goLimitTimeBtn;
  Ref<Node> goRemoveAdBtn;
  Ref<GlyphonTextMesh> AchievementCountText;
  Ref<GlyphonTextMesh> TaskCountText;
  Ref<GlyphonTextMesh> ConvertCountText;
  Ref<GlyphonTextMesh> TurnplateCountText;
  Ref<GlyphonTextMesh> exchangeActivityCountText;
  Ref<GlyphonTextMesh> smashEggCountText;
  Ref<ParticleSystem> classGameBtnParticle;
  Ref<ParticleSystem> levelGameBtnParticle;
  Ref<ParticleSystem> ChangePlayerParticle;
  Ref<ParticleSystem> upgradeBtnParticle;
};

}  // namespace brakkovar
