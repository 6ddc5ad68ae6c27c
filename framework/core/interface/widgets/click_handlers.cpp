#include "framework/core/interface/widgets/click_handlers.h"

#include "engine/animation/animator.h"
#include "framework/core/layout/rect_transform_utils.h"

namespace Lumo {
namespace {

RectTransform& PrepareControl(GameObject& object, bool centerPivot) {
  if (const Ref<Animator> animator = object.Get<Animator>()) animator->SetUnscaled(true);
  RectTransform& rect = RectTransform::Of(object);
  if (centerPivot) RectTransformUtils::CenterPivot(rect);
  return rect;
}

}  // namespace

void PointerClickBase::Awake() { selectable = gameObject.Get<Selectable>(); }

void PointerClickBase::OnPointerClick(const PointerEvent& event) {
  if (!selectable || selectable->IsInteractable()) Click(event);
}

PointerClickHandler& PointerClickHandler::OnClick(Action<const PointerEvent&> handler) {
  click.Add(std::move(handler));
  return *this;
}

void ButtonClickHandler::Awake() {
  rectTransform = PrepareControl(gameObject, center_pivot);
  button = gameObject.Get<Button>();
  button->OnClick.Add({this, &ButtonClickHandler::OnButtonClick});
}

void ToggleButton::Awake() {
  rectTransform = PrepareControl(gameObject, center_pivot);
  toggle = gameObject.Get<Toggle>();
  toggle->OnValueChanged.Add({this, &ToggleButton::OnValueChanged});
}

}  // namespace Lumo
