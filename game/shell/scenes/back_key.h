#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/events.h"

/// The back key of a scene, as phone users know it: it closes the topmost open window with the button that closes it by
/// hand, and only when no window is open does it do what the scene itself does on it.
class BackKey final : public Component {
 public:
  struct Way {
    /// While it is active, the key clicks `button`.
    Ref<GameObject> window;
    Ref<GameObject> button;
  };
  struct Setup {
    /// From the top down: the first whose window and button are both active is taken.
    std::vector<Way> ways;
    /// When none is.
    Action<> otherwise;
  };
  explicit BackKey(Setup setup) : _setup(std::move(setup)) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnKeyPressed(Platform::Key key);

  Setup _setup;
};
