#pragma once

#include <string>

#include "engine/ui/selectable.h"

class Text;

/// One line of typing. A tap gives it the keyboard; Return or a tap on another control takes it away.
class InputField final : public Selectable {
 public:
  enum class ContentType {
    Standard,
    /// Digits only, shown as asterisks.
    Pin,
  };

  explicit InputField(Ref<Text> textComponent);

  const std::string& Value() const { return _value; }
  void SetValue(std::string value);
  void SetContentType(ContentType type);

  Event<const std::string&> OnValueChanged;

 private:
  void Update() override;
  void OnDisable() override;
  void SetFocused(bool focused);
  void Type(std::string_view typed);
  void Show();

  Ref<Text> _textComponent;
  std::string _value;
  ContentType _contentType = ContentType::Standard;
  bool _isFocused = false;
};
