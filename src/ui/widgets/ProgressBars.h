// Two ways to show a share from 0 to 1.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class Mask;
class Sprite;

// A mask covers the part of the bar that is not filled.
class ProgressBar : public Component {
 public:
  void SetProgress(float proportion);
  void Describe(Fields& fields) override;

 private:
  float width = 136;
  Ref<Mask> ProgressMask;
};

// The filling is a sliced or a tiled sprite, or both, whose size changes. At 0 it is hidden.
class ProgressBarNoMask : public Component {
 public:
  BRAK_NESTED_ENUM(ChangeType, ChangeX, ChangeY);

  void SetProgress(float value);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;

  Ref<Sprite> changeSprite;
  Ref<Sprite> tiledSprite;
  ChangeType changeType = ChangeType::ChangeX;
  float minX = 0;
  float maxX = 0;
  float minY = 0;
  float maxY = 0;
  // A track across which the filling runs from left to right, `inset` inside it; it then gives minX and maxX.
  Ref<Sprite> track;
  float inset = 3;
  std::optional<float> progress;  // to start with
};

}  // namespace brakkovar
