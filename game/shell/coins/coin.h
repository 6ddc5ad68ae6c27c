#pragma once

#include "engine/scene/component.h"
#include "game/driving/utility/pickable.h"

class Animator;
class Road;

/// A coin on the road. It counts once its picture has flown into the counter.
class Coin final : public Component, public IPickable {
 public:
  enum class CoinType { Single, Group };

  /// `coinCenter` is where the flight begins.
  explicit Coin(Ref<Transform> coinCenter) : _coinCenter(coinCenter) {}

  void PickUp(bool pickedByPlayer) override;
  /// For the end of the clip that plays when something else clears the coin away.
  void DisableCoinEvent() { DisableCoin(false); }
  void DisableCoin(bool pickedByPlayer);
  /// Until it is next removed, it is neither announced nor replaced.
  void SetAsGroupCoin() { _coinType = CoinType::Group; }

  Ref<::Road> Road;

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<Transform> _coinCenter;
  Ref<Animator> _animator;
  CoinType _coinType = CoinType::Single;
};
