#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class Button;
class MenuSpeakerPerson;
class Pool;
class RepeatableMove;
class Text;
class Toggle;

namespace Platformer::UI {
class UISettingsSlider;
}

/// Runs the main menu: its music, its speakers, its clouds, the first choice of quality and the developers' controls.
class MainMenuController final : public Component {
 public:
  struct Setup {
    /// At least one of each type.
    std::vector<Ref<MenuSpeakerPerson>> speakers;
    std::vector<Ref<RepeatableMove>> clouds;
    Ref<Platformer::UI::UISettingsSlider> qualitySlider;
    Ref<Button> playButton;
    Ref<Toggle> testModeToggle;
    Ref<Text> developerText;
    Ref<GameObject> resetCoinsButton;
    Ref<GameObject> resetTutorialButton;
  };
  explicit MainMenuController(Setup setup) : _setup(std::move(setup)) {}

  /// Only reports the click: the scene binds the switch to the game to the same button.
  void StartGameHolder();
  void ActivateDevelopersUI(bool on);
  void ResetCoinsButton();
  void ResetTutorialButton();

 private:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void StartAnimations();
  void RefreshDeveloperText();
  Routine TakeTurnsSpeaking();

  Setup _setup;
  Ref<Pool> _spheres;
};
