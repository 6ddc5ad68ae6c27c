#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/services/localization/language.h"

namespace Lumo::Localization {

/// Keeps the `Text` of its object in the player's language.
class LanguageTextBase : public Component {
 public:
  virtual void Refresh(Languages::Language lang) = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class LanguageTextKey : public LanguageTextBase {
 public:
  struct Setup {
    std::string text_key;
    /// Shown when the table lacks the key. Left empty, it is what the `Text` says at first.
    std::string defaultValue;
  };
  explicit LanguageTextKey(Setup setup) : _setup(std::move(setup)) {}

  void Refresh(Languages::Language lang) override;

 private:
  Setup _setup;
};

/// Deprecated. Use Localized Text.
class LanguageText final : public LanguageTextBase {
 public:
  /// A member's name is its key.
  enum class AliasNames { play_btn = 0 };
  struct Setup {
    AliasNames alias = AliasNames::play_btn;
  };
  explicit LanguageText(Setup setup) : _setup(setup) {}

  void Refresh(Languages::Language lang) override;

 private:
  Setup _setup;
};

}  // namespace Lumo::Localization

namespace Lumo::Linker {

class LanguageTextKey final : public Localization::LanguageTextKey {
 public:
  using Localization::LanguageTextKey::LanguageTextKey;
};

}  // namespace Lumo::Linker
