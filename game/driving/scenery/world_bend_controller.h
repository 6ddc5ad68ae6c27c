#pragma once

#include "engine/scene/component.h"

class WorldBend;

/// Switches the bend on its object, and keeps it off for the police's scenes and the fight with a fire.
class WorldBendController final : public Component {
 public:
  static Ref<WorldBendController> Instance();

  void EnableWorldBend() { SetEnableOrDisable(true); }
  void DisableWorldBend() { SetEnableOrDisable(false); }
  void SetEnableOrDisable(bool enable);
  void SetPivotPoint(Ref<Transform> pivotPointTransform);

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  static inline Ref<WorldBendController> _instance;

  Ref<WorldBend> _controller;
};
