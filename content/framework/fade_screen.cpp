#include "content/framework/framework_content.h"
#include "content/framework/toy_town.h"
#include "content/interface/kit.h"
#include "content/palette.h"
#include "framework/core/scenes/fade/loading_widgets.h"
#include "framework/core/scenes/fade/service_fade.h"

namespace Content {
namespace {

/// Paints the town on the fade for as long as that is the sky. It is added after the fade has counted its loading
/// indicators, so it comes and goes gently with the fade instead of flashing up for the few frames of a load.
class TownOnSky final : public Component {
  void Awake() override { _town = Ui::ToyTown(gameObject); }
  void OnEnable() override { LateUpdate(); }
  void LateUpdate() override { _town->SetActive(gameObject.Get<Image>()->GetColor() == Palette::kSky); }

  Ref<GameObject> _town;
};

void BuildFadeScreen(GameObject& root) {
  const Ui::Widget fade = Ui::Widget(root).Fill().With<Image>(Sprite(), Palette::kSky);
  fade.Add<CanvasGroup>().SetAlpha(0.f);

  const Ui::Widget bar = Ui::ProgressBar(fade, "Progress", {420.f, 44.f}, Ui::Hue::Yellow).At(0.f, -186.f).Hidden();
  bar.Child("Track/Fill").Add<Lumo::LoadingProgressRect>();

  fade.With<Lumo::ServiceFade>().With<TownOnSky>();
}

}  // namespace

Template FadeScreenTemplate() { return {"FadeScreen", BuildFadeScreen}; }

}  // namespace Content
