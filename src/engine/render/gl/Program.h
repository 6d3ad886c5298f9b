// Compiled shaders. One file gives many programs, so that each draw pays only for what it uses.
#pragma once

#include <compare>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Shader.h"

namespace brakkovar {

class Program {
 public:
  // Throws AssetError with what the compiler said.
  explicit Program(const std::string& source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const;

  // These need the program in use. A uniform that it does not have is passed over.
  void Set(std::string_view name, int value);
  void Set(std::string_view name, float value);
  void Set(std::string_view name, Vec2 value);
  void Set(std::string_view name, Vec3 value);
  void Set(std::string_view name, Vec4 value);
  void Set(std::string_view name, const glm::mat3& value);
  void Set(std::string_view name, const Mat4& value);
  void Set(std::string_view name, std::span<const glm::mat3x4> values);

 private:
  int Location(std::string_view name);

  unsigned id;
  std::map<std::string, int, std::less<>> locations;
};

struct Variant {
  const Shader* shader = nullptr;
  int pass = 0;
  bool textured = false;
  bool filled = false;
  bool masked = false;
  bool glossy = false;
  bool skinned = false;

  auto operator<=>(const Variant&) const = default;
};

class ProgramLibrary {
 public:
  // Compiles on first use. Variants with the same source share a program.
  Program& Get(const Variant& variant);

 private:
  std::map<Variant, Program*> byVariant;
  std::map<std::string, Program> bySource;
};

}  // namespace brakkovar
