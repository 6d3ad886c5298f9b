/*
 * Demangles the name that the C++ ABI gives a type, falls back to the raw name if that fails, and
 * cuts out the namespace wherever it occurs, template arguments included.
 */
#include "engine/core/TypeName.h"

#include <cstdlib>
#include <memory>
#include <string_view>

#include <cxxabi.h>

namespace brakkovar {

std::string TypeName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  std::string name = readable ? readable.get() : type.name();

  constexpr std::string_view kNamespace = "brakkovar::";
  for (auto at = name.find(kNamespace); at != std::string::npos; at = name.find(kNamespace, at)) {
    name.erase(at, kNamespace.size());
  }
  return name;
}

}  // namespace brakkovar
