/*
 * Looks up the gauge that suits the item once, then sends the item's object flying there along a
 * path with two bends.
 */
#include "game/shell/hud/ui_picked_item.h"

#include "engine/ui/image.h"
#include "game/shell/hud/flight.h"
#include "game/shell/hud/ui_manager.h"

void UIPickedItem::Init() {
  // Later flights of a pooled item reuse the position found for the first.
  if (std::exchange(_inited, true)) return;
  const UIManager& hud = *UIManager::instance;
  const bool isWater = _setup.itemType == ItemType::WaterBarrel;
  _itemUIPosition = (isWater ? hud.waterDropImage()->transform : hud.pickedBagsTarget()->transform).Position();
}

void UIPickedItem::MoveToUI(Action<> OnComplete) {
  Init();
  Flight::WithTwoBends(gameObject, _itemUIPosition, _setup.moveTime, std::move(OnComplete));
}
