// Creates a pack of computer-driven cars from an item group.
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

namespace brakkovar {

class CreateOpponetCarManager : public Component, public SceneInstance<CreateOpponetCarManager> {
 public:
  void CreateByID(int Id);
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override { PublishInstance(); }
  void OnStart() override { CreateByID(carGroupID); }

  int carGroupID = 0;
};

}  // namespace brakkovar
