/*
 * Fills the garage's strip with one clone per car, pops the clones up in turn and marks the one in
 * focus. A click on an item raises a static event that carries its car; the garage controller
 * answers by moving the focus, and its `Focused` event comes back here to restyle the items. A
 * clicked item therefore does not mark itself.
 */
#include "game/shell/garage/car_strip.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tweens.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/garage_controller.h"

namespace ShopGarage::UI {
namespace {

constexpr float kTintSeconds = 0.5f;
constexpr float kFocusScale = 1.2f;
constexpr float kFocusSeconds = 1.f;
constexpr float kCurrentAppearScale = 1.1f;
constexpr float kAppearSeconds = 0.5f;
constexpr float kAppearIntervalSeconds = 0.2f;

}  // namespace

void ButtonPanelCarItem::Awake() { gameObject.Get<Button>()->OnClick.Add({this, &ButtonPanelCarItem::ButtonPressed}); }

void ButtonPanelCarItem::Init(CarModel& car) {
  _car = car;
  transform.SetLocalScale(0.f);
  _setup.mainImage->SetSprite(car.stand.CarParams.panelSprite);
}

void ButtonPanelCarItem::Highlight(bool selected) {
  _selected = selected;
  const float opacity = selected ? 1.f : 0.f;
  _setup.greenImage->SetColor(Colors::kWhite.WithAlpha(opacity));
  Tweens::Fade(*_setup.greenImage, opacity, kTintSeconds);
}

void ButtonPanelCarItem::SetOKImage(bool enable, bool immediate) {
  Image& image = *_setup.mainImage;
  if (immediate) return image.SetColor(enable ? Colors::kWhite : _setup.deselectedColor);
  // A tint still running would go on writing the same colour, so it ends before the next one
  // begins.
  _colorTween.Kill();
  _colorTween = Tweens::Tint(image, enable || !image.Enabled() ? Colors::kWhite : _setup.deselectedColor, kTintSeconds);
}

void ButtonPanelCarItem::SetFocusScale(float scale, bool immediate) {
  if (immediate) {
    transform.SetLocalScale(scale);
  } else {
    Tweens::Scale(transform, scale, kFocusSeconds);
  }
}

void UIPanelCarSelector::FollowFocus() {
  Event<CarModel&>& focused = GarageController::Instance->Focused;
  // Removing first keeps a single subscription, as this runs from `Start` and again after the
  // controller's tour of the cars.
  focused.Remove({this, &UIPanelCarSelector::OnFocused});
  focused.Add({this, &UIPanelCarSelector::OnFocused});
}

void UIPanelCarSelector::Init(const std::vector<Ref<CarModel>>& cars, Ref<CarModel> currentCar) {
  for (const Ref<CarModel> car : cars) {
    GameObject& clone = Instantiate(_setup.srcPanelItem, transform);
    clone.SetActive(true);
    ButtonPanelCarItem& item = *_items.emplace_back(clone.Get<ButtonPanelCarItem>());
    item.Init(*car);
    item.SetOKImage(car == currentCar, true);
    car == currentCar ? item.SetSelected() : item.SetDeselected();
  }
  StartRoutine(Appear(currentCar));
}

// Starts one pop every 0.2 s, each lasting 0.5 s, so neighbours overlap: with three cars they
// start at 0, 0.2 and 0.4 s, and the last settles at about 0.9 s.
Routine UIPanelCarSelector::Appear(Ref<CarModel> currentCar) {
  // Walks a copy, because the routine sleeps between items and `_items` may grow meanwhile, which
  // could invalidate its iterators.
  for (const auto items = _items; const Ref<ButtonPanelCarItem> item : items) {
    const float scale = item->Car() == currentCar ? kCurrentAppearScale : 1.f;
    Tweens::Scale(item->transform, scale, kAppearSeconds).SetEase(Ease::OutElastic);
    co_await Seconds(kAppearIntervalSeconds);
  }
}

void UIPanelCarSelector::OnFocused(CarModel& car) {
  for (const Ref<ButtonPanelCarItem> item : _items) {
    const bool isFocused = item->Car() == Ref(car);
    isFocused ? item->SetSelected() : item->SetDeselected();
    item->SetOKImage(isFocused, false);
    item->SetFocusScale(isFocused ? kFocusScale : 1.f, false);
  }
}

}  // namespace ShopGarage::UI
