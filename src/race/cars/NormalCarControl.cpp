/*
 * Looks up the car's CarMove whenever the component is enabled.
 */
#include "race/cars/NormalCarControl.h"

namespace brakkovar {

BRAK_COMPONENT(NormalCarControl);

void NormalCarControl::OnEnable() {
  carMove = GetComponent<CarMove>();
}

}  // namespace brakkovar
