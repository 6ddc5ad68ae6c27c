/*
 * Turns a pointer's place on the track into a value, and the value into the anchors or fill amount
 * that show it. Every change of value passes through `SetValueWithoutNotify`, so the picture
 * cannot lag behind.
 */
#include "engine/ui/slider.h"

#include "engine/ui/image.h"

Slider::Slider(Setup setup) : _setup(setup) {
  transition = Transition::None;
  SetValueWithoutNotify(_setup.minValue);
}

void Slider::SetValue(float value) {
  const float previous = _value;
  SetValueWithoutNotify(value);
  // Compared after rounding and clamping, so dragging from 2.1 to 2.4 in whole numbers raises
  // nothing.
  if (_value != previous) OnValueChanged(_value);
}

void Slider::SetValueWithoutNotify(float value) {
  // Clamping comes last, so the limits win: 2.7 rounds to 3, then a maximum of 2.5 makes it 2.5.
  _value = Clamp(_setup.wholeNumbers ? std::nearbyint(value) : value, _setup.minValue, _setup.maxValue);

  Vec2 reach(1.f);
  reach[Axis()] = NormalizedValue();
  if (_setup.fill) {
    const auto image = _setup.fill->gameObject.Get<Image>();
    if (image && image->GetType() == Image::Type::Filled) {
      image->SetFillAmount(NormalizedValue());
    } else {
      _setup.fill->SetAnchors(Vec2(0.f), reach);
    }
  }
  if (_setup.handle) {
    Vec2 min = _setup.handle->AnchorMin();
    Vec2 max = _setup.handle->AnchorMax();
    min[Axis()] = max[Axis()] = NormalizedValue();
    _setup.handle->SetAnchors(min, max);
  }
}

void Slider::SetRange(float minValue, float maxValue) {
  _setup.minValue = minValue;
  _setup.maxValue = maxValue;
  SetValue(_value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Ref<RectTransform> moving = _setup.handle ? _setup.handle : _setup.fill;
  // Anchors are fractions of the parent, so the finger is measured there too.
  const RectTransform& track = moving ? RectTransform::Of(moving->transform.Parent()->gameObject) : rectTransform;
  SetValue(Lerp(_setup.minValue, _setup.maxValue, track.FractionAt(event.position)[Axis()]));
}
