/*
 * Fades a screen overlay and tells registered receivers when darkening begins and when the screen
 * is clear. The static calls go to the agent, whose FadeAction cuts short a running fade, then
 * sets the opacity at once or starts RunJob; a fade that isn't cut short ends in Arrive, then its
 * callback. The shared fadeJob holds the running fade, so that a later call can stop it and still
 * call its callback.
 */
#include "framework/core/scenes/fade/service_fade.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/utility/observer.h"
#include "framework/core/utility/utils.h"

namespace Lumo {
namespace {

// The opacities that count as dark and as clear, with the overlay and without one.
constexpr float kDark = 0.9f;
constexpr float kClear = 0.01f;
constexpr float kDarkWithoutOverlay = 0.99f;
constexpr float kClearWithoutOverlay = 0.1f;

std::vector<Observer<IFadeCallbackReceiver>> fadeReceivers;

bool IsReceiver(const IFadeCallbackReceiver* receiver) {
  return std::ranges::count(fadeReceivers, receiver, &Observer<IFadeCallbackReceiver>::Get) > 0;
}

}  // namespace

struct ServiceFade::FadeJob {
  float alpha;
  /// Opacity per real second.
  float multiplier;
  Action<> callback;
  RoutineHandle job;
};

RoutineHandle ServiceFade::FadeScreen(float target_alpha, float duration, Action<> callback, Color background_color) {
  if (CheckUIAgent(template_path, true) && agent) {
    return agent->FadeAction(target_alpha, duration, std::move(callback), background_color);
  }
  // With no overlay the notices depend on the target alone: 1 sends the dark one, 0 the visible
  // one, 0.5 neither. The callback runs in each case.
  if (target_alpha > kDarkWithoutOverlay) CallEventBeganToGetDark();
  if (target_alpha < kClearWithoutOverlay) CallEventBecameFullyVisible();
  callback();
  return {};
}

RoutineHandle ServiceFade::SceneTransition(bool open, Action<> callback, float fade_time) {
  return FadeScreen(open ? 0.f : 1.f, fade_time, std::move(callback));
}

void ServiceFade::SetAlpha(float target_alpha) {
  if (!CheckUIAgent(template_path, true) || !agent) return;
  // A fade left running would overwrite the new opacity on its next frame.
  FinishJob();
  agent->_fadeGroup->SetAlpha(target_alpha);
}

void ServiceFade::ShowLoadingUI() { SetLoadingUI(true); }

void ServiceFade::HideLoadingUI() { SetLoadingUI(false); }

void ServiceFade::SetLoadingUI(bool visible) {
  if (!agent) return;
  for (const Ref<GameObject> child : agent->_children) child->SetActive(visible);
}

void ServiceFade::AddReceiver(IFadeCallbackReceiver& receiver) {
  if (!IsReceiver(&receiver)) fadeReceivers.emplace_back(receiver);
}

void ServiceFade::RemoveReceiver(const IFadeCallbackReceiver& receiver) {
  std::erase_if(fadeReceivers, [&receiver](const auto& listed) { return listed.Get() == &receiver; });
}

std::vector<IFadeCallbackReceiver*> ServiceFade::Receivers() {
  // Entries whose object is gone are pruned first. The result is a copy, so receivers may be added
  // or removed while a caller loops over it.
  std::erase_if(fadeReceivers, [](const auto& listed) { return !listed.Get(); });
  std::vector<IFadeCallbackReceiver*> receivers;
  for (const auto& listed : fadeReceivers) receivers.push_back(listed.Get());
  return receivers;
}

void ServiceFade::Tell(void (IFadeCallbackReceiver::*notice)()) {
  for (IFadeCallbackReceiver* receiver : Receivers()) {
    // Checked again just before the call, because an earlier receiver may have removed this one.
    // Only the addresses are compared, so a stale pointer isn't followed.
    if (IsReceiver(receiver)) Utils::Try("ServiceFade", [&] { (receiver->*notice)(); });
  }
}

// Empties fadeJob before calling back, so a fade started in the callback lands in a free slot and
// the loop cuts that one short as well. The routine is stopped first, or it would later call the
// same callback again. Arrive is not run for a fade cut short.
void ServiceFade::FinishJob() {
  // A callback may start yet another fade.
  while (const std::shared_ptr<FadeJob> running = std::exchange(fadeJob, nullptr)) {
    LumoDebugExtensions::Warning(LumoDebug::SceneLoader,
                                 "ServieFade ► The current dimming operation is interrupted to start a new one.");
    CoroutineHandler::Stop(running->job);
    Utils::Try("Service Fade Callback", running->callback);
  }
}

Routine ServiceFade::RunJob(Ref<ServiceFade> overlay, std::shared_ptr<FadeJob> job) {
  const Ref<CanvasGroup> group = overlay->_fadeGroup;
  // The exact comparison relies on MoveTowards stopping at the target. At a multiplier of 0.5,
  // going from 0 to 1 takes two real seconds; a multiplier of 0 skips the loop.
  while (job->multiplier > 0.f && group->Alpha() != job->alpha) {
    group->SetAlpha(MoveTowards(group->Alpha(), job->alpha, job->multiplier * Time::UnscaledDelta()));
    co_await NextFrame();
  }
  // Cleared before the notices and the callback: a fade started from one of them would otherwise
  // find this finished job and call its callback twice.
  fadeJob = nullptr;
  overlay->Arrive(job->alpha);
  job->callback();
}

void ServiceFade::Awake() {
  AgentObject::Awake();
  if (!IsAgent()) return;
  for (const Transform* child : transform.Children()) _children.push_back(child->gameObject);
  _fadeGroup = gameObject.Get<CanvasGroup>();
  _background = gameObject.Get<Image>();
  _defaultColor = _background->GetColor();
  gameObject.SetActive(false);
}

RoutineHandle ServiceFade::FadeAction(float target_alpha, float duration, Action<> callback, Color background_color) {
  FinishJob();
  _background->SetColor(background_color == Colors::kClear ? _defaultColor : background_color);
  // Only a target above 0.9 sends the dark notice and activates the object; a target of 0.5 leaves
  // it as active or inactive as it was.
  if (target_alpha > kDark) {
    CallEventBeganToGetDark();
    gameObject.SetActive(true);
  }

  const float alpha = Clamp01(target_alpha);
  // Written as a negation so that NaN, like zero and negative durations, takes the immediate path.
  if (!(duration > 0.f)) {
    _fadeGroup->SetAlpha(alpha);
    Arrive(alpha);
    callback();
    return {};
  }
  const auto started = std::make_shared<FadeJob>(
      FadeJob{alpha, Utils::CalcMultiplier(_fadeGroup->Alpha(), alpha, duration), std::move(callback)});
  fadeJob = started;
  const RoutineHandle handle = CoroutineHandler::Start(RunJob(this, started), false);
  // A routine that has already ended inside Start is not recorded, and the caller then gets an
  // empty handle.
  if (handle.IsRunning()) started->job = handle;
  return started->job;
}

void ServiceFade::Arrive(float alpha) {
  if (alpha >= kClear) return;
  gameObject.SetActive(false);
  CallEventBecameFullyVisible();
}

}  // namespace Lumo
