// Loaded assets by path. When a scene ends, the big ones that nobody holds are let go; the small ones stay,
// as they are few and would otherwise be read again in the middle of a race, but give up what can be made
// again from what they keep.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace brakkovar {

template <class Asset>
class AssetCache : public Object {
 public:
  AssetCache() {
    World::Get().SceneEnded.Subscribe(*this, [this] {
      std::erase_if(assets, IsDispensable);
      if constexpr (requires(Asset & asset) { asset.LetGoOfCopies(); }) {
        for (const auto& [path, asset] : assets) {
          if (asset.use_count() == 1) asset->LetGoOfCopies();
        }
      }
    });
  }

  template <class Load>
  std::shared_ptr<Asset> Get(std::string_view path, Load load) {
    if (const auto found = assets.find(path); found != assets.end()) return found->second;
    return assets.emplace(path, load()).first->second;
  }

 private:
  using Map = std::map<std::string, std::shared_ptr<Asset>, std::less<>>;
  static constexpr std::size_t kBigBytes = std::size_t{512} * 1024;

  static bool IsDispensable(const typename Map::value_type& entry) {
    return entry.second.use_count() == 1 && entry.second->Bytes() > kBigBytes;
  }

  Map assets;
};

}  // namespace brakkovar
