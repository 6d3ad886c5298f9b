// A scene's store of reusable objects, named after its node. Spawning activates and returning deactivates;
// neither resets a field.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace brakkovar {

class Pool : public Component {
 public:
  // The current scene's pool of that name. Throws when there is none.
  static Pool& Named(std::string_view name);

  // An instance of the prefab of that name in the pool's folder, under `parent` or under the pool itself.
  // A prefab that does not load is a logged error, and the result is empty.
  Ref<Node> Spawn(std::string_view asset, Node& parent);
  Ref<Node> Spawn(std::string_view asset) { return Spawn(asset, GetNode()); }
  // Takes a spawned object back under the pool's node. Returning it twice does no harm.
  void Return(Node& node);

  std::vector<std::string> AssetNames() const;
  std::string PathOf(std::string_view asset) const;

  void Describe(Fields& fields) override;

 private:
  struct Loan {
    Ref<Node> node;
    std::vector<Ref<Node>>* shelf;
  };

  void OnCreate() override;
  void OnStart() override;
  Routine Preload();

  std::string folder;
  // Reads the folder's prefabs, one a frame, as the scene starts, so that no first use causes a hitch.
  bool preload = false;

  std::map<std::string, std::vector<Ref<Node>>, std::less<>> shelves;
  std::map<const Node*, Loan> loans;
};

}  // namespace brakkovar
