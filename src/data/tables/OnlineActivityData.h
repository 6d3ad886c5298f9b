// The web addresses of the prize activities. They are empty until a server is set.
#pragma once

#include <string>

#include "data/save/JsonStore.h"
#include "data/services/SingletonBase.h"

namespace brakkovar {

class OnlineActivityData : public JsonStore, public SingletonBase<OnlineActivityData> {
 public:
  BRAK_NESTED_ENUM(UrlType, PostPhoneInfoUrl, GetDataStateInfoUrl, GetUserStateUrl, PostAwardInfoUrl,
                   PostUserInfoUrl);

  OnlineActivityData() { OpenTemplate("Data/OnlineActivity"); }

  std::string GetUrl(UrlType type) { return GetProperty(EnumName(type)).ToText(); }
  // Unlike the other stores, this one is written as plain JSON.
  bool SaveData() const;
};

}  // namespace brakkovar
