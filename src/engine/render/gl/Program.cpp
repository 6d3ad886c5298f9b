/*
 * Builds shader programs on demand and keeps them. A variant is turned into source text, a list of
 * defines followed by the shader's file, and the text is compiled for both stages, each behind a
 * head of its own. The library looks first for the variant and then for the text, so variants that
 * come to the same text share one program. The Set methods write to whichever program is in use,
 * so Use has to come before them.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include "engine/core/Assets.h"
#include "engine/render/Model.h"

namespace brakkovar {
namespace {

// The version has to be the first line of a shader, which is why the heads go before the defines.
// VARYING lets one declaration serve as output of one stage and input of the other.
constexpr const char* kVertexHead = "#version 300 es\n#define VERTEX\n#define VARYING out\n";
constexpr const char* kFragmentHead =
    "#version 300 es\n#define FRAGMENT\n#define VARYING in\nprecision highp float;\n";

// Complaints longer than 1023 characters are cut short. An empty log yields an empty string, since
// the buffer starts zeroed.
template <class GetLog>
std::string LogOf(GLuint object, GetLog getLog) {
  std::array<char, 1024> log{};
  getLog(object, log.size(), nullptr, log.data());
  return log.data();
}

// Returns the compiler's complaints.
std::string AttachStage(GLuint program, GLenum stage, const char* head, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const std::array pieces{head, source.c_str()};
  glShaderSource(shader, pieces.size(), pieces.data(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks it: the shader lives on while it is attached to the program, so its log can still
  // be read below.
  glDeleteShader(shader);
  return LogOf(shader, glGetShaderInfoLog);
}

std::string SourceOf(const Variant& variant) {
  const Shader& shader = *variant.shader;
  std::string source =
      fmt::format("#define PASS {}\n#define MAX_JOINTS {}\n", variant.pass, Skin::kMaxJoints);
  for (const std::string& name : shader.defines) source += fmt::format("#define {}\n", name);
  if (variant.textured) source += "#define TEXTURED\n";
  if (variant.filled) source += "#define FILLED\n";
  if (variant.masked) source += "#define MASKED\n";
  if (variant.glossy) source += "#define GLOSSY\n";
  if (variant.skinned) source += "#define SKINNED\n";
  if (shader.role == Shader::Role::Effect) source += Assets::Read("Shaders/FullScreen.glsl");
  // Restarts the line count, so that complaints name lines of the shader's own file and not of the
  // text put before it.
  return source + "#line 1\n" + Assets::Read("Shaders/" + shader.file);
}

}  // namespace

Program::Program(const std::string& source) : id(glCreateProgram()) {
  std::string complaints = AttachStage(id, GL_VERTEX_SHADER, kVertexHead, source);
  complaints += AttachStage(id, GL_FRAGMENT_SHADER, kFragmentHead, source);
  // Compile errors need no check of their own, since a program with a stage that failed to compile
  // does not link.
  glLinkProgram(id);
  GLint linked = GL_FALSE;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  complaints += LogOf(id, glGetProgramInfoLog);
  // The destructor does not run when a constructor throws, so the program is deleted here.
  glDeleteProgram(id);
  throw AssetError(complaints);
}

Program::~Program() {
  glDeleteProgram(id);
}

void Program::Use() const {
  glUseProgram(id);
}

// A name that the program lacks, or that its compiler dropped as unused, has location -1, which GL
// ignores. Callers may thus set uniforms that a variant does not use.
void Program::Set(std::string_view name, int value) {
  glUniform1i(Location(name), value);
}

void Program::Set(std::string_view name, float value) {
  glUniform1f(Location(name), value);
}

void Program::Set(std::string_view name, Vec2 value) {
  glUniform2fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec3 value) {
  glUniform3fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, Vec4 value) {
  glUniform4fv(Location(name), 1, &value.x);
}

void Program::Set(std::string_view name, const glm::mat3& value) {
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// There must be at least one value, since the first is read for its address.
void Program::Set(std::string_view name, std::span<const glm::mat3x4> values) {
  glUniformMatrix3x4fv(Location(name), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// Each name is asked of the driver once, and a missing one is remembered too. The copy gives GL
// the closing zero that a view may lack.
int Program::Location(std::string_view name) {
  if (const auto found = locations.find(name); found != locations.end()) return found->second;
  const std::string key(name);
  return locations[key] = glGetUniformLocation(id, key.c_str());
}

Program& ProgramLibrary::Get(const Variant& variant) {
  if (const auto found = byVariant.find(variant); found != byVariant.end()) return *found->second;
  const std::string source = SourceOf(variant);
  // The right side runs first, so if compiling throws, no entry is left under the variant. The
  // pointer leads into bySource, whose programs must therefore stay where they are as more are
  // added.
  Reading("Shaders/" + variant.shader->file,
          [&] { byVariant[variant] = &bySource.try_emplace(source, source).first->second; });
  return *byVariant[variant];
}

}  // namespace brakkovar
