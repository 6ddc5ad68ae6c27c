/*
 * Ties a click on the object's button to the controller's scene skip, listening only while the
 * component is enabled.
 */
#pragma once

#include "engine/ui/button.h"
#include "game/missions/police/police_cutscene_controller.h"

/// Makes its object's button end the police scene that is playing.
class SkipCutsceneButton final : public Component {
 public:
  struct Setup {
    Ref<PoliceCutsceneController> policeCutsceneController;
  };
  explicit SkipCutsceneButton(Setup setup) : _setup(setup) {}

 private:
  void Awake() override { _button = gameObject.Get<Button>(); }
  // Awake must have found the button first. OnDisable removes this same pair of object and method.
  void OnEnable() override { _button->OnClick.Add({this, &SkipCutsceneButton::Skip}); }
  void OnDisable() override { _button->OnClick.Remove({this, &SkipCutsceneButton::Skip}); }
  void Skip() { _setup.policeCutsceneController->SkipCutscene(); }

  Setup _setup;
  Ref<Button> _button;
};
