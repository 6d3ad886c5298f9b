// The gift configuration of the current pay version: which offers are on, how they look and what they grant.
// It is read from a copy in the data folder, which the host may update; the built-in configuration stands in
// for whatever that copy lacks or holds in an unreadable form. Setters change memory only.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Roles.h"
#include "data/enums/PayType.h"
#include "data/save/JsonStore.h"
#include "data/services/SingletonBase.h"
#include "data/tables/Reward.h"
#include "engine/core/Math.h"

namespace brakkovar {

// Each getter builds a path from an entry's name and a key and reads it through JsonStore; plain
// values are converted directly, structured ones by a parser. Getters are not const, because a
// missing key can lead to OnMissing, which may add to the loaded data. The last update and its
// target are held apart from what the getters read.
class PayJsonData : public JsonStore, public SingletonBase<PayJsonData> {
 public:
  // An offer's entry, by its PayType or by that member's name.
  struct Entry {
    // The constructors are implicit on purpose of use: a getter takes PayType::PowerGift or
    // "PowerGift" alike, and both lead to the same entry.
    Entry(PayType payType) : name(EnumName(payType)) {}
    // Inside the initializer the parameter hides the member, so this moves from the argument.
    Entry(std::string name) : name(std::move(name)) {}
    // A string literal needs this constructor. Through std::string it would take two user-defined
    // conversions, and the language applies only one implicitly.
    Entry(const char* name) : name(name) {}

    std::string name;
  };

  // Creating the object loads at once, so PlayerData must be able to name its pay version by then.
  PayJsonData() { RefreshJsonData(); }

  // Loads the pay version of that name. For a name that is none, that of a new save is loaded.
  void InitData(std::string_view fileName);
  // Loads the pay version that the save names.
  void RefreshJsonData();

  // --- Updates from the host

  // Merges an update into the stored copy that its "Version" names. It takes effect at the next load.
  void UpdateJsonData(std::string_view jsonData);
  // More than a check: it also stores the parsed text as the last update, from which
  // UpdateJsonData then works. It returns false for a text that is no object, for an empty object,
  // for a null value and for a missing "Version".
  bool IsValidJsonData(std::string_view jsonData);
  // The last update, and the copy that it was merged into. Null for what is not there.
  const JsonValue* GetUpdateProperty(JsonPath path) const { return path.FindIn(updateJsonData); }
  // These pointers lead into objects that the next update replaces, so do not keep them across
  // one.
  const JsonValue* GetVersionProperty(JsonPath path) const { return path.FindIn(versionJsonData); }
  // Replaces a value of that copy, but adds none.
  void SetVersionProperty(JsonPath path, JsonValue value);

  // --- Switches of the whole configuration

  // Whether button texts come from here rather than from PayData.
  bool GetIsJsonCtrlBt() { return ReadLenient<bool>({"JsonCtrlBt"}); }
  // While this is off, a hint names the button as PayData does, even if the entry has a
  // "ButtonText".
  void SetIsJsonCtrlBt(bool value) { SetProperty("JsonCtrlBt", value); }
  // Whether the first hint opens with the button text.
  bool GetHintTextDependOnBt() { return ReadLenient<bool>({"HintTextDependOnBt"}); }
  // While this is on, the button text "Get" and the hint " to go on" show as "Get" to go on, with
  // the quotation marks.
  void SetHintTextDependOnBt(bool value) { SetProperty("HintTextDependOnBt", value); }
  bool GetBtNeedShowCost() { return ReadLenient<bool>({"BtNeedShowCost"}); }
  void SetBtNeedShowCost(bool value) { SetProperty("BtNeedShowCost", value); }
  // This and the two hint font sizes are read with ReadStrict, where the other plain values use
  // ReadLenient.
  int GetFreeRebornTimes() { return ReadStrict<int>({"FreeRebornTimes"}); }
  void SetFreeRebornTimes(int value) { SetProperty("FreeRebornTimes", value); }

  // --- When an offer is made

