/*
 * Connects scene objects to the configured bundles, which they name by index. Awake decides first:
 * it either runs the derived Init or destroys the component. The progress widgets then poll their
 * bundle in Update and put off OnDone through NextFrameCall, while the image widget asks for its
 * sprite when enabled and again after a language has loaded.
 */
#include "framework/services/bundles/bundle_widgets.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/services/bundles/bundles_manager.h"
#include "framework/services/bundles/localization_bundles.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/localization_manager.h"

namespace Lumo::AssetBundles {
namespace {

constexpr Color kLoadingTint{0.5f, 0.5f, 0.5f, 1.f};

}  // namespace

void BundleBehaviour::Awake() {
  if (LumoSettings::AllowedAssetBundles()) {
    Init();
  } else {
    Destroy(*this);
  }
}

void BundleLoadingProgress::Init() { _managedBundle = BundlesManager::GetBundle(_setup.bundle); }

void BundleLoadingProgress::Update() {
  const float value = _managedBundle->Progress();
  // The exchange stores the new value and compares the old one, so the widgets are touched only
  // when the progress has changed, and one arrival at 1 queues OnDone once.
  if (value == std::exchange(_lastValue, value)) return;
  const bool isDone = value == 1.f;
  if (_setup.progress) _setup.progress->SetFillAmount(value);
  // The cast cuts off the fraction, so 0.996 shows as 99%.
  if (_setup.percent) _setup.percent->SetText(isDone ? " " : fmt::format("{}%", static_cast<int>(value * 100.f)));
  if (isDone) NextFrameCall::Add({this, &BundleLoadingProgress::OnDone});
}

void LanguageBundleProgress::Init() {
  BundleLoadingProgress::Init();
  _langButton = gameObject.Get<Localization::LangButton>();
  if (!_setup.progress) _setup.progress = gameObject.GetInChildren<Image>();
  // Hidden until OnTargetChanged gives it a flag to fill in.
  _setup.progress->SetEnabled(false);
  if (!_setup.percent) _setup.percent = gameObject.GetInChildren<Text>();
}

void LanguageBundleProgress::Start() {
  // With any other kind of storage the cast gives null, nothing is subscribed and the flag stays
  // hidden.
  if (auto* storage = dynamic_cast<LocalizationBundles*>(LocalizationManager::Storage())) {
    storage->OnTargetChanged.Add({this, &LanguageBundleProgress::OnTargetChanged});
  }
}

void LanguageBundleProgress::OnTargetChanged(Languages::Language target) {
  _langButton->GetButtonImage()->SetColor(kLoadingTint);
  _setup.progress->SetSprite(_langButton->GetLangSprite(target)).SetEnabled(true);
  // A target that needs no download leaves the progress at 1, which must be noticed all the same.
  if (_lastValue == 1.f) _lastValue = -1.f;
  SetEnabled(true);
}

void LanguageBundleProgress::OnDone() {
  _langButton->GetButtonImage()->SetColor(Colors::kWhite);
  _setup.progress->SetSprite({}).SetEnabled(false);
}

void ImageFromBundle::OnEnable() {
  Refresh(Languages::Language::None);
  // Only a localized bundle has its sprite asked for again when the language changes.
  if (BundlesManager::GetBundle(_setup.bundle).setup.localized) {
    LocalizationManager::OnLanguageLoaded.Add({this, &ImageFromBundle::Refresh});
  }
}

void ImageFromBundle::OnDisable() { LocalizationManager::OnLanguageLoaded.Remove({this, &ImageFromBundle::Refresh}); }

void ImageFromBundle::Refresh(Languages::Language /*lang*/) {
  const Sprite sprite = BundlesManager::GetBundle(_setup.bundle).TryLoadAsset<Sprite>(_setup.sprite_name);
  if (sprite) gameObject.Get<Image>()->SetSprite(sprite);
}

void UpdateAssetBundlesButton::OnPointerClick(const PointerEvent& /*event*/) {
  // Init sets _valid, so a click does nothing before that or after the first one.
  if (std::exchange(_valid, false)) BundlesManager::UpdateAndReloadAllBundles();
}

}  // namespace Lumo::AssetBundles
