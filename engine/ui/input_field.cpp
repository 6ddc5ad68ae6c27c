/*
 * Turns the event system's selection into keyboard focus and typed bytes into a value. Update
 * compares the selection every frame and, while focused, passes the typed bytes to Type, which
 * edits a copy and stores it through SetValue; Show then renews the displayed text with its mask
 * and cursor.
 */
#include "engine/ui/input_field.h"

#include "engine/ui/text.h"

namespace {

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

InputField::InputField(Ref<Text> textComponent) : _textComponent(textComponent) { transition = Transition::None; }

void InputField::SetValue(std::string value) {
  if (_contentType == ContentType::Pin) std::erase_if(value, [](char byte) { return byte < '0' || byte > '9'; });
  if (value == _value) return;
  _value = std::move(value);
  Show();
  OnValueChanged(_value);
}

void InputField::SetContentType(ContentType type) {
  _contentType = type;
  SetValue(_value);
  // SetValue returns early when the text is unchanged, yet the mask may have changed.
  Show();
}

void InputField::Update() {
  const auto system = EventSystem::Current();
  SetFocused(system && system->Selected() == Ref(gameObject) && IsInteractable());
  if (!_isFocused) return;
  Input::SetWantsText(true);  // Again and again: another field may have just let go of the keyboard.
  Type(Input::TypedText());
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  SetFocused(false);
}

void InputField::SetFocused(bool focused) {
  if (std::exchange(_isFocused, focused) == focused) return;
  Input::SetWantsText(focused);
  Show();
}

void InputField::Type(std::string_view typed) {
  std::string value = _value;
  for (const char byte : typed) {
    if (byte == '\n') {
      // Text typed before the Return is still stored below; focus goes at the next Update.
      EventSystem::Current()->SetSelected(nullptr);
      break;
    }
    if (byte == '\b') {
      while (!value.empty() && ContinuesCharacter(value.back())) value.pop_back();
      // The loop has removed the trailing UTF-8 bytes; this removes the lead byte, so a two-byte
      // letter goes whole.
      if (!value.empty()) value.pop_back();
    } else {
      value += byte;
    }
  }
  SetValue(std::move(value));
}

void InputField::Show() {
  if (!_textComponent) return;
  const std::string shown = _contentType == ContentType::Pin ? std::string(_value.size(), '*') : _value;
  _textComponent->SetText(_isFocused ? shown + '|' : shown);
}
