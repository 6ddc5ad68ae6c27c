/*
 * Small components that do their work at the moment they are enabled.
 */
#include "game/shell/menu/menu_widgets.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

void FaderImageChanger::OnEnable() {
  const FaderSkin skin = _bag.Get();
  _setup.faderImage->SetOverrideSprite(skin.FaderSprite);
  _setup.labelImage->SetOverrideSprite(skin.LabelSprite);
  for (const Ref<Graphic> indicator : _setup.endlessIndicators) indicator->SetColor(skin.EndlessIndicatorColor);
}

void QuickTools::EnableAfterDelay::OnEnable() {
  _setup.button->SetEnabled(false);
  Tweens::DelayedCall(_setup.time, {this, [this] { _setup.button->SetEnabled(true); }});
}

void RefreshCheckmark::OnEnable() {
  // Switching off between the two activations makes the last one a real change even if the
  // checkmark was already active.
  for (const bool active : {true, false, true}) _checkmark->SetActive(active);
}
