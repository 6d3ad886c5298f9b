/*
 * Puts short-lived effects from a pool onto the UI canvas. Coins start where a point of the race
 * appears on screen, and announcements share one helper. Coins and labels call Recycle themselves
 * when their animation ends. OnStart finds the pool, the canvas and the cameras, so nothing can be
 * spawned before it has run.
 */
#include "racescreens/drops/DropItemManage.h"

#include "data/tables/ModelData.h"
#include "engine/render/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/World.h"
#include "race/items/RandomProp.h"
#include "racescreens/drops/DropCoinItem.h"
#include "racescreens/drops/ShowLabel.h"

namespace brakkovar {

BRAK_COMPONENT(DropItemManage);

void DropItemManage::OnStart() {
  const World& world = World::Get();
  dropItemPool = Pool::Named("DropItemPool");
  uiCanva = world.Find("UICanvas");
  uiCamera = world.Find("UICamera")->GetComponent<Camera>();
  mainCamera = world.Find("MainCamera")->GetComponent<Camera>();
}

// Goes by way of the screen: the main camera gives the screen point, and the UI camera turns that
// into its own world. Only x and y are kept, and z becomes 0.
Vec3 DropItemManage::GetUIPos(Vec3 worldPos) const {
  const Vec2 onScreen = mainCamera->WorldToScreenPoint(worldPos);
  return {Vec2(uiCamera->ScreenToWorldPoint({onScreen, 0})), 0};
}

void DropItemManage::DropCoin(Vec3 worldPos, int Count) {
  const Vec3 start = GetUIPos(worldPos);
  // The coins share one start and part through their random hops. It is set before the animation
  // begins, because the hop is measured from it. A Count of zero or less spawns nothing.
  for (int i = 0; i < Count; ++i) {
    Node& coin = *dropItemPool->Spawn("DropCoinItem", *uiCanva);
    coin.SetLocalPosition(start);
    coin.GetComponent<DropCoinItem>()->ShowOneAndMoveToBar();
  }
}

void DropItemManage::ShowCircleCount(int count) {
  Announce("text_lap", std::to_string(count));
}

void DropItemManage::ShowWeedOut(int playerID) {
  const ModelData& heroes = ModelData::Instance();
  Announce(heroes.GetPlayerIcon(playerID), "Passed " + heroes.GetName(playerID));
}

void DropItemManage::ShowGetColorEgg() {
  Announce("coloregg_icon", "Egg treasure");
}

void DropItemManage::Announce(std::string_view picture, std::string text) {
  dropItemPool->Spawn("ShowLabel", *uiCanva)->GetComponent<ShowLabel>()->Show(std::move(text), picture);
}

void DropItemManage::Recycle(Node& item) {
  dropItemPool->Return(item);
}

int DropItemManage::GetRandomPropId(bool isPlayer) {
  return RollProp(isPlayer);
}

}  // namespace brakkovar
