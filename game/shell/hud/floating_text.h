#pragma once

#include <string>

#include "engine/scene/component.h"

class Text;

/// A few words that rise and fade where something has happened.
class FloatingText final : public Component {
 public:
  struct Setup {
    /// In canvas units per second.
    float movingSpeed = 100.f;
    float visibleTime = 1.f;
    Ref<Text> textRef;
  };
  explicit FloatingText(Setup setup) : _setup(setup) {}

  /// A screen point. Without this call, a text rises on from where the last one ended.
  void SetPosition(Vec3 position);
  /// The speed and the time are always those of the `Setup`.
  void Show(std::string textToDisplay, float movingSpeed, float visibleTime);

  /// The text's anchored position when the object woke.
  Vec2 startPosition{0.f};

 private:
  void Awake() override;
  Routine Rise();

  Setup _setup;
  RoutineHandle _rise;
};
