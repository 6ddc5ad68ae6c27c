#include "framework/core/interface/views/warning_panel.h"

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/deferred/delayed_call_handler.h"
#include "framework/core/deferred/do_smooth_instruction.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/interface/widgets/click_handlers.h"
#include "framework/core/utility/endless_rotation.h"

namespace Lumo {
namespace {

constexpr float kClosingSeconds = 0.5f;
/// A delay at or below this never runs out.
constexpr float kNoTimedClose = -10.f;
constexpr float kBlinkSeconds = 1.f;
constexpr float kBlinkAlpha = 0.25f;

/// Activates an optional part, and says whether the template has it.
bool Reveal(Ref<Component> part) {
  if (part) part->gameObject.SetActive(true);
  return static_cast<bool>(part);
}

}  // namespace

WarningPanel& WarningPanel::Show(bool layer_above_fade, bool isOrderedView) {
  agent = {};
  CheckUIAgent(template_path, !layer_above_fade);
  WarningPanel& panel = CheckAgent();
  if (panel._isEmptyTemplate) return panel;
  if (!layer_above_fade && isOrderedView) OrderedViewsManager::AddView(&panel, 0);
  panel.Trigger("Show");
  return panel;
}

WarningPanel& WarningPanel::Show(std::string message, bool layer_above_fade, bool isOrderedView) {
  return Show(layer_above_fade, isOrderedView).SetMessage(std::move(message));
}

void WarningPanel::Hide() {
  if (agent) agent->HideMessage();
}

WarningPanel& WarningPanel::SetTitle(std::string title) {
  if (Reveal(_setup.tigle_text)) _setup.tigle_text->SetText(std::move(title));
  return *this;
}

WarningPanel& WarningPanel::SetMessage(std::string message) {
  if (Reveal(_setup.warning_text)) _setup.warning_text->SetText(std::move(message));
  return *this;
}

WarningPanel& WarningPanel::SetToggle(std::string toggle_message, Action<bool> on_toggle, bool def_value) {
  if (!_setup.toggle) return *this;
  Toggle& toggle = *_setup.toggle;
  toggle.gameObject.SetActive(!toggle_message.empty());
  if (toggle_message.empty()) return *this;
  _setup.toggle_text->SetText(std::move(toggle_message));
  toggle.OnValueChanged.Clear();
  toggle.SetIsOn(def_value);
  toggle.OnValueChanged.Add(std::move(on_toggle));
  return *this;
}

WarningPanel& WarningPanel::SetImage(const Sprite& sprite, bool isBlinking) {
  const Ref<Image> image = _setup.image;
  if (!Reveal(image)) return *this;
  image->SetSprite(sprite);
  image->gameObject.GetOrAdd<PointerClickHandler>().OnClick([accept = _setup.accept_button](const PointerEvent&) {
    if (accept) accept->OnClick();
  });
  if (isBlinking) {
    const float alpha = image->GetColor().a;
    DoSmoothInstruction blink(alpha, alpha == 1.f ? kBlinkAlpha : 1.f, kBlinkSeconds, {image, &Image::SetAlpha});
    StartRoutine(blink.SetUnscaleTime(true).SetLoop(-1, true).Run());
  }
  return *this;
}

WarningPanel& WarningPanel::OnAccept(Action<> on_accept, bool close_on_accept) {
  if (!Reveal(_setup.accept_button)) return *this;
  _setup.accept_button->OnClick.Add(std::move(on_accept));
  if (close_on_accept) _setup.accept_button->OnClick.Add(Closer());
  return *this;
}

WarningPanel& WarningPanel::OnCancel(Action<> on_cancel, bool cloase_on_cancel) {
  if (!Reveal(_setup.cancel_button)) return *this;
  Event<>& onClick = _setup.cancel_button->OnClick;
  onClick.Add(std::move(on_cancel));
  if (cloase_on_cancel) {
    onClick.Remove(Closer());
    onClick.Add(Closer());
  }
  return *this;
}

WarningPanel& WarningPanel::OnFadeClick(Action<> on_fade_click, bool close_on_click) {
  _clickOnFade.Remove(Closer());
  _clickOnFade.Add(std::move(on_fade_click));
  if (close_on_click) _clickOnFade.Add(Closer());
  return *this;
}

WarningPanel& WarningPanel::SetEndlessProgress(bool with_rotation) {
  if (_endlessProcessEnabled || !Reveal(_setup.process_indicator)) return *this;
  if (with_rotation) _setup.process_indicator->gameObject.Add<EndlessRotation>();
  StartRoutine(EndlessIndicatorAction());
  _endlessProcessEnabled = true;
  return *this;
}

WarningPanel& WarningPanel::HideMessage(float delay) {
  if (!_isEmptyTemplate) _closeDelay = delay;
  return *this;
}

std::optional<bool> WarningPanel::TryGetToggleValue() const {
  return _setup.toggle ? std::optional(_setup.toggle->IsOn()) : std::nullopt;
}

void WarningPanel::SetProgress(float percent) {
  Utils::Try("Warning Panel progress", [&] {
    StopEndlessProgress();
    Reveal(_setup.process_indicator);
    _setup.process_indicator->SetFillAmount(percent);
  });
}

void WarningPanel::HideProgressIndicator() {
  if (!_setup.process_indicator) return;
  StopEndlessProgress();
  _setup.process_indicator->gameObject.SetActive(false);
}

void WarningPanel::HideMessage() {
  if (std::exchange(_disposed, true)) return;
  if (IsAgent()) agent = {};
  if (_isEmptyTemplate) {
    OrderedViewsManager::RemoveView(this);
    return Destroy(this);
  }
  Trigger("Hide");
  const auto remove = [this] {
    OrderedViewsManager::RemoveView(this);
    Destroy(gameObject);
  };
  DelayedCallHandler::Invoke({this, remove}, kClosingSeconds, true, true);
}

void WarningPanel::OnVisibilityChanged(bool visible) {
  // One that is closing does not come back.
  if (visible && _disposed) return;
  const bool wasActive = gameObject.ActiveSelf();
  gameObject.SetActive(visible);
  if (!visible) return;
  agent = this;
  if (wasActive) return;
  Trigger("Show");
  if (_endlessProcessEnabled) StartRoutine(EndlessIndicatorAction());
}

void WarningPanel::Update() {
  if (_closeDelay <= kNoTimedClose) return;
  if (_closeDelay < 0.f) HideMessage();
  _closeDelay -= Time::UnscaledDelta();
}

Action<> WarningPanel::Closer() { return {this, static_cast<void (WarningPanel::*)()>(&WarningPanel::HideMessage)}; }

void WarningPanel::Trigger(std::string_view name) {
  if (_setup.animator) _setup.animator->SetTrigger(name);
}

void WarningPanel::StopEndlessProgress() {
  if (!std::exchange(_endlessProcessEnabled, false)) return;
  Destroy(_setup.process_indicator->gameObject.Get<EndlessRotation>());
  StopAllRoutines();
}

Routine WarningPanel::EndlessIndicatorAction() {
  const Ref<Image> fillImage = _setup.process_indicator;
  while (true) {
    const float fill = PingPong(Time::RealNow(), 1.f);
    fillImage->SetFillAmount(fill);
    // Mirrored at each turn, the ring seems to chase its own tail.
    if (fill < 0.01f || fill > 0.99f) {
      fillImage->transform.SetLocalScale({-fillImage->transform.LocalScale().x, 1.f, 1.f});
    }
    co_await NextFrame();
  }
}

}  // namespace Lumo
