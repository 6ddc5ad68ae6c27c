#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class FireMissionCharacter;
class FireParticleController;
class Image;

/// A window of a house that can burn. Its object has the collider that takes both taps and water.
class FireWindow final : public Component {
 public:
  enum class WindowType { Empty, Animal, Fire };

  struct Setup {
    /// The gauge of the fire that is left: a sibling of the window, which may be inactive until it is first needed.
    Ref<GameObject> fireBarCanvas;
    Ref<Image> fireSlider;
    /// Seconds of steady aim.
    float fireExtinguishTime = 4.f;
  };
  explicit FireWindow(Setup setup) : _setup(setup) {}

  // Where a gauge is shown, from its window, and how large.
  static constexpr Vec3 kGaugeOffset{0.5f, 1.5f, 0.f};
  static constexpr float kGaugeScale = 1.5f;

  /// The house must be the rescue's current one.
  void Init(WindowType type);
  void OnLadderPlaced();
  /// Answers whether the window was burning.
  bool OnWaterHit();
  void ResetWindow();

  WindowType currentWindowType = WindowType::Empty;
  Ref<FireMissionCharacter> fireCharacterRef;
  Ref<FireParticleController> fireParticleController;
  /// From 1 for a full fire down to 0.
  float fireState = 0.f;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerPick() override;

  void PutOut();
  void ShowGauge(float value);
  void HideGauge();

  Setup _setup;
  Tween _tweenScale;
};
