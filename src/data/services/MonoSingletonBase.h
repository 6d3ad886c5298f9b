// The base of a component that is always at hand: found in the scene, or else made on a node of its own.
// That node ends with the scene unless the component keeps it.
#pragma once

#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace brakkovar {

template <class Self>
class MonoSingletonBase : public Component {
 public:
  static Self& Instance() {
    if (!instance) instance = World::Get().FindComponent<Self>();
    if (!instance) Create();
    return *instance;
  }

  virtual void Init() {}

 private:
  // The node stays inactive until the instance is stored, so that OnCreate can already use Instance().
  static void Create() {
    Node& holder = Node::Create("(Singleton)" + TypeName(typeid(Self)));
    holder.SetActive(false);
    instance = holder.AddComponent<Self>();
    holder.SetActive(true);
  }

  static inline Ref<Self> instance;
};

}  // namespace brakkovar
