#pragma once

#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

class Image;

namespace ShopGarage {
class CarModel;
}

namespace ShopGarage::UI {

/// One thumbnail of the strip. Its object has a `Button`.
class ButtonPanelCarItem final : public Component {
 public:
  struct Setup {
    Ref<Image> mainImage;
    Ref<Image> greenImage;
    Color deselectedColor = Colors::kWhite;
  };
  explicit ButtonPanelCarItem(Setup setup) : _setup(setup) {}

  /// Leaves the item at scale 0.
  void Init(CarModel& car);
  Ref<CarModel> Car() const { return _car; }
  bool IsSelected() const { return _selected; }
  void SetSelected() { Highlight(true); }
  void SetDeselected() { Highlight(false); }
  /// Shows the picture in full colour, or dimmed.
  void SetOKImage(bool enable, bool immediate);
  void SetFocusScale(float scale, bool immediate);
  void ButtonPressed() { OnCarSelected(*_car); }

  static inline Event<CarModel&> OnCarSelected;

 private:
  void Awake() override;

  void Highlight(bool selected);

  Setup _setup;
  bool _selected = false;
  Ref<CarModel> _car;
  Tween _colorTween;
};

/// The garage's strip of thumbnails.
class UIPanelCarSelector final : public Component {
 public:
  struct Setup {
    /// Has a `ButtonPanelCarItem`. Its clones become children of the strip's object.
    Template srcPanelItem;
  };
  explicit UIPanelCarSelector(Setup setup) : _setup(std::move(setup)) {}

  void Init(const std::vector<Ref<CarModel>>& cars, Ref<CarModel> currentCar);
  /// Makes the strip the last to hear of a change of focus: a listener before it stops all tweens.
  void FollowFocus();

  static inline Ref<UIPanelCarSelector> instance;

 private:
  void Awake() override { instance = this; }
  void Start() override { FollowFocus(); }

  void OnFocused(CarModel& car);
  Routine Appear(Ref<CarModel> currentCar);

  Setup _setup;
  std::vector<Ref<ButtonPanelCarItem>> _items;
};

}  // namespace ShopGarage::UI
