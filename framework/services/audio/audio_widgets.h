#pragma once

#include "framework/core/interface/widgets/click_handlers.h"

namespace Lumo::Audio {

/// A settings switch that shows the off side of its setting: it is on while the sound is muted or vibration is off.
class AudioToggle final : public ToggleButton {
 public:
  /// `Sounds` and `Vibro` are saved; the three groups are muted for this run only.
  enum class Toggles { MusicDeprecated = 0, Sounds = 1, Vibro = 2, FX = 3, Music = 4, Voice = 5 };
  struct Setup {
    Toggles ToggleType = Toggles::MusicDeprecated;
  };
  explicit AudioToggle(Setup setup) : _setup(setup) {}

  /// Shows the setting as it is now.
  void SetValues();
  void OnValueChanged(bool param) override;

 private:
  void Awake() override;
  void OnEnable() override { SetValues(); }
  bool IsSettingOff() const;

  Setup _setup;
  /// Off while the toggle is being refreshed, so that the refresh is not written back.
  bool _active = false;
};

/// Clicks and buzzes when its object is tapped, also while the game is paused.
class ButtonClickSound final : public Component, public IPointerClickHandler {
 public:
  static void Play();

  void OnPointerClick(const PointerEvent& /*event*/) override { Play(); }
};

}  // namespace Lumo::Audio
