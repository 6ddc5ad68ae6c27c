#pragma once

#include "engine/scene/component.h"

class Button;
class Image;

namespace ShopGarage {

class CarModel;
class CarSaveController;
class GarageController;

/// One of the garage's arrows. Its object has a `Button`.
class NavigationButton : public Component {
 public:
  bool IsInteractable() const;
  void ChangeInteraction(bool interactable);

  Event<> Clicked;

 protected:
  virtual void Init();
  virtual void SubscribeEvents();
  virtual void UnsubscribeEvents();

 private:
  void Awake() final { Init(); }
  void OnEnable() final { SubscribeEvents(); }
  void OnDisable() final { UnsubscribeEvents(); }

  void OnClick() { Clicked(); }

  Ref<Button> _button;
};

/// The third button. As every car can be chosen, it answers each change of focus by hiding.
class HiddenNavigationButton final : public NavigationButton {
 public:
  struct Setup {
    Ref<GarageController> garageController;
    Ref<GameObject> text;
  };
  explicit HiddenNavigationButton(Setup setup) : _setup(setup) {}

  static inline Event<> VisibilityChanged;

 private:
  void Init() override;
  void SubscribeEvents() override;
  void UnsubscribeEvents() override;

  void Hide(CarModel& car);

  Setup _setup;
  Ref<Image> _image;
};

/// Saves each car that comes into focus as the choice for its type. It must wake after the garage controller, or making
/// all cars available would overwrite the choices.
class PlayButton final : public Component {
 public:
  struct Setup {
    Ref<GarageController> garageController;
    Ref<CarSaveController> carSaveController;
  };
  explicit PlayButton(Setup setup) : _setup(setup) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Choose(CarModel& car);

  Setup _setup;
};

}  // namespace ShopGarage
