// A tile that shows one hero's icon.
#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace brakkovar {

class Sprite;

class ZeltorItem : public Component {
 public:
  void SetIconImage(const std::string& spriteName);
  void Describe(Fields& fields) override;

 private:
  Ref<Sprite> IconImage;
};

}  // namespace brakkovar
