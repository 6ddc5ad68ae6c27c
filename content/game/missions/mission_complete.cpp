/*
 * Builds the celebration screen: a window, hidden at first, with confetti behind a panel of stars,
 * cheering animals, pictures, a reward and a close button. BuildMissionComplete lays out the
 * widgets and hands those that change to the MissionCompletePanel on the window, along with one
 * set of pictures and one of titles. Confetti runs by itself, working out each flake's place
 * afresh every frame from the seconds since it was enabled.
 */
#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "content/palette.h"
#include "framework/services/audio/audio_widgets.h"
#include "framework/services/localization/language_text.h"
#include "game/missions/flow/mission_complete_panel.h"

namespace Content {
namespace {

using namespace Ui;
using Lumo::Localization::LanguageTextKey;

/// In front of the display and of what flies across it.
constexpr int kSortingOrder = 5;

/// Paper that flutters down the whole screen, in real time, for as long as it is shown.
class Confetti final : public Component {
 public:
  Confetti() {
    // The fixed seed gives the same sizes, places and speeds each time the screen is built.
    RandomStream random(7);
    for (std::size_t index = 0; index < kFlakes; ++index) {
      const Widget paper = Picture(gameObject, "Flake", "missions/confetto", random.Range(18.f, 30.f));
      paper.Tinted(Palette::kToys[index % Palette::kToys.size()]);
      _flakes.push_back({paper.rect, random.Value(), random.Value(), random.Range(0.18f, 0.34f)});
    }
  }

 private:
  static constexpr std::size_t kFlakes = 70;
  /// The fall begins and ends this share of the screen outside it.
  static constexpr float kMargin = 0.05f;

  struct Flake {
    Ref<RectTransform> rect;
    float across;
    float headStart;
    float screensPerSecond;
  };

  // Each showing starts with the flakes above the screen again, not where the last one left them.
  void OnEnable() override { _seconds = 0.f; }

  void LateUpdate() override {
    _seconds += Time::UnscaledDelta();
    for (const auto& [rect, across, headStart, speed] : _flakes) {
      // Screen heights fallen so far. A larger headStart holds a flake back longer, and the last
      // term gives all of them an extra push of 0.2 within the first half second. With headStart
      // 0.5 and speed 0.25 the sum is below zero until 0.8 s (0.2 - 0.4 + 0.2), and the clamp
      // keeps the flake waiting above the screen until then.
      const float fallen = std::max(_seconds * speed - headStart * 0.8f + 0.2f * std::min(_seconds * 2.f, 1.f), 0.f);
      const float flutter = _seconds * speed * 16.f + across * 40.f;
      // The height goes from 1.05 down to -0.05 and wraps after 1.1, so the jump back to the top
      // happens out of sight. A flake that has fallen 0.55 is at 0.5, halfway down.
      const Vec2 place{across + 0.012f * std::sin(flutter), 1.f + kMargin - Repeat(fallen, 1.f + 2.f * kMargin)};
      rect->SetAnchors(place, place).SetAnchoredPosition({});
      // The cosine passes through zero and below, which narrows the flake to a line and mirrors
      // it, like paper turning over.
      rect->transform.SetLocalEulerAngles({0.f, 0.f, flutter * 30.f})
          .SetLocalScale({1.f, std::cos(flutter * 1.7f), 1.f});
    }
  }

  std::vector<Flake> _flakes;
  float _seconds = 0.f;
};

// Both sets share the file names for taxi, police and fire; the tutorial's differs between them,
// so it is passed in. The folder must end in a slash, as it is joined directly to the name.
MissionsImagesSet Pictures(std::string folder, std::string tutorial) {
  return {.tutorialMission = Sprite::Load(folder + tutorial),
          .taxiMission = Sprite::Load(folder + "taxi"),
          .policeMission = Sprite::Load(folder + "police"),
          .firerescueMission = Sprite::Load(folder + "fire")};
}

void AddStars(Widget panel) {
  const Widget stars = Group(panel, "Stars", {}).At(Anchor::UpperCenter, 0.f, 70.f);
  Picture(stars, "Left", Icon::kStar, 96.f).At(-104.f, 0.f).Turned(16.f).PoppingIn(0.55f);
  Picture(stars, "Right", Icon::kStar, 96.f).At(104.f, 0.f).Turned(-16.f).PoppingIn(0.95f);
  // Made last to lie over its neighbours, though its popping value of 0.75 falls between the left
  // star's 0.55 and the right one's 0.95.
  Picture(stars, "Middle", Icon::kStar, 124.f).At(0.f, 14.f).PoppingIn(0.75f);
}

void AddCheeringAnimals(Widget panel) {
  const auto cheering = [panel](const char* skin, const char* animation, float x) {
    const Figures::Look look{.skin = skin, .animation = animation, .height = 235.f, .unscaledTime = true};
    // The sign mirrors the figures about the panel's middle: x = -284 gives a scale of 1, x = 284
    // gives -1. An x of zero has no side to choose by.
    Figures::AddInterfaceFigure(panel.object, look, {x, -178.f}).skeleton.scaleX = -Sign(x);
  };
  cheering("BunnyMama", "cheer", -284.f);
  cheering("FoxPapa", "dance", 284.f);
}

/// The coin is the number's child, so that the two go together.
Widget AddReward(Widget panel) {
  const Widget number = Label(panel, "Reward", "", 72.f, {170.f, 84.f}).At(40.f, -120.f).Tinted(Palette::kYellow);
  Picture(number, "Coin", Icon::kCoin, 76.f).At(-116.f, 0.f).Breathing(0.07f);
  return number;
}

}  // namespace

void BuildMissionComplete(GameCast& cast) {
  const Widget screen = ScreenCanvas("Celebration", kSortingOrder);
  constexpr Vec2 kPanelSize{860.f, 480.f};
  const Widget window = Backdrop(screen, "MissionComplete").KeepingHeightShare(kPanelSize.x).Hidden();
  Group(window, "Confetti").Add<Confetti>();
  const Widget panel = Panel(window, "Panel", kPanelSize).At(0.f, -36.f);
  const Widget shine = Picture(panel, "Shine", "kit/rays", 440.f).At(0.f, 10.f).Tinted(Palette::kGold);
  AddCheeringAnimals(panel);
  const Widget picture = Picture(panel, "Picture", "", {296.f, 256.f}).At(0.f, 48.f).Breathing(0.025f);
  const Widget title = Picture(panel, "Title", "", {620.f, 120.f}).At(Anchor::UpperCenter, 0.f, -16.f);
  Label(title, "Text", "", 52.f, {350.f, 70.f})
      .At(0.f, 14.f)
      .Add<LanguageTextKey>(LanguageTextKey::Setup{.text_key = "well_done"});
  AddStars(panel);
  const Widget reward = AddReward(panel);
  const Widget close = WideButton(panel, "Close", Icon::kTick, Hue::Green, {260.f, 146.f})
                           .At(Anchor::LowerCenter, 0.f, 0.f)
                           .With<Lumo::Audio::ButtonClickSound>();

  // The same panel serves as the ordinary one and as the tutorial's, so a change to its layout
  // shows in both.
  window.object.AddAs(cast.missionComplete,
                      MissionCompletePanel::Setup{.panel = panel,
                                                  .missionCompleteImage = picture,
                                                  .missionText = title,
                                                  .missionsImages = Pictures("missions/", "trophy"),
                                                  .missionsText = Pictures("missions/titles/", "tutorial"),
                                                  .mainShining = shine,
                                                  .closeButton = close,
                                                  .missionRewardedText = reward,
                                                  .tutorialCompletePanel = panel});
}

}  // namespace Content
