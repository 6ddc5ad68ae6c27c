#pragma once

#include <string>
#include <vector>

#include "game/driving/utility/updatable_component.h"
#include "game/world/people/characters_controller.h"

class SkeletonAnimation;

/// One of the city's people. It belongs on the object that draws the figure, whose updatable components it runs while
/// that is on screen.
class CityCharacter : public Component, public IRenderableObject {
 public:
  explicit CityCharacter(Ref<SkeletonAnimation> animationController) : _animationController(animationController) {}

  bool IsObjectRendered() const override { return _isVisible; }
  void UpdateRenderableObject() override;
  /// Drawn among those of its kind.
  std::string GetAnimationName() const;

 protected:
  virtual void InitCharacterAnimations() = 0;

  std::vector<std::string> avaliableAnimations;

 private:
  void Awake() override;
  void OnBecameVisible() override { SetVisible(true); }
  void OnBecameInvisible() override { SetVisible(false); }

  void SetVisible(bool visible);

  Ref<SkeletonAnimation> _animationController;
  std::vector<Ref<IUpdatableComponent>> _updatebleComponents;
  bool _isVisible = false;
};

class StandingCityCharacter final : public CityCharacter {
 public:
  using CityCharacter::CityCharacter;

 private:
  void InitCharacterAnimations() override;
};

class SittingCityCharacter final : public CityCharacter {
 public:
  using CityCharacter::CityCharacter;

 private:
  void InitCharacterAnimations() override;
};

class WalkingCityCharacter final : public CityCharacter {
 public:
  using CityCharacter::CityCharacter;

 private:
  void InitCharacterAnimations() override;
};
