/*
 * Puts a FingerGuide prefab under the node and moves its finger to and fro between StartPos and
 * EndPos. OnEnable sets up the parts and their sorting orders before it starts the tween. The
 * tween has no end of its own, so OnDisable stops it.
 */
#include "ui/widgets/FingerGuideEffect.h"

#include "data/edition/PlatformSetting.h"
#include "data/services/GlobalConst.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

namespace brakkovar {
namespace {

struct SortingOrders {
  int layer;
  int finger;
  int circle;
  int background;
};

// The halo of each row still lies above the finger of the row before: 31 - 8 = 23, against 19.
constexpr SortingOrders kOrders[] = {
    {5, 19, 18, 1}, {11, 39, 38, 31}, {12, 59, 58, 51}, {13, 79, 78, 71}, {14, 99, 98, 91}};
// The halo is this far behind the rest of the background, and so behind the button.
constexpr int kHaloOrdersBehind = 8;

}  // namespace

BRAK_COMPONENT(FingerGuideEffect);

void FingerGuideEffect::Describe(Fields& fields) {
  BRAK_FIELDS(fields, IgnoreVisibleConfig, IsShowBgPS, FingerLayer, CircleLayer, BgLayer, Duration, EaseType,
              StartPos, EndPos);
}

void FingerGuideEffect::OnEnable() {
  const auto edition = PlatformSetting::Instance();
  // IgnoreVisibleConfig overrides the edition's choice, but not FirstIn.
  if (GlobalConst::FirstIn || !(IgnoreVisibleConfig || (edition && edition->PlayFingerGuide()))) return;
  SetUp();
  Tween::Kill(*Finger);
  Finger->SetLocalPosition(StartPos);
  Tween::LocalMoveTo(*Finger, EndPos, Duration).Ease(EaseType).Loops(Tween::kForever, Loop::Yoyo);
}

void FingerGuideEffect::OnDisable() {
  // Finger is still empty if OnEnable has always returned early.
  if (Finger) Tween::Kill(*Finger);
}

// The new nodes have no layers of their own, so they follow the button's.
void FingerGuideEffect::SetUp() {
  Ref<Node> guide = GetNode().Find("FingerGuide");
  // A guide that is already there is used again, so enabling twice does not add a second.
  if (!guide) guide = Instantiate("UIScene/FingerGuide", GetNode());
  guide->SetActive(true);
  guide->SetLocalPosition(kZero);

  // Must come before the orders are applied below.
  ChooseSortingOrders();
  Finger = guide->Find("Finger");
  Finger->SetSortingOrder(FingerLayer);
  guide->Find("CirclePS")->SetSortingOrder(CircleLayer);
  if (const Ref<Node> background = guide->Find("BgPS")) {
    background->SetActive(IsShowBgPS);
    background->SetSortingOrder(BgLayer);
    background->Find("Particle System (3)")->SetSortingOrder(BgLayer - kHaloOrdersBehind);
  }
}

void FingerGuideEffect::ChooseSortingOrders() {
  for (const SortingOrders& orders : kOrders) {
    // For a layer that is not in the table, the orders from the fields stay.
    if (orders.layer != GetNode().Layer()) continue;
    FingerLayer = orders.finger;
    CircleLayer = orders.circle;
    BgLayer = orders.background;
  }
}

}  // namespace brakkovar
