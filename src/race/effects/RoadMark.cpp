/*
 * Sets the node at a fixed height in the car's space when it starts, keeping its x and z, then
 * switches its renderer by whether the car is airborne.
 */
#include "race/effects/RoadMark.h"

#include "engine/render/Renderer.h"
#include "race/cars/CarMove.h"

namespace brakkovar {

BRAK_COMPONENT(RoadMark);

void RoadMark::Describe(Fields& fields) {
  BRAK_FIELDS(fields, height);
}

void RoadMark::OnStart() {
  car = GetNode().GetComponentInParents<CarMove>();
  if (!car) return;
  const Vec3 place = car->GetNode().ToLocal(GetNode().Position());
  GetNode().SetPosition(car->GetNode().ToWorld({place.x, height, place.z}));
}

void RoadMark::OnLateFrame() {
  if (car) GetComponent<Renderer>()->SetEnabled(!car->IsAirborne());
}

}  // namespace brakkovar
