/*
 * Connects interface elements to the audio groups and to vibration. An `AudioToggle` reads its
 * setting each time it is enabled and writes it back when the player flips it, with on standing
 * for muted or disabled. The file also plays the click of a button and adds a music switch to the
 * hidden menu, where on stands for audible.
 */
#include "framework/services/audio/audio_widgets.h"

#include "framework/core/interface/canvas_constructor.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/audio/audio_controller_base.h"
#include "framework/services/audio/vibration.h"

namespace Lumo::Audio {
namespace {

using Toggles = AudioToggle::Toggles;

constexpr std::int64_t kClickVibrationMilliseconds = 20;

/// Null for a toggle that stands for no group.
AudioStreamContainer* GroupOf(Toggles type) {
  switch (type) {
    case Toggles::FX: return &AudioControllerBase::GetGroup(AudioGroupSettings::FX);
    case Toggles::Music: return &AudioControllerBase::GetGroup(AudioGroupSettings::MUSIC);
    case Toggles::Voice: return &AudioControllerBase::GetGroup(AudioGroupSettings::VOICE);
    // `Sounds` and `Vibro` end up here too, so callers handle those two by themselves and can
    // still pass any type.
    default: return nullptr;
  }
}

}  // namespace

void AudioToggle::Awake() {
  const bool isUseless =
      _setup.ToggleType == Toggles::MusicDeprecated ||
      (_setup.ToggleType == Toggles::Vibro && !Vibration::IsAllowPlatform(Platform::Device().platform));
  // The base `Awake` is skipped on purpose for a toggle that is hidden.
  if (isUseless) return gameObject.SetActive(false);
  ToggleButton::Awake();
}

void AudioToggle::SetValues() {
  _active = false;
  SetToggle(IsSettingOff());
  _active = true;
}

bool AudioToggle::IsSettingOff() const {
  if (_setup.ToggleType == Toggles::Sounds) return AudioControllerBase::IsMuted();
  if (_setup.ToggleType == Toggles::Vibro) return !Vibration::IsEnabled();
  // A toggle without a group shows as not off.
  const AudioStreamContainer* group = GroupOf(_setup.ToggleType);
  return group && group->IsMuted();
}

void AudioToggle::OnValueChanged(bool param) {
  // `_active` starts as false, so changes that come before the first `SetValues` are ignored as
  // well.
  if (!_active) return;
  // At most one of these three branches acts, since `GroupOf` gives null for `Sounds` and `Vibro`.
  // Switching a `Vibro` toggle on passes true here and so calls `SetEnabled(false, true)`.
  if (_setup.ToggleType == Toggles::Sounds) AudioControllerBase::Mute(param, true);
  if (_setup.ToggleType == Toggles::Vibro) Vibration::SetEnabled(!param, true);
  if (AudioStreamContainer* group = GroupOf(_setup.ToggleType)) group->Mute(param, false);
}

void ButtonClickSound::Play() {
  AudioControllerBase::Play(LumoSettings::Settings().click_btn_sound).IgnorePause(true).Start();
  Vibration::Vibrate(kClickVibrationMilliseconds);
}

void AudioControllerBase::AddMuteMusicToHiddenMenu(RectTransform& parent) {
  // Unlike `AudioToggle`, this switch is on while music can be heard, so the mute flag is negated
  // both when it is read and when it is written. `GroupOf(Toggles::Music)` returns the address of
  // a reference and needs no null check.
  CanvasConstructor::AddToggle(
      parent, "Enable Music", !GroupOf(Toggles::Music)->IsMuted(),
      [](CanvasConstructor::ChangeToggle&, bool enabled) { GroupOf(Toggles::Music)->Mute(!enabled, false); });
}

}  // namespace Lumo::Audio
