/*
 * Declares the counter's text and pulse controls and the picture that coins fly towards, for
 * CoinsManager to drive. Hiding it switches the whole object off, which also ends its listening
 * for cars until it is shown again.
 */
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Image;
class Text;
namespace ShopGarage {
class CarModel;
}

/// The coin counter.
class CoinsPanel final : public Component {
 public:
  struct Setup {
    Ref<Text> coinsText;
    Ref<Image> coinsImage;
  };
  explicit CoinsPanel(Setup setup) : _setup(setup) {}

  /// What flying coins aim at.
  Ref<Image> CoinsImage() const { return _setup.coinsImage; }

  void UpdateCoinsText(int newValue, bool useTween);
  void StartCoinsScaleAnimation(bool loop);
  void StopCoinsScaleAnimation();
  void Show() { gameObject.SetActive(true); }
  void Hide() { gameObject.SetActive(false); }

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnCarMadeAvailable(ShopGarage::CarModel& car);

  Setup _setup;
  // Held so that a new pulse can end the one before.
  Tween _coinsTextAnimTween;
};
