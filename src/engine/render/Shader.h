// A way of drawing, found by its name in assets/Shaders/shaders.json. Finding one needs no graphics context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"

namespace brakkovar {

class Fields;

struct Shader {
  BRAK_NESTED_ENUM(Role,
                   Surface,   // meshes; opaque unless the material says otherwise
                   Blended,   // sprites and particles
                   Additive,  // adds its light to what is behind it
                   Sky,       // follows the camera, behind everything
                   Effect);   // passes over a whole picture

  // Nothing for an unknown name.
  static const Shader* Find(std::string_view name);
  // Throws AssetError for an unknown name.
  static const Shader& Named(std::string_view name);
  static const std::vector<Shader>& All();

  void Describe(Fields& fields);

  std::string name;
  std::string file;
  std::vector<std::string> defines;
  Role role = Role::Surface;
  bool lit = false;
  int passes = 1;
};

}  // namespace brakkovar
