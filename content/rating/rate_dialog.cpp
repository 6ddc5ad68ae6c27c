/*
 * Builds the dialog that asks for a rating, and registers it in two forms that share BuildDialog:
 * a scene of its own, with a camera, a town behind and a back key, and a template that puts only
 * the dialog under a given root. The widgets are laid out here, while the rating plugin's scripts
 * attached to them carry the behaviour. Nothing is built until the scene or the template is asked
 * for.
 */
#include "content/rating/rate_dialog.h"

#include "content/figures/figures.h"
#include "content/interface/kit.h"
#include "content/menu/menu_town.h"
#include "content/menu/showroom.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "framework/engagement/rating/rate_me_widgets.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/localization/language_text.h"
#include "game/shell/scenes/back_key.h"

namespace Content {
namespace {

using namespace Ui;
using Lumo::Audio::ButtonClickSound;
using Lumo::Localization::LanguageTextKey;
using RateMePlugin::PanelScript;
using RateMePlugin::RateButtonScript;
using RateMePlugin::StarScript;

/// In front of any scene's own windows.
constexpr int kSortingOrder = 20;
/// Below the warning panel, which the store's review opens.
constexpr int kViewOrder = 1;
constexpr int kStars = 5;
// Stars from this number up are marked positive for StarScript: with five stars, the fourth and
// the fifth.
constexpr int kFirstGoodStar = 4;

void AddStars(Widget panel) {
  constexpr float kStarSize = 126.f;
  constexpr float kSpacing = 138.f;
  const Widget well = Well(panel, "Stars", {740.f, 164.f}).At(0.f, 10.f);
  for (int number = 1; number <= kStars; ++number) {
    // Centres the row on the well: (5 + 1) / 2 = 3, so star 3 is at 0 and stars 1 and 5 are at
    // -276 and 276. Another star count stays centred, but the well's width is fixed.
    const float x = kSpacing * (static_cast<float>(number) - (kStars + 1) / 2.f);
    const Widget place = Picture(well, "Place", Icon::kEmptyStar, kStarSize).At(x, 2.f);
    place.PoppingIn(0.5f + 0.08f * static_cast<float>(number));
    // The button is a child of its empty place, so it moves and scales along with it as the place
    // pops in.
    PictureButton(place, fmt::format("Star{}", number), Icon::kStar, Vec2(kStarSize))
        .With<ButtonClickSound>()
        .Add<StarScript>(StarScript::Setup{.positive = number >= kFirstGoodStar});
  }
}

// The empty path scales the object that carries the animator. The first and last keys are equal,
// so the loop closes without a jump.
SharedController Throbbing() {
  AnimationClip throb("Throb", 0.9f);
  throb.Looping().Scale("", {{0.f, kOne}, {0.45f, Vec3(1.08f)}, {0.9f, kOne}});
  return std::make_shared<AnimatorController>(AnimatorController{.layers = {{.states = {{"Throb", throb}}}}});
}

void AddRateButton(Widget panel) {
  const Widget button = WideButton(panel, "Rate", Icon::kTick, Hue::Green, {260.f, kButtonSize});
  button.At(0.f, -158.f).With<ButtonClickSound>();
  // The animator is added while the setup is being filled in, so it exists before the script that
  // receives it.
  button.Add<RateButtonScript>(RateButtonScript::Setup{.animator = button.Add<Animator>(Throbbing())});
}

void AddAskingAnimals(Widget panel) {
  const auto add = [panel](const char* skin, const char* animation, float x) {
    const Figures::Look look{.skin = skin, .animation = animation, .height = 290.f, .unscaledTime = true};
    // Mirrors the figure on the right: x = -500 gives a scale of 1, and x = 500 gives -1, so the
    // two face opposite ways.
    Figures::AddInterfaceFigure(panel.object, look, {x, -300.f}).skeleton.scaleX = -Sign(x);
  };
  add(Figures::Skins::kTaxiDriver, "wave", -500.f);
  add(Figures::Skins::kFirefighter, "clap", 500.f);
}

/// Answers with the way out of it, for the back key.
BackKey::Way BuildDialog(GameObject& root) {
  // The animals stand beside the panel.
  constexpr float kWidthWithAnimals = 1200.f;
  const Widget dusk = Plate(ScreenCanvas(root, kSortingOrder), "Dusk", Palette::kInk);
  dusk.Add<PanelScript>(PanelScript::Setup{.order = kViewOrder});

  // The dusk's scale shows and hides it.
  const Widget stage = Group(dusk, "Stage").KeepingHeightShare(kWidthWithAnimals);
  const Widget panel = Panel(stage, "Panel", {860.f, 560.f}).At(0.f, -16.f);
  // The key belongs on the ribbon's child called "Text", not on the ribbon, so this depends on the
  // name that the kit gives that child.
  Ribbon(panel, "Title", "", 660.f)
      .Child("Text")
      .Add<LanguageTextKey>(LanguageTextKey::Setup{.text_key = "rate_title"});
  Paragraph(panel, "Question", "", 40.f, {620.f, 104.f}).At(0.f, 156.f).Add<RateMePlugin::TextScript>();
  AddStars(panel);
  AddAskingAnimals(panel);
  AddRateButton(panel);
  const Widget close = CloseButton(panel).With<ButtonClickSound>();
  close.Add<RateMePlugin::CloseButton>();
  return {dusk.object, close.object};
}

void BuildScene() {
  AddShowroomCamera({0.f, 5.6f, 18.5f}, {0.f, 2.7f, 0.f}, 33.f);
  MenuTown::Build(GameObject::Create("Town"));
  // Over another scene the dialogue leaves the key to that scene.
  GameObject& canvas = GameObject::Create("RateMeCanvas");
  // BuildDialog runs first, so the objects in its answer already exist when the back key receives
  // them.
  canvas.Add<BackKey>(BackKey::Setup{.ways = {BuildDialog(canvas)}});
}

}  // namespace

// Both names are lookup keys and must match what the code that opens the dialog asks for. The
// template drops BuildDialog's answer, so no BackKey is added there.
void InstallRateDialog() {
  SceneManager::Register("RateMeScene", BuildScene);
  Resources::Register("RateMeModuleRes/RateMeCanvas",
                      Template{"RateMeCanvas", [](GameObject& root) { BuildDialog(root); }});
}

}  // namespace Content
