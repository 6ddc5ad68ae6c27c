/*
 * Clicks open a page picked by platform, since iOS can have its own address. A link component is
 * registered with OrderedViewsManager only while enabled, and each visibility call it receives
 * fires one of its two events.
 */
#include "framework/core/interface/widgets/links.h"

#include "framework/core/settings/lumo_settings.h"
#include "platform/device.h"

namespace Lumo {
namespace {

constexpr int kStaticLinkOrder = -100;

bool IsIos() { return Platform::Device().platform == Platform::RuntimePlatform::IPhonePlayer; }

}  // namespace

void OpenURL::Click(const PointerEvent&) {
  Platform::OpenLink(IsIos() && !_setup.overrideForIOS.empty() ? _setup.overrideForIOS : _setup.URL);
}

const std::string& OpenPolicyURL::GetURL() const {
  const LumoSettingsData& settings = LumoSettings::Settings();
  if (_setup.openTermsOfUse) return IsIos() ? settings.ios_terms_url : settings.android_terms_url;
  return IsIos() ? settings.ios_policy_url : settings.android_policy_url;
}

void OpenPolicyURL::Start() {
  // GetURL reads the settings on each call, but this check runs once, so an address that is filled
  // in later does not bring the object back.
  if (GetURL().empty()) gameObject.SetActive(false);
}

void OpenPolicyURL::Click(const PointerEvent&) { Platform::OpenLink(GetURL()); }

void ExternalLinkComponent::OnVisibilityChanged(bool visible) { (visible ? OnExternalLinkShow : OnExternalLinkHide)(); }

void ExternalLinkComponent::OnEnable() { OrderedViewsManager::AddView(this, IsStatic() ? kStaticLinkOrder : 0); }

void ExternalLinkComponent::OnDisable() { OrderedViewsManager::RemoveView(this); }

}  // namespace Lumo
