/*
 * Keeps the enabled suns and night lights in order of enabling; the last one counts, and disabling
 * it brings back the one before.
 */
#include "engine/render/light.h"

namespace {
std::vector<Ref<Light>> suns;
std::vector<Ref<NightLights>> nightLights;
}  // namespace

Ref<Light> Light::Sun() { return suns.empty() ? nullptr : suns.back(); }
void Light::OnEnable() { suns.push_back(this); }
void Light::OnDisable() { std::erase(suns, Ref(this)); }

Color NightLights::Current() {
  if (nightLights.empty()) return Colors::kClear;
  const NightLights& lights = *nightLights.back();
  // Without a fade time this is 1 at once, which also avoids dividing by zero.
  const float progress = lights.fadeInSeconds > 0.f ? (Time::Now() - lights._enabledAt) / lights.fadeInSeconds : 1.f;
  return lights.color.WithAlpha(SmoothStep(0.f, 1.f, progress));
}

void NightLights::OnEnable() {
  _enabledAt = Time::Now();
  nightLights.push_back(this);
}

void NightLights::OnDisable() { std::erase(nightLights, Ref(this)); }
