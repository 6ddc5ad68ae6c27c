/*
 * Edits a pending quality level while the menu is open and hands it to Quality on closing. Awake
 * must restore the saved level before OnEnable copies the current one into the menu, or the menu
 * would show and save the wrong level.
 */
#include "framework/core/interface/widgets/quality_settings_menu.h"

#include "engine/render/quality.h"
#include "platform/preferences.h"

namespace Lumo {
namespace {

constexpr int kTopLevel = Quality::kLevelCount - 1;

}  // namespace

void QualitySettingsMenu::SetLevel(int level) {
  _targetLevel = level;
  // `level` must lie in 0 to kTopLevel, as the two step methods ensure. The cast avoids integer
  // division: with a top level of 5, level 2 fills 0.4 of the bar.
  _setup.fillProgress->SetAnchorMax({static_cast<float>(level) / kTopLevel, 1.f});
  _setup.levelName->SetText(GetLevelName(level));
  Platform::Preferences::SetInt(settingLevelPref, level);
}

void QualitySettingsMenu::IncreaseLevel() {
  if (_targetLevel < kTopLevel) SetLevel(_targetLevel + 1);
}

void QualitySettingsMenu::DecreseLevel() {
  if (_targetLevel > 0) SetLevel(_targetLevel - 1);
}

std::string QualitySettingsMenu::GetLevelName(int level) const { return std::string(Quality::Name(level)); }

void QualitySettingsMenu::Awake() {
  Quality::SetLevel(Platform::Preferences::GetInt(settingLevelPref, Quality::Level()));
  _setup.increaseLevel->OnClick({this, [this](const PointerEvent&) { IncreaseLevel(); }});
  _setup.decreaseLevel->OnClick({this, [this](const PointerEvent&) { DecreseLevel(); }});
}

void QualitySettingsMenu::OnEnable() { SetLevel(Quality::Level()); }

void QualitySettingsMenu::OnDisable() { Quality::SetLevel(_targetLevel); }

}  // namespace Lumo
