#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "framework/services/localization/language.h"

class Image;
class Text;

namespace Lumo::Localization {

/// Shows the flag of the language in force in its object's `Image`.
class LangButton final : public Component {
 public:
  struct Flag {
    /// A language's name, in any case.
    std::string name;
    Sprite sprite;
  };
  struct Setup {
    std::vector<Flag> lang_array;
    /// Hidden when there is no language to choose.
    Ref<GameObject> parentSettings;
    Ref<Transform> toggles_parrent;
    Template toggle_template;
    /// Optional: shows the language's name.
    Ref<Text> language_text;
  };
  explicit LangButton(Setup setup) : _setup(std::move(setup)) {}

  static std::string GetLangText(Languages::Language lang);

  /// Empty, with an error line, for a language without a flag.
  Sprite GetLangSprite(Languages::Language lang) const;
  void SetSprite(Languages::Language lang);
  Ref<Image> GetButtonImage() const { return _img; }
  void ParseIcons();
  /// Replaces the children of `toggles_parrent` by one toggle for each flag.
  void SpawnToggles();

 private:
  using Icon = std::pair<Languages::Language, Sprite>;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void SpawnToggle(const Icon& icon) const;

  Setup _setup;
  std::vector<Icon> _langIcons;
  Ref<Image> _img;
};

/// Makes its object's `Toggle` choose a language. It hides itself when the project does not offer that one.
class LangToggle final : public Component {
 public:
  explicit LangToggle(Languages::Language language = Languages::Language::None) : lang(language) {}

  void OnValueChanged(bool enabled);

  Languages::Language lang;

 private:
  void Awake() override;
};

}  // namespace Lumo::Localization
