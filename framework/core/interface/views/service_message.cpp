#include "framework/core/interface/views/service_message.h"

#include "engine/ui/text.h"

namespace Lumo {

ServiceMessage& ServiceMessage::Show(std::string message, float duration) {
  CheckUIAgent(template_path, false);
  ServiceMessage& toast = CheckAgent();
  if (toast._isEmptyTemplate) return toast;
  toast.gameObject.SetActive(true);
  toast.CancelInvoke();
  if (duration > 0.f) Hide(duration);
  return toast.SetMessage(std::move(message));
}

void ServiceMessage::Hide(float delay) {
  if (!agent || agent->_isEmptyTemplate) return;
  if (delay > 0.f) {
    agent->Invoke({agent, &ServiceMessage::Deactivate}, delay);
  } else {
    agent->Deactivate();
  }
}

ServiceMessage& ServiceMessage::SetPosition(Anchor anchor) {
  const Vec2 place = FractionOf(anchor);
  if (!_isEmptyTemplate) RectTransform::Of(gameObject).SetPivot(place).SetAnchors(place, place);
  return *this;
}

ServiceMessage& ServiceMessage::SetAlligment(Anchor anchor) {
  if (!_isEmptyTemplate) _setup.message->SetAlignment(anchor);
  return *this;
}

ServiceMessage& ServiceMessage::SetMessage(std::string message) {
  if (!_isEmptyTemplate) _setup.message->SetText(std::move(message));
  return *this;
}

}  // namespace Lumo
