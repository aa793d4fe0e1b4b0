#pragma once
// A one-line or multi-line text input. Typed text (injected with the typing calls below, as
// a phone keyboard would) goes through the character limit; onValueChanged runs on every
// change of the text, onEndEdit when editing ends (DeactivateInputField or a return in a
// one-line field). Setting text from code applies the limit and notifies onValueChanged.
#include <string>

#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable, public IPointerClickHandler {
 public:
  enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };

  UIEvent<std::string> onValueChanged;
  UIEvent<std::string> onEndEdit;
  // 0: no limit. Counted in characters (code points), not bytes.
  int characterLimit = 0;
  LineType lineType = LineType::SingleLine;
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;  // shown while the text is empty

  const std::string& text() const { return text_; }
  void SetText(std::string value);
  void SetTextWithoutNotify(std::string value);

  bool isFocused() const { return focused_; }
  void ActivateInputField();
  void DeactivateInputField();
  // Keyboard input while focused: characters (UTF-8), a backspace, a return.
  void TypeText(const std::string& utf8);
  void Backspace();
  void Submit();

  void OnPointerClick(PointerEventData& e) override;
  static void Register(class ComponentRegistry& registry);

 protected:
  void Start() override { ShowText(); }

 private:
  void Change(std::string value, bool notify);
  void ShowText();
  std::string text_;
  bool focused_ = false;
};

}  // namespace engine
