/*
 * Runs the parts of a rating dialog: the dimmed panel, the stars, the confirm and close buttons
 * and the question. Stars and rate button are joined by the static event
 * StarScript::OnStarClicked: a touched star raises it with its own x, the enabled stars relight
 * themselves from that x, and the button becomes clickable. Listeners are added in OnEnable and
 * dropped in OnDisable, and both the panel and the stars need the image that Awake fetched.
 */
#include "framework/engagement/rating/rate_me_widgets.h"

#include "engine/animation/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/deferred/do_smooth_instruction.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "framework/engagement/rating/rate_me_module.h"

namespace RateMePlugin {
namespace {

constexpr float kDimmingSeconds = 1.f;
constexpr float kUnlitStarAlpha = 100.f / 255.f;

}  // namespace

void PanelScript::Awake() { _background = gameObject.Get<Image>(); }

void PanelScript::OnEnable() {
  // Starting from 0 lets a panel that is shown again fade in afresh, over one second of unscaled
  // time, to 100/255, about 0.39.
  _background->SetAlpha(0.f);
  const Action<float> dim{_background, &Image::SetAlpha};
  StartRoutine(Lumo::DoSmoothInstruction(0.f, target_alpha, kDimmingSeconds, dim).SetUnscaleTime(true).Run());
  Lumo::OrderedViewsManager::AddView(this, _setup.order);
  RateMeModule::PlaySound(true);
}

void PanelScript::OnDisable() {
  RateMeModule::PlaySound(false);
  Lumo::OrderedViewsManager::RemoveView(this);
}

void StarScript::OnPointerDown(const PointerEvent&) { OnStarClicked(_setup.positive, transform.Position().x); }

void StarScript::Awake() { _starImage = gameObject.Get<Image>(); }

void StarScript::OnEnable() {
  SetLit(false);
  OnStarClicked.Add({this, &StarScript::OnAnyStarClicked});
}

void StarScript::OnDisable() { OnStarClicked.Remove({this, &StarScript::OnAnyStarClicked}); }

// The touched star sends its own x, so equality lights it too: with stars at 100, 200 and 300, a
// touch on 200 lights the first two.
void StarScript::OnAnyStarClicked(bool /*positive*/, float x) { SetLit(x >= transform.Position().x); }

void StarScript::SetLit(bool lit) { _starImage->SetAlpha(lit ? 1.f : kUnlitStarAlpha); }

void RateButtonScript::OnPointerClick(const PointerEvent&) {
  if (_setup.ignoreStars) RateMeModule::SetPositive(true);
  if (_btn->Interactable()) OnRateClicked();
}

void RateButtonScript::Awake() { _btn = gameObject.Get<Button>(); }

void RateButtonScript::OnEnable() {
  // A dialog without stars has no choice to wait for, so the button is neither locked nor
  // subscribed.
  if (_setup.ignoreStars) return;
  SetClickable(false);
  StarScript::OnStarClicked.Add({this, &RateButtonScript::OnStarChosen});
}

void RateButtonScript::OnDisable() { StarScript::OnStarClicked.Remove({this, &RateButtonScript::OnStarChosen}); }

void RateButtonScript::SetClickable(bool clickable) {
  _btn->SetInteractable(clickable);
  if (_setup.animator) _setup.animator->SetEnabled(clickable);
}

void CloseButton::OnPointerClick(const PointerEvent&) {
  // A listener takes over the closing entirely; the scene switch is the fallback.
  if (OnClose.HasListeners()) return OnClose();
  Lumo::SceneLoaderBase::SwitchToScene(Lumo::SceneLoaderBase::FirstScene());
}

void TextScript::OnEnable() { gameObject.Get<Text>()->SetText(RateMeModule::GetLocalisedText()); }

}  // namespace RateMePlugin
