#include "engine/scene/Pool.h"

#include "engine/core/Assets.h"
#include "engine/core/Event.h"
#include "engine/core/Forever.h"
#include "engine/scene/Prefab.h"

namespace brakkovar {
namespace {

using Pools = std::map<std::string, Ref<Pool>, std::less<>>;

Ref<Node> TakeFrom(std::vector<Ref<Node>>& shelf) {
  Ref<Node> node;
  while (!node && !shelf.empty()) {
    node = shelf.back();
    shelf.pop_back();
  }
  return node;
}

}  // namespace

BRAK_COMPONENT(Pool);

Pool& Pool::Named(std::string_view name) {
  const auto& pools = Forever<Pools>();
  const auto found = pools.find(name);
  if (found == pools.end() || !found->second) {
    throw AssetError(fmt::format("the scene has no pool \"{}\"", name));
  }
  return *found->second;
}

void Pool::Describe(Fields& fields) {
  BRAK_FIELDS(fields, folder, preload);
}

void Pool::OnCreate() {
  Forever<Pools>()[GetNode().Name()] = this;
}

void Pool::OnStart() {
  if (preload) StartRoutine(Preload());
}

Routine Pool::Preload() {
  const std::vector<std::string> assets = AssetNames();
  for (const std::string& asset : assets) {
    Prefab::Load(PathOf(asset));
    co_await NextFrame();
  }
}

Ref<Node> Pool::Spawn(std::string_view asset, Node& parent) {
  auto& shelf = shelves.try_emplace(std::string(asset)).first->second;
  Ref<Node> node = TakeFrom(shelf);
  if (!node) {
    Guarded([&] { node = Instantiate(PathOf(asset), parent); }, [this] { return Whereabouts(this); });
  }
  if (!node) return node;

  loans[node.Get()] = {node, &shelf};
  node->SetParent(parent);
  node->SetActive(true);
  return node;
}

void Pool::Return(Node& node) {
  const auto loan = loans.find(&node);
  if (loan == loans.end() || !loan->second.node.Is(node)) return;
  std::vector<Ref<Node>>& shelf = *loan->second.shelf;
  loans.erase(loan);
  node.SetActive(false);
  node.SetParent(GetNode());
  shelf.emplace_back(node);
}

std::vector<std::string> Pool::AssetNames() const {
  constexpr std::string_view kEnding = ".json";
  std::vector<std::string> names;
  for (const std::string& file : Assets::List(folder)) {
    if (file.ends_with(kEnding)) names.push_back(file.substr(0, file.size() - kEnding.size()));
  }
  return names;
}

std::string Pool::PathOf(std::string_view asset) const {
  return fmt::format("{}/{}", folder, asset);
}

}  // namespace brakkovar
