#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "content/game/hud/parts.h"
#include "content/models/cars/cars.h"
#include "content/models/kit/kit.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/scenery/floating_object.h"
#include "game/missions/flow/missions_controller.h"
#include "game/shell/tutorial/tutorial_controller.h"

namespace Content {
namespace {

using namespace Ui;

/// The finger's strokes are 300 long: this keeps them beside the car.
constexpr float kStrokeScale = 0.5f;
constexpr float kFingerHeight = 170.f;
/// From the upper left corner.
constexpr Vec2 kBarPlace{320.f, -70.f};

const char* BadgeOf(TutorialState step) {
  switch (step) {
    case TutorialState::WaitForTouch: return "touch";
    case TutorialState::AxcelerationLearn: return "faster";
    case TutorialState::TurningLearn: return "turn";
    default: return "coin";
  }
}

/// The turn's picture bends the way that the finger and the ghost car show.
class TurnBadge final : public Component {
 public:
  explicit TurnBadge(Ref<TutorialController> tutorial) : _tutorial(tutorial) {}

 private:
  void LateUpdate() override {
    const bool isLeft = _tutorial && _tutorial->LastTurnDirection() == TurnDirection::Left;
    transform.SetLocalScale({isLeft ? -1.f : 1.f, 1.f, 1.f});
  }

  Ref<TutorialController> _tutorial;
};

/// From a picture of what to do, to a star.
Widget AddBar(Widget edges, Ref<TutorialController> tutorial) {
  const Widget bar =
      ProgressBar(edges, "TutorialBar", {420.f, 62.f}).At(Anchor::UpperLeft, kBarPlace.x, kBarPlace.y).Hidden();
  Picture(bar, "Star", Icon::kStar, 92.f).At(Anchor::MiddleRight, 14.f, 4.f);
  const Widget badge = Picture(bar, "Badge", "kit/round/purple", 104.f).At(Anchor::MiddleLeft, -34.f, -2.f);
  badge.Add<Hud::Alternatives>([tutorial] { return BadgeOf(tutorial->CurrentState()); });
  for (const char* step : {"touch", "faster", "turn"}) {
    Picture(badge, step, fmt::format("hud/steps/{}", step), 66.f).At(0.f, 4.f);
  }
  badge.Child("turn").Add<TurnBadge>(tutorial);
  Picture(badge, "coin", Icon::kCoin, 68.f).At(0.f, 4.f);
  return bar;
}

/// A joystick's knob that the finger pushes along.
class PushedKnob final : public Component {
 public:
  explicit PushedKnob(Ref<Transform> finger) : _finger(finger) {}

 private:
  void LateUpdate() override { transform.SetPosition(_finger->Position()); }

  Ref<Transform> _finger;
};

/// Upright, and pointing along +z.
Model TurnArrow() {
  const Outline outline = Outlines::Rounded(
      {{1.6f, 0.f}, {0.f, 1.3f}, {0.f, 0.52f}, {-1.4f, 0.52f}, {-1.4f, -0.52f}, {0.f, -0.52f}, {0.f, -1.3f}}, 0.2f);
  const Model rim = Silhouette(outline, 0.24f, Palette::kWhite).Scaled({1.f, 1.22f, 1.18f});
  return (rim + Silhouette(outline, 0.4f, Palette::kGreen, 0.08f)).Glowing(0.8f);
}

/// A pale taxi that noses round the corner under an arrow.
GameObject& BuildGhostCar() {
  constexpr Vec3 kOnRoad{0.f, -TutorialController::kGhostCarHeight, 0.f};
  static const ModelMeshes kArrow = TurnArrow();
  static const MaterialPtr kPale =
      MakeMaterial({.color = Colors::kWhite.WithAlpha(0.7f), .emission = Color::Hex(0x38485C), .blend = Blend::Alpha});
  GameObject& ghost = GameObject::Create("TurnHelperCar");
  GameObject& mover = ghost.CreateChild("Mover", kOnRoad - kForward * 1.4f);
  mover.Add<FloatingObject>(FloatingObject::Setup{kOnRoad + kForward * 0.2f, 2.4f, Ease::InOutSine});
  AddModel(mover.CreateChild("Taxi"), Cars::Garage().front().design.body).material = kPale;
  AddPart(mover, "Arrow", kArrow, {0.f, 4.f, 0.4f});
  ghost.SetActive(false);
  return ghost;
}

/// The car's idle hints are for missions, as the lesson has hints of its own. They count down while the child has the
/// wheel in a mission, and one that shows goes when the car moves off or the wheel is taken away.
class IdleHints final : public Component {
 public:
  IdleHints(Ref<MissionsController> missions, Ref<TutorialController> tutorial, Ref<CarController> car)
      : _missions(missions), _tutorial(tutorial), _car(car) {}

