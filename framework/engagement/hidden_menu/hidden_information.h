#pragma once

#include "engine/ui/event_system.h"
#include "framework/core/events/safe_event.h"

class RectTransform;

namespace Lumo {

/// The way into the testers' menu: six taps within eight seconds on its interface element or its collider, and then
/// the access code of the project settings.
class HiddenInformation final : public Component, public IPointerClickHandler {
 public:
  class HiddenWindow;
  class TestHelper;

  /// Whether the menu has been open in this run.
  static inline bool isOpened = false;
  /// Each handler adds one line to the column of controls.
  static inline SafeEvent<RectTransform&> onCreateGUI;

  /// Replaces the active scene by an empty one, and asks for the code there.
  static void ShowAccessWindow();
  static void ShowWindow(const std::string& backToSceneName);

  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerPick() override { OnPointerClick({}); }
  void ClearCountClicks() { _clicksInRow = 0; }

  bool active = true;

 private:
  int _clicksInRow = 0;
};

}  // namespace Lumo
