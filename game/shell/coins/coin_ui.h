#pragma once

#include "engine/scene/component.h"

class Button;
class Image;
class RectTransform;

/// A pooled coin that flies across the screen. Positions are screen pixels.
class CoinUI final : public Component {
 public:
  struct Setup {
    float coinMoveTime = 1.f;
    Ref<Image> coinImageRef;
    /// None for coins that are not to be tapped.
    Ref<Button> buttonRef;
  };
  explicit CoinUI(Setup setup) : _setup(setup) {}

  /// Coins aim this far to the left of the counter's picture.
  static constexpr Vec3 kBesideCounter{-25.f, 0.f, 0.f};

  /// Takes a coin from the pool and shows it there. Throws when the pool has none to give.
  static CoinUI& ShowAt(Vec3 screenPosition);
  /// The same, where the main camera shows a point of the world.
  static CoinUI& ShowOver(Vec3 worldPosition, Vec2 screenOffset = Vec2(0.f));

  void Init(Ref<RectTransform> targetRect);
  // After either flight the coin goes back to its pool.
  void MoveToCoinsUI(Action<> onCompleteAction);
  void MoveCoin(Action<> onCompleteAction, Vec3 finalScreenPosition, float movingTime);
  void OnCoinTaped();

 private:
  void OnEnable() override;

  void SetTappable(bool tappable);

  Setup _setup;
  Vec3 _coinUIPosition = kZero;
};
