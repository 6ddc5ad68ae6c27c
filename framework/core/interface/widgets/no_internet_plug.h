#pragma once

#include "engine/ui/event_system.h"

namespace Lumo {

/// Shows an object for as long as the device is offline.
class NoInternetPlug final : public Component, public IPointerDownHandler {
 public:
  struct Setup {
    Ref<GameObject> plug;
    /// It then does nothing in a project without bundle storage.
    bool forAssetBundlesOnly = false;
  };
  explicit NoInternetPlug(Setup setup) : _setup(setup) {}

  void Refresh();
  void OnPointerDown(const PointerEvent&) override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Setup _setup;
  RoutineHandle _action;
};

}  // namespace Lumo
