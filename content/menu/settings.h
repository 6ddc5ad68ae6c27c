#pragma once

#include "content/interface/widget.h"

namespace Content::Ui {

inline constexpr Vec2 kSettingsSize{660.f, 340.f};

struct SettingsControls {
  Widget root;
  /// Carries a `UISettingsSlider`.
  Widget quality;
};

/// The player's settings, for a panel: the sliders "Volume" and "Quality", the switches "Music" and "Vibration", and
/// the flags "English" and "Russian". They read and apply their settings by themselves.
SettingsControls AddSettingsControls(Widget parent);

}  // namespace Content::Ui
