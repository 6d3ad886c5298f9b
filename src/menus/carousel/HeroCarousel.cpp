/*
 * Spawns the heroes' models under one container and shows the current page by activating its model
 * alone. InitData has to run first, because the other calls index the page list that it fills;
 * ShowPage then puts the current hero on view. Arrows and swipes both lead to Turn, which moves
 * modelIndex before anything else, so that the model, voice, drop and poses it then handles belong
 * to the new page. PagePoint keeps an index of its own, which Turn steps alongside this one.
 */
#include "menus/carousel/HeroCarousel.h"

#include <algorithm>
#include <array>

#include "data/save/PlayerData.h"
#include "data/services/AudioManger.h"
#include "data/tables/ModelData.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Pool.h"
#include "engine/sprites/Button.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/UICamera.h"
#include "engine/tween/Tween.h"
#include "menus/carousel/PagePoint.h"
#include "race/anim/AnimatorManager.h"
#include "ui/Sounds.h"

namespace brakkovar {
namespace {

// Positions are local to the model's root, so a drop that moves the root carries kart and driver
// down together.
struct Placement {
  Vec3 kart;
  Vec3 driver;
};

// By hero type; further types stand like the last.
constexpr std::array<Placement, 5> kPlacements{{{{-34, 1, -36}, {67, 1, 91}},
                                                {{-45, 1, -33}, {37, 1, 77}},
                                                {{-20, 7, -74}, {45, 1, 87}},
                                                {{-25, 4, -68}, {45.6F, 1, 96.1F}},
                                                {{-20, 1, -74}, {20, 1, 55}}}};
constexpr Vec3 kKartAngles{6, 315, 0};
constexpr Vec3 kDriverAngles{0, 350, 0};
constexpr float kKartScale = 46;
constexpr float kDriverScale = 66;
constexpr std::string_view kStudioShader = "Mobile/Unlit (Supports Lightmap)";

// How a hero comes down onto the stage after a turn.
struct Drop {
  float height;
  float seconds;
};
constexpr Drop kShowroomDrop{50, 0.1F};
constexpr Drop kShowcaseLeftDrop{100, 0.3F};
constexpr Drop kShowcaseRightDrop{10, 0.3F};

// The shortest and the longest wait for the next pose.
constexpr Vec2 kShowroomPause{3.5F, 5};
constexpr Vec2 kShowcasePause{4, 7};
constexpr const char* kPoseTimer = "PlayModelAnim";

constexpr float kSwipePixels = 30;
constexpr Color kArrowOff{0.5F, 0.5F, 0.5F, 1};

void Place(Node& node, Vec3 position, Vec3 angles, float scale) {
  node.SetLocalPosition(position);
  node.SetLocalRotation(FromEuler(angles));
  node.SetLocalScale(scale);
}

// Looks at the driver's direct children alone; those without a skinned renderer keep the shader
// they have.
void UseStudioLight(const Node& driver) {
  for (const Ref<Node>& child : driver.Children()) {
    if (const auto skin = child->GetComponent<SkinnedMeshRenderer>()) {
      skin->OwnMaterial()->shader = &Shader::Named(kStudioShader);
    }
  }
}

// Compares by type and returns the owned id with its level. A type the player lacks gets the id of
// level 0, which the rest of the class reads as locked.
int OwnedOrLockedId(const IntList& owned, int type) {
  const auto found = std::ranges::find(owned, type, IDTool::GetModelType);
  return found != owned.end() ? *found : IDTool::GetModelId(type, 0);
}

}  // namespace

BRAK_COMPONENT(HeroCarousel);

void HeroCarousel::Describe(Fields& fields) {
  BRAK_FIELDS(fields, style, studioLight, modelListContainer, pagePoint, SlideArea, goLeftButton,
              goRightButton);
  BRAK_ACTIONS(fields, LeftOnClick, RightOnClick, SlideOnDown, SlideOnUp);
}

// Appends to pages without clearing them, so a second call would double the heroes and the dots.
void HeroCarousel::InitData() {
  const IntList owned = PlayerData::Instance().GetModelState();
  const int modelCount = ModelData::Instance().GetUseModelDataCount();
  // Types count from 1 and pages from 0: type 3 lands on page 2, which is the step UpgradeModel
  // relies on.
  for (int type = 1; type <= modelCount; ++type) {
    Page& page = pages.emplace_back();
    page.modelId = OwnedOrLockedId(owned, type);
    if (ModelData::Instance().GetIsUse(page.modelId)) SpawnModel(page);
  }
  modelIndex = 0;
  pagePoint->Init(modelCount, modelIndex, true);
}

void HeroCarousel::SpawnModel(Page& page) {
  const std::string& prefab = ModelData::Instance().GetPrefabName(page.modelId);
  Node& model = *Pool::Named("CharactersPool").Spawn(prefab, *modelListContainer);
  // Caps the type at the size of the table: type 7 becomes 5 and reads entry 4, while type 1 reads
  // entry 0.
  const std::size_t type = std::min<std::size_t>(IDTool::GetModelType(page.modelId), kPlacements.size());
  Node& driver = model.Child(1);
  Place(model, kZero, kZero, 1);
  // The prefab's order of children matters here: child 0 is placed as the kart and child 1 as the
  // driver.
  Place(model.Child(0), kPlacements.at(type - 1).kart, kKartAngles, kKartScale);
  Place(driver, kPlacements.at(type - 1).driver, kDriverAngles, kDriverScale);
  if (studioLight) UseStudioLight(driver);
  model.SetActive(false);
  model.SetLayerRecursively(modelListContainer->Layer());

  page.model = model;
  page.animator = driver.GetComponent<AnimatorManager>();
  page.animator->Init();
}

// Clamps where Turn wraps: with 5 pages, 7 becomes 4 and -1 becomes 0. There must be at least one
// page, or the upper bound would fall below the lower one.
void HeroCarousel::SetModelIndex(int page) {
  modelIndex = std::clamp(page, 0, static_cast<int>(pages.size()) - 1);
}

bool HeroCarousel::IsAtMaxLevel() const {
  return IDTool::GetModelLevel(ModelId()) >= ModelData::Instance().GetMaxLevel(ModelId());
}

// Returns page indexes in rising order, not model ids, so an entry can go straight to
// SetModelIndex.
std::vector<int> HeroCarousel::LockedPages() const {
  std::vector<int> locked;
  for (int page = 0; page < std::ssize(pages); ++page) {
    if (IDTool::GetModelLevel(pages[page].modelId) == 0) locked.push_back(page);
  }
  return locked;
}

// Changes the stored id and leaves the spawned model as it is. An id whose type has no page is
// ignored.
void HeroCarousel::UpgradeModel(int modelId) {
  const int page = IDTool::GetModelType(modelId) - 1;
  if (page >= 0 && page < std::ssize(pages)) pages[page].modelId = modelId;
}

void HeroCarousel::ShowPage() {
  ShowModel();
  pagePoint->Init(static_cast<int>(pages.size()), modelIndex, false);
}

void HeroCarousel::ShowModel() {
  for (int page = 0; page < std::ssize(pages); ++page) pages[page].model->SetActive(page == modelIndex);
}

// Stops the other heroes' sounds first, so that a quick turn doesn't leave the last voice talking
// over the new one.
void HeroCarousel::PlayVoice() {
  for (const Page& page : pages) {
    if (page.modelId != ModelId()) StopVoiceOf(page);
  }
  AudioManger::Instance().PlaySoundByName(ModelData::Instance().GetZeltorSound(ModelId()));
}

void HeroCarousel::StopVoiceOf(const Page& page) {
  AudioManger::Instance().StopSoundByName(ModelData::Instance().GetZeltorSound(page.modelId));
}

void HeroCarousel::ShowBeforeAnim() {
  // A timer left from the page before would still fire, and since PlayModelAnim reads modelIndex
  // when it runs, it would pose the new hero at the wrong moment.
  CancelCalls(kPoseTimer);
  const auto pose = [this] { PlayModelAnim(); };
  if (style == Style::Showroom) {
    // The pause is drawn once for each start, so a hero repeats its pose at that one interval
    // until the next call here.
    CallEvery(0, Random::Range(kShowroomPause.x, kShowroomPause.y), pose, kPoseTimer);
  } else {
    pose();
    CallAfter(Random::Range(kShowcasePause.x, kShowcasePause.y), pose, kPoseTimer);
  }
}

void HeroCarousel::PlayModelAnim() {
  AnimatorManager& animator = *pages.at(modelIndex).animator;
  style == Style::Showroom ? animator.Show() : animator.Show2();
}

void HeroCarousel::Turn(int step) {
  PlayClickSound();
  const int modelCount = static_cast<int>(pages.size());
  // Adding modelCount keeps the left side from going negative, since % keeps the sign in C++. With
  // 5 pages, a step of -1 from page 0 gives 4 % 5 = 4, and a step of 1 from page 4 gives 10 % 5 =
  // 0.
  modelIndex = (modelIndex + step + modelCount) % modelCount;
  ShowModel();
  PlayVoice();
  DropIn(step);
  ShowBeforeAnim();
  // The marker steps from its own last dot, so after SetModelIndex a ShowPage is needed before the
  // next turn to keep the two together.
  step < 0 ? pagePoint->PrePage() : pagePoint->NextPage();
  // Raised last, so that a listener finds the new ModelId and the marker already in place.
  PageTurned.Raise();
}

// In a showcase the direction picks the height: a left turn falls from 100 and a right turn from
// 10. A showroom uses 50 both ways.
void HeroCarousel::DropIn(int step) {
  const Drop showcaseDrop = step < 0 ? kShowcaseLeftDrop : kShowcaseRightDrop;
  const Drop drop = style == Style::Showroom ? kShowroomDrop : showcaseDrop;
  Node& model = *pages.at(modelIndex).model;
  // Quick turns can return to a model that is still falling; its old tween would fight the new one
  // over the position.
  Tween::Kill(model);
  model.SetLocalPosition(kUp * drop.height);
  Tween::LocalMoveTo(model, kZero, drop.seconds);
}

// The swipe area is switched off as a node, while the arrows stay visible and just stop taking
// hits.
void HeroCarousel::SetTurnable(bool turnable) {
  SlideArea->GetNode().SetActive(turnable);
  for (const Ref<Button>& arrow : {goLeftButton, goRightButton}) {
    arrow->SetHittable(turnable);
    arrow->GetNode().Find("BtnImage")->GetComponent<Sprite>()->color = turnable ? kWhite : kArrowOff;
  }
}

void HeroCarousel::SlideOnDown() {
  downPos = SlideArea->PointerPosition();
}

void HeroCarousel::SlideOnUp() {
  // A dialog that has opened under the finger ends the press, but that is no swipe.
  if (!SlideArea->Responds()) return;
  const Ref<Camera> camera = UICamera::CastingAt(SlideArea->GetNode().Layer());
  // Both ends of the swipe pass through the same camera, which makes the threshold a distance in
  // screen pixels.
  const auto pixelOf = [&](Vec2 point) { return camera->WorldToScreenPoint({point, 0}).x; };
  const float moved = glm::round(pixelOf(SlideArea->PointerPosition()) - pixelOf(downPos));
  // Dragging to the right brings the page on the left. The distance is rounded first, so 30.4
  // counts as 30 and does nothing, while 31 turns.
  if (moved > kSwipePixels) TurnToLeft();
  if (moved < -kSwipePixels) TurnToRight();
}

}  // namespace brakkovar
