#pragma once

#include "engine/scene/component.h"

class Text;

/// Marks the panel that holds the mission buttons.
class MissionsButtonsPanel final : public Component {};

/// Shows either a panel of missions or the button that opens it.
class MissionsControllerUI final : public Component {
 public:
  struct Setup {
    Ref<GameObject> missionsButton;
    Ref<GameObject> generalMissionsIndicator;
    Ref<Text> generalMissionsIndicatorText;
    Ref<GameObject> missionsPanel;
  };
  explicit MissionsControllerUI(Setup setup) : _setup(setup) {}

  void OpenMissionsPanel() { SetOpen(true); }
  void CloseMissionsPanel() { SetOpen(false); }
  void UpdateUI() {}

 private:
  void SetOpen(bool open) {
    _setup.missionsPanel->SetActive(open);
    _setup.missionsButton->SetActive(!open);
  }

  Setup _setup;
};
