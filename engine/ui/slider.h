#pragma once

#include "engine/ui/selectable.h"

/// A value shown by a fill and a handle, which move inside their parents' rectangles. As a mere gauge, make it not
/// interactable: it does not pale.
class Slider final : public Selectable, public IDragHandler {
 public:
  enum class Direction { LeftToRight, BottomToTop };
  struct Setup {
    /// A filled image gets its fill amount set; anything else is stretched by its anchors.
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Direction direction = Direction::LeftToRight;
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
  };
  explicit Slider(Setup setup);

  float Value() const { return _value; }
  /// Clamps. Raises `OnValueChanged` when the value changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const { return InverseLerp(_setup.minValue, _setup.maxValue, _value); }
  void SetRange(float minValue, float maxValue);
  void SetWholeNumbers(bool whole) { _setup.wholeNumbers = whole; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<float> OnValueChanged;

 private:
  int Axis() const { return _setup.direction == Direction::LeftToRight ? 0 : 1; }

  Setup _setup;
  float _value = 0.f;
};
