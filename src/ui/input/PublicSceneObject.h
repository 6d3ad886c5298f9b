// The one object that belongs to no screen. It saves when the app is put away, delivers the back key, and
// turns the remote's keys into steering during a race and into moves and clicks of a focus at all other
// times.
#pragma once

#include <map>
#include <vector>

#include "data/services/MonoSingletonBase.h"
#include "engine/core/Event.h"
#include "ui/input/FocusGrid.h"

namespace brakkovar {

class Button;
class Sprite;

class PublicSceneObject : public MonoSingletonBase<PublicSceneObject> {
 public:
  enum class KeyOrder { Up, Down, LeftDown, LeftUp, RightDown, RightUp, Enter, Back, Attack, Jump };
  using AndroidBackKeyEventHandler = Event<>::Handler;
  using ButtonList = std::vector<Ref<Button>>;

  // The focused button and the marker that frames it. The marker shows only while keys are in use.
  class FocusPoint {
   public:
    FocusPoint() = default;
    explicit FocusPoint(Node& focusTrans);

    const Ref<Button>& CurFocusItem() const { return curFocusItem; }
    void SetCurrentFocusItem(Button& item);
    void RemoveFocusItem();
    void OnClick() const;

    void SetKeysInUse(bool value) { keysInUse = value; }
    void PlaceMarker();

   private:
    Ref<Node> focusPointTrans;
    Ref<Sprite> frame;
    Ref<Button> curFocusItem;
    bool keysInUse = false;
  };

  void Init() override;

  // --- Keys

  bool IsReceiveAndroidBackKeyEvent() const { return isReceiveAndroidBackKeyEvent; }
  void SetIsReceiveAndroidBackKeyEvent(bool value) { isReceiveAndroidBackKeyEvent = value; }
  void ClearAndroidBackKeyEvent() { AndroidBackKeyEvent.Clear(); }
  Event<> AndroidBackKeyEvent;

  void KeyBoardHandle(KeyOrder key);
  // The race scene is current, and the race is neither paused nor won.
  static bool IsPlayingGame();

  // --- The remote's focus

  void RegisterBoxAllButton(const ButtonList& btnList, LayerMask layer);
  // For the caller to run: adds the buttons to the focus list half a second later.
  Routine AddButtonToSelectList(ButtonList otherList);
  // Takes the focus away, and puts it on that layer once its buttons have come to rest.
  void ChangeLayerEvent(LayerMask curLayer);
  void ChangeScene();

  // With `focus`, the focused button stays so; without, the focus goes to the start button.
  void PlaceBtnToGrid(bool focus);
  // Whether a button is one that the focus should start on, going by its name or its parent's.
  static bool IsFirstBtn(const Button& btn);
  void SelectNextBtn(int xInc, int yInc);
  void SelectNextBtnInList();

  FocusPoint focusPoint;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnLateFrame() override;
  void OnAppPause(bool paused) override;
  void OnDisable() override;

  void Arrow(int xInc, int yInc);
  Routine DelayShowFocusPoint(LayerMask curLayer);
  void UpdateSelectList();
  void PlaceScrolledAway();

  bool isReceiveAndroidBackKeyEvent = false;
  // A key that has begun to steer must end that too, even if the race is paused by the time it is let go.
  bool isLeftKeySteering = false;
  bool isRightKeySteering = false;

  std::map<LayerMask, ButtonList> layerBtnDic;
  ButtonList curSelectBtnList;
  FocusGrid btnPlaceGrid;
  bool isFocusSettled = false;  // the layer's buttons have come to rest
};

}  // namespace brakkovar
