#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "content/game/hud/parts.h"
#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"
#include "game/driving/scenery/floating_object.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace Content {
namespace {

using namespace Ui;

/// The finger's strokes are 300 long: this keeps them beside the car.
constexpr float kStrokeScale = 0.6f;
constexpr float kFingerHeight = 170.f;

const char* BadgeOf(TutorialState step) {
  switch (step) {
    case TutorialState::WaitForTouch: return "touch";
    case TutorialState::AxcelerationLearn: return "faster";
    case TutorialState::TurningLearn: return "turn";
    default: return "coin";
  }
}

/// From a picture of what to do, to a star.
Widget AddBar(Widget edges, Ref<TutorialController> tutorial) {
  const Widget bar = ProgressBar(edges, "TutorialBar", {400.f, 54.f}).At(Anchor::UpperLeft, 310.f, -66.f).Hidden();
  Picture(bar, "Star", Icon::kStar, 92.f).At(Anchor::MiddleRight, 14.f, 4.f);
  const Widget badge = Picture(bar, "Badge", "kit/round/purple", 104.f).At(Anchor::MiddleLeft, -34.f, -2.f);
  badge.Add<Hud::Alternatives>([tutorial] { return BadgeOf(tutorial->CurrentState()); });
  for (const char* step : {"touch", "faster", "turn"})
    Picture(badge, step, fmt::format("hud/steps/{}", step), 66.f).At(0.f, 4.f);
  Picture(badge, "coin", Icon::kCoin, 68.f).At(0.f, 4.f);
  return bar;
}

/// A pale taxi that noses round the corner behind a green arrow.
GameObject& BuildGhostCar() {
  constexpr Vec3 kOnRoad{0.f, -0.29f, 0.f};
  static const ModelMeshes kArrow =
      Extrusion(Outlines::Rounded(
                    {{0.f, 1.f}, {1.3f, -0.3f}, {0.8f, -0.8f}, {0.f, 0.f}, {-0.8f, -0.8f}, {-1.3f, -0.3f}}, 0.15f),
                0.3f, Palette::kGreen, 0.06f)
          .Pitched(90.f)
          .Glowing(0.7f);
  GameObject& ghost = GameObject::Create("TurnHelperCar");
  GameObject& mover = ghost.CreateChild("Mover", kOnRoad - kForward * 1.2f);
  mover.Add<FloatingObject>(FloatingObject::Setup{kOnRoad + kForward * 0.4f, 2.4f, Ease::InOutSine});
  AddModel(mover.CreateChild("Taxi"), Cars::Garage().front().design.body).tint = Colors::kWhite.WithAlpha(0.6f);
  AddPart(mover, "Arrow", kArrow, {0.f, 0.6f, 3.f});
  ghost.SetActive(false);
  return ghost;
}

}  // namespace

void BuildTutorial(GameCast& cast) {
  const Widget overlay = SafeArea(cast.screen).Hidden();
  overlay.object.SetName("Tutorial");

  const Widget stage = Group(overlay, "Stage", {}).At(Anchor::LowerCenter, 330.f, 210.f);
  stage.object.transform.SetLocalScale(kStrokeScale);
  const Widget pad = Picture(stage, "Pad", "hud/steps/pad", 200.f / kStrokeScale);
  SkeletonAnimation& finger = Figures::AddInterfaceFinger(stage.object, kFingerHeight / kStrokeScale);

  // The finger rests on the lower edge of the first panel, and leaves its picture in view.
  const Vec2 board = Hud::kFirstPanelPlace + Vec2(24.f, -34.f) - TutorialController::kBoardTapOffset;
  GameObject::Create("TutorialController")
      .AddAs(
          cast.tutorial,
          TutorialController::Setup{
              .fingerSkeleton = finger,
              .tutorialPanel = overlay,
              .joystickObject = pad,
              .stateSlider = AddBar(overlay, cast.tutorial),
              .tipText = Label(overlay, "Tip", "", 34.f, {400.f, 50.f}).At(Anchor::UpperLeft, 320.f, -124.f).Hidden(),
              .turnHelperCar = BuildGhostCar(),
              .chosingMissionHelperPosition = Group(overlay, "BoardHint", {}).At(Anchor::UpperLeft, board.x, board.y),
              .tapTutorialSpeed = 0.7f,
              .axcelerationSpeed = 0.8f,
              .countOfTutorialTurns = 3,
              .countOfTutorialCoins = 5});
}

}  // namespace Content
