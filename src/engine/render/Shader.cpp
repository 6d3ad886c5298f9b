/*
 * Reads the list of shaders from a JSON file into one catalogue and looks them up in it by name.
 * Named goes through Find, and Find through All, to the same vector; what they hand out points
 * into it, so the list must not change once it is read.
 */
#include "engine/render/Shader.h"

#include <algorithm>

#include "engine/core/Assets.h"
#include "engine/core/Forever.h"
#include "engine/scene/Fields.h"

namespace brakkovar {
namespace {

constexpr std::string_view kCatalogueFile = "Shaders/shaders.json";

struct Catalogue {
  Catalogue() {
    const Value list = Assets::ReadValue(kCatalogueFile);
    Reading(kCatalogueFile, [&] { ReadField(FieldSource{list}, shaders); });
  }

  std::vector<Shader> shaders;
};

}  // namespace

const Shader* Shader::Find(std::string_view name) {
  // Of two shaders with one name, the first in the list wins.
  const auto found = std::ranges::find(All(), name, &Shader::name);
  return found != All().end() ? &*found : nullptr;
}

const Shader& Shader::Named(std::string_view name) {
  const Shader* shader = Find(name);
  if (shader == nullptr) throw AssetError(fmt::format("no shader is named \"{}\"", name));
  return *shader;
}

const std::vector<Shader>& Shader::All() {
  return Forever<Catalogue>().shaders;
}

void Shader::Describe(Fields& fields) {
  BRAK_FIELDS(fields, name, file, defines, role, lit, passes);
}

}  // namespace brakkovar
