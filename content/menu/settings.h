#pragma once

#include <span>
#include <vector>

#include "content/interface/icons.h"
#include "content/interface/widget.h"

namespace Content::Ui {

inline constexpr Vec2 kSettingsSize{660.f, 340.f};

struct SettingsControls {
  Widget root;
  /// Carries a `UISettingsSlider`.
  Widget quality;
};

/// The flags of the languages that the settings offer, in their order. A language without one is left out, with an
/// error line that names it.
std::vector<Icon::Flag> OfferedFlags();

/// The player's settings, for a panel: the sliders "Volume" and "Quality", the switches "Music" and "Vibration", and
/// in the well "Languages" the `flags`, each named by its language, which share the well however many they are. They
/// read and apply their settings by themselves.
SettingsControls AddSettingsControls(Widget parent, std::span<const Icon::Flag> flags = OfferedFlags());

}  // namespace Content::Ui