 private:
  void OnEnable() override {
    CarController::OnShowSwipeTutorial.Add({this, &IdleHints::OnHintShown});
    CarController::OnShowTapTutorial.Add({this, &IdleHints::OnHintShown});
  }
  void OnDisable() override {
    CarController::OnShowSwipeTutorial.Remove({this, &IdleHints::OnHintShown});
    CarController::OnShowTapTutorial.Remove({this, &IdleHints::OnHintShown});
  }
  void OnHintShown() { _isShown = true; }

  void LateUpdate() override {
    const MissionType mission = _missions->mission;
    const bool isInMission =
        mission == MissionType::Taxi || mission == MissionType::Police || mission == MissionType::FireFight;
    const bool hasWheel = TouchController::Active() && !TouchController::Mute();
    _missions->isMissionSelected = isInMission && hasWheel;
    if (_isShown && (!_missions->isMissionSelected || _car->forwardMoveCoef > 0.f)) {
      _isShown = false;
      _tutorial->StopTutorial();
    }
  }

  Ref<MissionsController> _missions;
  Ref<TutorialController> _tutorial;
  Ref<CarController> _car;
  bool _isShown = false;
};

}  // namespace

void BuildTutorial(GameCast& cast) {
  TutorialController::Setup setup{.turnHelperCar = BuildGhostCar(),
                                  .tapTutorialSpeed = 0.7f,
                                  .axcelerationSpeed = 0.8f,
                                  .countOfTutorialTurns = 3,
                                  .countOfTutorialCoins = 5};
  const Widget overlay = Group(cast.screen, "Tutorial").Hidden();
  const Widget edges = SafeArea(overlay);
  setup.tutorialPanel = overlay;
  setup.stateSlider = AddBar(edges, cast.tutorial);
  setup.tipText = Label(edges, "Tip", "", 30.f, {340.f, 46.f}).At(Anchor::UpperLeft, kBarPlace.x, kBarPlace.y).Hidden();

  const Widget stage = Group(edges, "Stage", {}).At(Anchor::LowerCenter, 260.f, 215.f);
  stage.object.transform.SetLocalScale(kStrokeScale);
  const Widget pad = Picture(stage, "Pad", "hud/steps/pad", 210.f / kStrokeScale);
  setup.joystickObject = pad;
  setup.fingerSkeleton = Figures::AddInterfaceFinger(stage.object, kFingerHeight / kStrokeScale);
  Picture(pad, "Knob", "driving/joystick_knob", 92.f / kStrokeScale).Add<PushedKnob>(setup.fingerSkeleton->transform);

  // The finger rests on the lower edge of the first panel, and leaves its picture in view.
  const Vec2 board = Hud::kFirstPanelPlace + Vec2(24.f, -34.f) - TutorialController::kBoardTapOffset;
  setup.chosingMissionHelperPosition = Group(edges, "BoardHint", {}).At(Anchor::UpperLeft, board.x, board.y);
  GameObject& tutorial = GameObject::Create("TutorialController");
  tutorial.AddAs(cast.tutorial, setup);
  tutorial.Add<IdleHints>(cast.missions, cast.tutorial, cast.car);
}

}  // namespace Content
