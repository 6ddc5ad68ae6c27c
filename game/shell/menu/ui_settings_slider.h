#pragma once

#include "engine/ui/event_system.h"

class Slider;
class Text;

namespace Platformer::UI {

/// Binds its object's `Slider` to a setting, which changes when the finger is lifted.
class UISettingsSlider final : public Component, public IPointerDownHandler {
 public:
  /// Either volume sets both the effects' and the music's.
  enum class SettingSliderType { VoiceVolume, EffectVolume, GraphicQuality, Vibration, DmgVisualization };

  struct Setup {
    /// Reads the table's word for quality, whatever the type.
    Ref<Text> label;
    SettingSliderType currType = SettingSliderType::VoiceVolume;
    Ref<Text> valueText;
  };
  explicit UISettingsSlider(Setup setup) : _setup(setup) {}

  /// Sets and stores the graphics quality, leaving the handle where it is.
  void SetSliderValue(int quality);
  /// Moves the handle to the kept value.
  void UpdateSliderValue();
  void RefreshTexts();

  void OnPointerDown(const PointerEvent& /*event*/) override {}
  void OnPointerUp(const PointerEvent& event) override;

 private:
  void Awake() override;
  void OnEnable() override;

  void OnValueChanged(float value);
  float ReadSetting() const;

  Setup _setup;
  Ref<Slider> _slider;
  float _currValue = 0.f;
};

}  // namespace Platformer::UI
