// The curves along which a tween runs.
#pragma once

#include "engine/core/NamedEnum.h"

namespace brakkovar {

BRAK_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
          InExpo, OutExpo, InBack, OutBack, InOutBack, InBounce, OutBounce);

// The share of the way that is done after a share of the time: exactly 0 at 0 and 1 at 1.
float Eased(Ease ease, float time);

}  // namespace brakkovar
