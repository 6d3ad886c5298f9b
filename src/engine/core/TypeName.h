// The name of a class as the source spells it, without the game's namespace.
#pragma once

#include <string>
#include <typeinfo>

namespace brakkovar {

std::string TypeName(const std::type_info& type);

}  // namespace brakkovar
