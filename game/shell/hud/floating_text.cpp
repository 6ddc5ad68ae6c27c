/*
 * Shows a short line of text that climbs and fades for a set time, then switches its own object
 * off.
 */
#include "game/shell/hud/floating_text.h"

#include "engine/ui/text.h"

void FloatingText::Awake() {
  _setup.textRef->SetAlpha(0.f);
  startPosition = _setup.textRef->rectTransform.AnchoredPosition();
}

void FloatingText::SetPosition(Vec3 position) { _setup.textRef->transform.SetPosition({Vec2(position), 0.f}); }

void FloatingText::Show(std::string textToDisplay, float /*movingSpeed*/, float /*visibleTime*/) {
  gameObject.SetActive(true);
  _setup.textRef->SetText(std::move(textToDisplay));
  // An earlier rise left running would move the text twice as fast and switch the object off too
  // soon.
  _rise.Stop();
  _rise = StartRoutine(Rise());
}

Routine FloatingText::Rise() {
  for (float secondsLeft = _setup.visibleTime; secondsLeft > 0.f;) {
    RectTransform& place = _setup.textRef->rectTransform;
    place.SetAnchoredPosition(place.AnchoredPosition() + Vec2(0.f, _setup.movingSpeed * Time::Delta()));
    // The added half keeps the text opaque for the first half of its time. With 0.2 of 1 second
    // left the alpha is 0.7, so the text vanishes while still about half visible.
    _setup.textRef->SetAlpha(Clamp01(secondsLeft / _setup.visibleTime + 0.5f));
    secondsLeft -= Time::Delta();
    co_await NextFrame();
  }
  gameObject.SetActive(false);
}
