// The four things that can be asked of any dialog.
#pragma once

#include "engine/scene/Component.h"

namespace brakkovar {

class UIBase : public Component {
 public:
  virtual void Init() = 0;  // once, right after it is created
  virtual void Show() = 0;
  virtual void Hide() = 0;
  virtual void Back() = 0;  // the back key, while it is current
};

}  // namespace brakkovar
