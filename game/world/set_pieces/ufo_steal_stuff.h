#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

class RandomSkeletonAnimation;
class SpriteRenderer;
class UFO;

/// A coin, or somebody from another car, on the way up into the saucer.
class UFOStealStuff final : public Component {
 public:
  struct Setup {
    float stuffFloatingSpeed = 1.f;
    float coinFloatingSpeed = 2.f;
    Ref<SpriteRenderer> spriteRenderer;
    /// On an inactive object; its figure has the animation "Disapearing".
    Ref<RandomSkeletonAnimation> characterObject;
    Sprite coinSprite;
    /// Never shown: what is no coin is always the figure.
    std::vector<Sprite> randomStuffSprites;
  };
  explicit UFOStealStuff(Setup setup) : _setup(std::move(setup)) {}

  /// A coin leaves the balance only when it arrives.
  void MoveToUFO(const UFO& ufoRef, bool isItACoin, Action<> onStuffReachedUFO);

  Transform& transformRef = transform;

 private:
  float FloatingSpeed() const { return _isItACoin ? _setup.coinFloatingSpeed : _setup.stuffFloatingSpeed; }
  Routine Rise(Ref<Transform> target, Action<> onArrival);

  Setup _setup;
  bool _isItACoin = false;
  bool _wasDisapeared = false;
};
