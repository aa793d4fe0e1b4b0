/*
 * Keeps the text of an input field and passes every edit through Change, which cleans the value,
 * stores it, shows it and then notifies. Typing and Backspace work only while the field is
 * focused; a click focuses it, and Submit or DeactivateInputField ends the edit and fires
 * onEndEdit. Register reads and copies the text directly, without Change and so without events.
 */
#include "engine/ui/InputField.h"

#include <unicode/utf8.h>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {
// The first `limit` code points of a UTF-8 text.
std::string Limited(const std::string& s, int limit) {
  if (limit <= 0) return s;
  int32_t i = 0, n = static_cast<int32_t>(s.size());
  for (int count = 0; i < n && count < limit; ++count) U8_FWD_1(s.data(), i, n);
  return s.substr(0, static_cast<std::size_t>(i));
}
}  // namespace

void InputField::SetText(std::string value) { Change(std::move(value), true); }
void InputField::SetTextWithoutNotify(std::string value) { Change(std::move(value), false); }

void InputField::Change(std::string value, bool notify) {
  if (lineType == LineType::SingleLine) {
    std::string one;
    for (char c : value)
      if (c != '\n' && c != '\r') one.push_back(c);
    value = std::move(one);
  }
  value = Limited(value, characterLimit);
  // Compared after cleaning, so a character typed beyond the limit changes nothing and sends no
  // event.
  if (value == text_) return;
  // The text is stored and shown before the event, so a listener that reads the field sees the new
  // value.
  text_ = std::move(value);
  ShowText();
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::ShowText() {
  // What is typed is shown as typed: tags in it are characters, not markup.
  if (auto* t = textComponent.Get()) {
    t->richText = false;
    t->SetText(text_);
  }
  if (auto* p = placeholder.Get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
  if (!IsInteractable()) return;
  focused_ = true;
  EventSystem::current().SetSelectedGameObject(gameObject());
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the selection changes and the event fires, so a nested call returns at the
  // check above and onEndEdit is not sent twice.
  focused_ = false;
  if (EventSystem::current().currentSelectedGameObject() == gameObject())
    EventSystem::current().SetSelectedGameObject(nullptr);
  onEndEdit.Invoke(text_);
}

void InputField::TypeText(const std::string& utf8) {
  if (!focused_) return;
  for (char c : utf8)
    if (c == '\n' && lineType != LineType::MultiLineNewline) {
      Submit();
      return;
    }
  SetText(text_ + utf8);
}

void InputField::Backspace() {
  if (!focused_ || text_.empty()) return;
  int32_t i = static_cast<int32_t>(text_.size());
  // Moves i back to the start of the last code point, so a character of several bytes goes as a
  // whole instead of leaving a broken sequence.
  U8_BACK_1(reinterpret_cast<const uint8_t*>(text_.data()), 0, i);
  SetText(text_.substr(0, static_cast<std::size_t>(i)));
}

void InputField::Submit() { DeactivateInputField(); }

void InputField::OnPointerClick(PointerEventData&) {
  if (isActiveAndEnabled()) ActivateInputField();
}

void InputField::Register(ComponentRegistry& registry) {
  registry
      .Register<InputField>(
          "InputField",
          [](Component& c, const nlohmann::json& fields) {
            auto& f = static_cast<InputField&>(c);
            for (auto& [key, value] : fields.items()) {
              // Only "text" is handled here; any other key, or a text that is not a string, stops
              // the load with an error.
              if (key == "text" && value.is_string()) f.text_ = value.get<std::string>();
              else throw LayoutError("component \"InputField\" has no field \"" + key + "\" (or a bad value)");
            }
          })
      .Field("interactable", &InputField::interactable)
      .Field("transition", &InputField::transition)
      .Field("disabledColor", &InputField::disabledColor)
      .Field("targetGraphic", &InputField::targetGraphic)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("lineType", &InputField::lineType)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .OnCopy([](InputField& copy, const InputField& original, const ObjectRemap&) { copy.text_ = original.text_; });
}

}  // namespace engine
