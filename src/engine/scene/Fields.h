// How a prefab reaches into a component. The component lists its fields and click targets once:
//
//   void ExitGameControllor::Describe(Fields& fields) {
//     UIBoxBase::Describe(fields);
//     BRAK_FIELDS(fields, TitleText, closeDelay);
//     BRAK_ACTIONS(fields, SureOnClick, CloseOnClick);
//   }
//
// A field can be of any type that has a ReadField, or a struct with a Describe of its own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/NamedEnum.h"
#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace brakkovar {

// A value in a prefab, and the node that it was written for.
struct FieldSource {
  const Value& value;
  Node* node = nullptr;
  Node* root = nullptr;  // of the prefab being built

  FieldSource With(const Value& other) const { return {other, node, root}; }

  // The node that the value names: "." or a name, or a path that starts with one. The name is looked up
  // below the component's node, then below its parent, and so on up to the root.
  Node& NamedNode() const;
};

// A click target: an operation that a component on the same node, or above it, lists under that name.
class Action {
 public:
  Action() = default;
  Action(Ref<Component> target, std::function<void()> call) : target(target), call(std::move(call)) {}

  explicit operator bool() const { return static_cast<bool>(target); }
  const Ref<Component>& Target() const { return target; }
  // Does nothing when there is no target.
  void operator()() const;

 private:
  Ref<Component> target;
  std::function<void()> call;
};

class Fields {
 public:
  // Sets the fields that the source's object mentions.
  explicit Fields(const FieldSource& source) : source(&source) {}
  // Looks for one action.
  explicit Fields(std::string_view wantedAction) : wantedAction(wantedAction) {}

  template <class T>
  void Bind(std::string_view name, T& field) {
    if (const Value* value = Take(name)) Reading(name, [&] { ReadField(source->With(*value), field); });
  }

  template <class Call>
  void Handle(std::string_view name, Call call) {
    if (name == wantedAction) foundAction = std::move(call);
  }

  // Throws for a member of the source that no field took.
  void RejectUnknown() const;
  // Whether a prefab's values are being set, rather than an action looked for. Only then are all of them
  // known.
  bool IsReading() const { return source != nullptr; }
  const std::function<void()>& FoundAction() const { return foundAction; }

 private:
  const Value* Take(std::string_view name);

  const FieldSource* source = nullptr;
  std::vector<const Value*> taken;
  std::string_view wantedAction;
  std::function<void()> foundAction;
};

void ReadField(const FieldSource& source, bool& field);
void ReadField(const FieldSource& source, int& field);
void ReadField(const FieldSource& source, float& field);
void ReadField(const FieldSource& source, std::string& field);
void ReadField(const FieldSource& source, Vec2& field);  // [x, y], or one number for both
void ReadField(const FieldSource& source, Vec3& field);  // [x, y, z], [x, y], or one number for all
void ReadField(const FieldSource& source, Vec4& field);  // four numbers, "#rrggbb" or "#rrggbbaa"
void ReadField(const FieldSource& source, Rect& field);  // [x, y, width, height]
void ReadField(const FieldSource& source, Value& field);
void ReadField(const FieldSource& source, Action& field);
void ReadField(const FieldSource& source, Ref<Node>& field);

template <class T>
void ReadField(const FieldSource& source, Ref<T>& field) {
  if (source.value.IsNull()) return;
  const Node& node = source.NamedNode();
  field = node.GetComponent<T>();
  if (!field) throw AssetError(node.Name() + " has no " + TypeName(typeid(T)));
}

template <NamedEnum E>
void ReadField(const FieldSource& source, E& field) {
  field = ParseEnum<E>(source.value.AsText());
}

template <class T>
void ReadField(const FieldSource& source, std::optional<T>& field) {
  field.reset();
  if (!source.value.IsNull()) ReadField(source, field.emplace());
}

template <class T>
void ReadField(const FieldSource& source, std::vector<T>& field) {
  field.clear();
  for (const Value& entry : source.value.AsList()) ReadField(source.With(entry), field.emplace_back());
}

template <class T>
concept Described = requires(T described, Fields fields) {
  described.Describe(fields);
};

template <Described T>
void ReadField(const FieldSource& source, T& field) {
  Fields fields(source);
  field.Describe(fields);
  fields.RejectUnknown();
}

}  // namespace brakkovar

#define BRAK_FIELDS(fields, ...) BRAK_FOR_EACH(BRAK_ONE_FIELD, fields, __VA_ARGS__)
#define BRAK_ACTIONS(fields, ...) BRAK_FOR_EACH(BRAK_ONE_ACTION, fields, __VA_ARGS__)

#define BRAK_ONE_FIELD(fields, name) (fields).Bind(#name, name);
#define BRAK_ONE_ACTION(fields, name) (fields).Handle(#name, [this] { name(); });

// Applies a macro to each of up to 64 names.
#define BRAK_FOR_EACH(macro, fields, ...) \
  BRAK_SCAN64(BRAK_FOR_FIRST(macro, fields, __VA_ARGS__)) static_assert(true)
#define BRAK_FOR_FIRST(macro, fields, name, ...) \
  macro(fields, name) __VA_OPT__(BRAK_FOR_REST BRAK_PARENTHESES(macro, fields, __VA_ARGS__))
#define BRAK_FOR_REST() BRAK_FOR_FIRST
#define BRAK_PARENTHESES ()
#define BRAK_SCAN64(...) BRAK_SCAN16(BRAK_SCAN16(BRAK_SCAN16(BRAK_SCAN16(__VA_ARGS__))))
#define BRAK_SCAN16(...) BRAK_SCAN4(BRAK_SCAN4(BRAK_SCAN4(BRAK_SCAN4(__VA_ARGS__))))
#define BRAK_SCAN4(...) BRAK_SCAN1(BRAK_SCAN1(BRAK_SCAN1(BRAK_SCAN1(__VA_ARGS__))))
#define BRAK_SCAN1(...) __VA_ARGS__