  bool GetIsActivedState(const Entry& gift) { return ReadLenient<bool>({gift.name, "Active"}); }
  // Switching an offer off also makes GetLevelsArrayToShow return no list, though its levels stay
  // stored.
  void SetIsActivedState(const Entry& gift, bool value) { SetProperty(gift.name, "Active", value); }
  bool GetIsAsReplenishGift(const Entry& gift) { return ReadLenient<bool>({gift.name, "AsReplenishGift"}); }
  void SetIsAsReplenishGift(const Entry& gift, bool value) {
    SetProperty(gift.name, "AsReplenishGift", value);
  }
  // Every how many visits an automatic offer opens.
  int GetParameterA(const Entry& gift) { return ReadLenient<int>({gift.name, "ParameterA"}); }
  void SetParameterA(const Entry& gift, int value) { SetProperty(gift.name, "ParameterA", value); }
  // The switch and the level bounds are separate keys. The getters of the bounds return their
  // numbers whether or not the limit is on, so a caller has to ask for the switch as well.
  bool GetLevelLimitActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "LevelLimitActive"});
  }
  void SetLevelLimitActive(const Entry& gift, bool value) {
    SetProperty(gift.name, "LevelLimitActive", value);
  }
  int GetMinLevelToShow(const Entry& gift) { return ReadLenient<int>({gift.name, "MinLevelToShow"}); }
  void SetMinLevelToShow(const Entry& gift, int value) { SetProperty(gift.name, "MinLevelToShow", value); }
  int GetMaxRoleLevelToShow(const Entry& gift) { return ReadLenient<int>({gift.name, "MaxRoleLevelToShow"}); }
  void SetMaxRoleLevelToShow(const Entry& gift, int value) {
    SetProperty(gift.name, "MaxRoleLevelToShow", value);
  }
  bool GetDateLimitActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "DateLimitActive"});
  }
  void SetDateLimitActiveState(const Entry& gift, bool value) {
    SetProperty(gift.name, "DateLimitActive", value);
  }
  int GetGiftShowTimes(const Entry& gift) { return ReadLenient<int>({gift.name, "ShowTimes"}); }
  void SetGiftShowTimes(const Entry& gift, int value) { SetProperty(gift.name, "ShowTimes", value); }
  int GetGiftID(const Entry& gift) { return ReadLenient<int>({gift.name, "GiftID"}); }
  void SetGiftID(const Entry& gift, int value) { SetProperty(gift.name, "GiftID", value); }
  // The text "1|3|7" gives the days 1, 3 and 7. A text with no readable number is refused.
  std::vector<int> GetSignInDaysToShow(const Entry& gift);
  // The days are stored as one joined text, not as a JSON array, because the getter parses text.
  void SetSignInDaysToShow(const Entry& gift, const std::vector<int>& days);
  // No list while the offer is not active.
  std::optional<std::vector<int>> GetLevelsArrayToShow(const Entry& gift);
  // Writes the bare levels, without the second part that "5*1" has. The getter reads the same
  // levels from either form, as it looks only at the first part.
  void SetLevelsArrayToShow(const Entry& gift, const std::vector<int>& levels);

  // --- What it grants

  std::vector<Reward> GetGiftItems(const Entry& gift) { return ReadRewards({gift.name, "Content"}); }
  // The four lists match by index: position 2 in each belongs to the same reward. Each call reads
  // and parses the content again, so GetGiftItems is the cheaper choice where several properties
  // are needed.
  std::vector<ItemType> GetGiftItemsTypeArr(PayType payType);
  std::vector<std::string> GetGiftItemsIconArr(PayType payType);
  std::vector<std::string> GetGiftItemsNameArr(PayType payType);
  std::vector<int> GetGiftItemsCountsArr(PayType payType);
  // Returns the text as it is stored, but only after it has parsed as a list of known rewards.
  std::string GetContent(const Entry& gift) { return RewardText({gift.name, "Content"}); }
  // The text is not checked on the way in. Whether it is a usable list shows only when it is read.
  void SetContent(const Entry& gift, std::string_view value) { SetProperty(gift.name, "Content", value); }

  // --- What a revive costs

  bool GetUsePropsState(const Entry& gift) { return ReadLenient<bool>({gift.name, "UseProps"}); }
  // PriceText heeds this for the Reborn offer alone, where the price becomes a number of items.
  // Other offers keep their cost from PayData.
  void SetUsePropsState(const Entry& gift, bool value) { SetProperty(gift.name, "UseProps", value); }
  std::string GetPropsCost(const Entry& gift) { return RewardText({gift.name, "PropsCost"}); }
  void SetPropsCost(const Entry& gift, std::string_view value) { SetProperty(gift.name, "PropsCost", value); }
  // This and the next two getters look only at the first reward of "PropsCost", so a cost is one
  // kind of item.
  ItemType GetPropsCostType(const Entry& gift) { return PropsCost(gift).Type(); }
  int GetPropsCostCount(const Entry& gift) { return PropsCost(gift).count; }
  std::string GetPropsCostIcon(const Entry& gift) { return PropsCost(gift).Icon(); }

  // --- How its dialog looks

  std::string GetGiftTitle(const Entry& gift) { return ReadLenient<std::string>({gift.name, "Title"}); }
  // OfferFrame writes the title in List, not in Configure, so a dialog that is already listed
  // keeps its old title until List runs again.
  void SetGiftTitle(const Entry& gift, std::string_view value) { SetProperty(gift.name, "Title", value); }
  std::string GetButtonText(const Entry& gift) { return ReadLenient<std::string>({gift.name, "ButtonText"}); }
  // Reaches a hint only while "JsonCtrlBt" is on and the edition has no button text to use
  // instead. The text that PayUIConfig puts on the buy button is the price, not this.
  void SetButtonText(const Entry& gift, std::string_view value) {
    SetProperty(gift.name, "ButtonText", value);
  }
  bool GetNeedShowCancelBt(const Entry& gift) { return ReadLenient<bool>({gift.name, "ShowCancelBt"}); }
  // The value arrives at SetCancelBt by way of PayUIConfig, so it can also decide where the buy
  // button stands.
  void SetNeedShowCancelBt(const Entry& gift, bool value) { SetProperty(gift.name, "ShowCancelBt", value); }
  std::string GetCloseBtSprite(const Entry& gift) {
    return ReadLenient<std::string>({gift.name, "CloseBtSprite"});
  }
  void SetCloseBtSprite(const Entry& gift, std::string_view value) {
    SetProperty(gift.name, "CloseBtSprite", value);
  }
  Vec3 GetCloseBtScale(const Entry& gift) { return Vec3(ReadLenient<float>({gift.name, "CloseBtScale"})); }
  // One number serves all three axes: 0.8 is read back as 0.8 by 0.8 by 0.8.
  void SetCloseBtScale(const Entry& gift, float value) { SetProperty(gift.name, "CloseBtScale", value); }
  // PayUIConfig uses only the width and height of this, and drops the depth.
  Vec3 GetNowBuyOnClickArea(PayType payType);

  bool GetDescText1ActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "DescText1Active"});
  }
  // The switch hides the line but leaves its text alone, and the text is still set on a hidden
  // line.
  void SetDescText1Active(const Entry& gift, bool value) { SetProperty(gift.name, "DescText1Active", value); }
  std::string GetDescText1(const Entry& gift) { return ReadLenient<std::string>({gift.name, "DesctText1"}); }
  // The key is spelled "DesctText1" here and in the getter, and the second description follows
  // suit. Getter, setter and configuration data must agree on it, or the value is not found.
  void SetDescText1(const Entry& gift, std::string_view value) {
    SetProperty(gift.name, "DesctText1", value);
  }

  bool GetDescText2ActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "DescText2Active"});
  }
  void SetDescText2Active(const Entry& gift, bool value) { SetProperty(gift.name, "DescText2Active", value); }
  std::string GetDescText2(const Entry& gift) { return ReadLenient<std::string>({gift.name, "DesctText2"}); }
  void SetDescText2(const Entry& gift, std::string_view value) {
    SetProperty(gift.name, "DesctText2", value);
  }

  bool GetHintText1ActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "HintText1Active"});
  }
  void SetHintText1ActiveState(const Entry& gift, bool value) {
    SetProperty(gift.name, "HintText1Active", value);
  }
  std::string GetHintText1(const Entry& gift) { return ReadLenient<std::string>({gift.name, "HintText1"}); }
  // Store the price marker in the text rather than a price. It is replaced when the dialog is
  // dressed, so the hint follows the cost.
  void SetHintText1(const Entry& gift, std::string_view value) { SetProperty(gift.name, "HintText1", value); }
  // SetStyle applies this number twice, as the font size and as the size of the text mesh.
  int GetHint1FontSize(const Entry& gift) { return ReadStrict<int>({gift.name, "Hint1FontSize"}); }
  void SetHint1FontSize(const Entry& gift, int value) { SetProperty(gift.name, "Hint1FontSize", value); }
  Color GetHintText1Color(const Entry& gift) { return ReadColor({gift.name, "Hint1Color"}); }
  void SetHintText1Color(const Entry& gift, Color value) {
    // Colors are stored as a text of four numbers, the form that ReadColor takes apart.
    SetProperty(gift.name, "Hint1Color", ColorText(value));
  }
  // SetStyle passes this on only if the hint's EnableShadow returns true. The outline color
  // depends on EnableOutline in the same way.
  Color GetHintText1ShadowColor(const Entry& gift) { return ReadColor({gift.name, "Hint1ShadowColor"}); }
  void SetHintText1ShadowColor(const Entry& gift, Color value) {
    SetProperty(gift.name, "Hint1ShadowColor", ColorText(value));
  }
  Color GetHintText1OutlineColor(const Entry& gift) { return ReadColor({gift.name, "Hint1OutlineColor"}); }
  void SetHintText1OutlineColor(const Entry& gift, Color value) {
    SetProperty(gift.name, "Hint1OutlineColor", ColorText(value));
  }

  bool GetHintText2ActiveState(const Entry& gift) {
    return ReadLenient<bool>({gift.name, "HintText2Active"});
  }
  void SetHintText2Active(const Entry& gift, bool value) { SetProperty(gift.name, "HintText2Active", value); }
  std::string GetHintText2(const Entry& gift) { return ReadLenient<std::string>({gift.name, "HintText2"}); }
  // The second hint never opens with the button text, whatever "HintTextDependOnBt" says, but its
  // price marker is replaced too.
  void SetHintText2(const Entry& gift, std::string_view value) { SetProperty(gift.name, "HintText2", value); }
  int GetHint2FontSize(const Entry& gift) { return ReadStrict<int>({gift.name, "Hint2FontSize"}); }
  void SetHint2FontSize(const Entry& gift, int value) { SetProperty(gift.name, "Hint2FontSize", value); }
  Color GetHintText2Color(const Entry& gift) { return ReadColor({gift.name, "Hint2Color"}); }
  // The second hint has style keys of its own, so a change here leaves the first as it is.
  void SetHintText2Color(const Entry& gift, Color value) {
    SetProperty(gift.name, "Hint2Color", ColorText(value));
  }
  Color GetHintText2ShadowColor(const Entry& gift) { return ReadColor({gift.name, "Hint2ShadowColor"}); }
  void SetHintText2ShadowColor(const Entry& gift, Color value) {
    SetProperty(gift.name, "Hint2ShadowColor", ColorText(value));
  }
  Color GetHintText2OutlineColor(const Entry& gift) { return ReadColor({gift.name, "Hint2OutlineColor"}); }
  void SetHintText2OutlineColor(const Entry& gift, Color value) {
    SetProperty(gift.name, "Hint2OutlineColor", ColorText(value));
  }

 private:
  // Static, since it touches no loaded data: InitData reads the version to load with it, and
  // UpdateJsonData the one that an update names, which may be another.
  static std::optional<JsonObject> ReadStoredCopy(std::string_view version);
  static std::string ColorText(Color color);

  void OnMissing(JsonPath path) override;
  void MergeUpdate(JsonPath path);

  Color ReadColor(JsonPath path);
  std::vector<Reward> ReadRewards(JsonPath path);
  std::string RewardText(JsonPath path);
  // Taking the front needs a reward to be there. ParseRewards refuses an empty list, so a text
  // that it accepts has one.
  Reward PropsCost(const Entry& gift) { return ReadRewards({gift.name, "PropsCost"}).front(); }

  // Replaced by each call of IsValidJsonData, a failing one included.
  JsonObject updateJsonData;
  // The target of the last update that found one. The getters above do not read it, which is why
  // an update shows only after the next load.
  JsonObject versionJsonData;
};

// Lets the tables, the edition settings and the tutorial reach PayJsonData.
class StoredGiftConfiguration : public GiftConfiguration {
 public:
  void RefreshJsonData() override { Gifts().RefreshJsonData(); }
  void UpdateJsonData(std::string_view jsonData) override { Gifts().UpdateJsonData(jsonData); }
  std::string GetGiftTitle(PayType payType) override { return Gifts().GetGiftTitle(payType); }
  std::string GetContent(PayType payType) override { return Gifts().GetContent(payType); }
  std::string GetButtonText(PayType payType) override { return Gifts().GetButtonText(payType); }
  bool GetNeedShowCancelBt(PayType payType) override { return Gifts().GetNeedShowCancelBt(payType); }
  std::optional<std::vector<int>> GetLevelsArrayToShow(PayType payType) override {
    return Gifts().GetLevelsArrayToShow(payType);
  }

 private:
  // The adapter keeps no state and asks for the instance on each call. The first such call may
  // create PayJsonData, and with it run the load.
  static PayJsonData& Gifts() { return PayJsonData::Instance(); }
};

}  // namespace brakkovar
