// The entries of the activity hub.
#pragma once

#include "data/enums/UISceneModuleType.h"
#include "data/tables/IData.h"

namespace brakkovar {

// Each getter reads one cell of the row with that id; the module type is parsed from the cell's
// text into its enumeration and throws when the cell is missing.
class ActivityData : public DesignTable<ActivityData> {
 public:
  const std::string& GetTitle(int id) const { return Text("Title", id); }
  const std::string& GetIconName(int id) const { return Text("IconName", id); }
  const std::string& GetDesc(int id) const { return Text("Desc", id); }
  UISceneModuleType GetUISceneModuleType(int id) const {
    return Enum<UISceneModuleType>("SceneModuleType", id);
  }
};

}  // namespace brakkovar
