// One line of text that the player types. A click starts the typing; a press elsewhere ends it.
#pragma once

#include <string>

#include "engine/sprites/Button.h"

namespace brakkovar {

class Label;

class TextInput : public Button {
 public:
  const std::string& Text() const { return text; }
  void SetText(std::string_view value);

  bool IsTyping() const { return isTyping; }
  void SetIsTyping(bool value) { isTyping = value; }

  bool HasClickAction() const override { return true; }
  void Describe(Fields& fields) override;

 private:
  void OnClick() override { isTyping = true; }
  void OnFrame() override;
  void OnLateFrame() override;
  void OnDisable() override { isTyping = false; }

  Ref<Label> label;  // anchored at its left end
  Ref<Node> caret;
  Ref<Node> placeholder;  // shown while there is neither text nor typing
  int maxLength = 30;
  std::string allowed;  // the characters that can be typed; all when empty

  std::string text;
  bool isTyping = false;
};

}  // namespace brakkovar
