#pragma once

#include "engine/scene/component.h"

/// A pooled drop or bag that flies from the car into its gauge.
class UIPickedItem final : public Component {
 public:
  enum class ItemType { MoneyBag, WaterBarrel };

  struct Setup {
    float moveTime = 1.f;
    ItemType itemType = ItemType::MoneyBag;
  };
  explicit UIPickedItem(Setup setup) : _setup(setup) {}

  /// Notes where the gauge is; later calls do nothing.
  void Init();
  void MoveToUI(Action<> OnComplete);

 private:
  Setup _setup;
  Vec3 _itemUIPosition = kZero;
  bool _inited = false;
};
