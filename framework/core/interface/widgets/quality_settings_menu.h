/*
 * Two click handlers step one target level, which a text and a bar display. That level is saved at
 * each change but stays apart from the one in force until the menu is disabled.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/text.h"
#include "framework/core/interface/widgets/click_handlers.h"

namespace Lumo {

/// Chooses the graphics quality. The choice takes effect when the menu is closed.
class QualitySettingsMenu : public Component {
 public:
  static constexpr std::string_view settingLevelPref = "QualitySettingsLevel";

  struct Setup {
    Ref<Text> levelName;
    Ref<RectTransform> fillProgress;
    Ref<PointerClickHandler> increaseLevel;
    Ref<PointerClickHandler> decreaseLevel;
  };
  explicit QualitySettingsMenu(Setup setup) : _setup(setup) {}

  int TargetLevel() const { return _targetLevel; }
  void SetLevel(int level);
  void IncreaseLevel();
  void DecreseLevel();

 protected:
  // SetLevel calls this for the label, so an override changes only the text shown.
  virtual std::string GetLevelName(int level) const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
  // OnEnable overwrites this zero with the level in force.
  int _targetLevel = 0;
};

}  // namespace Lumo
