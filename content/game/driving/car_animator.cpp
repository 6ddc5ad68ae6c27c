/*
 * Makes the animator controllers for cars in the city and on the highway, and the sensor that
 * feeds them the rate of turn. Each controller has five layers over the same model: a ramp or
 * exit, two leans scrubbed by a parameter, one-shot reactions to triggers, and blinking held by a
 * flag. Only the first layer differs from one controller to the next. Each is built once, on first
 * use, and shared by its callers.
 */
#include "content/game/driving/car_animator.h"

#include "content/highway/layout.h"
#include "engine/render/mesh_renderer.h"
#include "game/driving/car/car_controller.h"

namespace Content {

namespace {

using Layer = AnimatorController::Layer;
using Scrub = AnimatorController::Scrub;

// The clips find the model by this name under the animator's object, so a model that is swapped in
// has to bear it too.
constexpr char kModel[] = "CarModel";
constexpr char kRest[] = "Rest";

class TurnSensor final : public Component {
  // Takes the present heading as the baseline, so that a car turned while disabled does not report
  // a jump.
  void OnEnable() override { _yaw = transform.EulerAngles().y; }

  void Update() override {
    constexpr float kSharpTurnDegreesPerSecond = 150.f;
    const float yaw = transform.EulerAngles().y;
    // The old heading is replaced even when the method then returns early, so a skipped frame's
    // turn is not added to the next. DeltaAngle goes the short way round: from 350 to 10 degrees
    // is 20, not -340.
    const float turned = DeltaAngle(std::exchange(_yaw, yaw), yaw);
    const Ref<Animator> animator = gameObject.Get<Animator>();
    if (!animator || Time::Delta() == 0.f) return;
    // A turn of 3 degrees in 0.02 seconds is 150 a second and gives 1. The check above keeps a
    // stopped clock from causing a division by zero.
    animator->SetFloat(CarAnimation::kTurnVelocity, turned / Time::Delta() / kSharpTurnDegreesPerSecond);
    animator->SetBool(CarAnimation::kIsTurning, turned != 0.f);
  }

  float _yaw = 0.f;
};

/// Poses the model between `angles` at -1 and their opposite at 1.
Layer Lean(std::string name, AnimatorParameter parameter, Vec3 angles) {
  // The parameter, not time, picks the moment in this clip. Linear easing puts the upright pose
  // exactly half way, at 0; for Steer, a value of 1 gives a yaw of -13 and a roll of -4.
  AnimationClip clip(name, 1.f);
  clip.Turn(kModel, {{0.f, angles}, {1.f, -angles, Ease::Linear}});
  return {.states = {{.name = std::move(name), .clip = std::move(clip), .scrub = Scrub{parameter}}}};
}

/// Each clip plays once on its trigger.
Layer Reactions(std::vector<std::pair<AnimatorParameter, AnimationClip>> reactions) {
  Layer layer{.states = {{.name = kRest}}};
  for (auto& [trigger, clip] : reactions) {
    // The name has to be copied into the transitions before the clip is moved into its state
    // below.
    layer.transitions.push_back({.to = clip.name, .trigger = trigger});
    layer.transitions.push_back({.from = clip.name, .to = kRest});
    layer.states.push_back({.name = clip.name, .clip = std::move(clip)});
  }
  return layer;
}

/// Squashes the model to `factors` and lets it wobble back.
AnimationClip Squash(std::string name, float seconds, Vec3 factors) {
  AnimationClip clip(std::move(name), seconds);
  // The squash is deepest at 12% of the time, 0.132 seconds into the 1.1 of a crash, and the rest
  // is the springing back.
  clip.Scale(kModel, {{0.f, kOne}, {seconds * 0.12f, factors, Ease::OutQuad}, {seconds, kOne, Ease::OutElastic}});
  return clip;
}

Layer Bumps() {
  AnimationClip crash = Squash("ForwardBump", 1.1f, {1.2f, 1.2f, 0.68f});
  crash
      .Move(kModel, {{0.f, kZero},
                     {0.25f, {0.f, 0.7f, -1.f}, Ease::OutQuad},
                     {0.6f, {0.f, 0.f, -1.f}, Ease::OutBounce},
                     {1.1f, kZero}})
      .Turn(kModel, {{0.f, kZero}, {0.15f, {14.f, 0.f, 0.f}}, {0.6f, kZero, Ease::OutBounce}});
  AnimationClip nudge = Squash("BackBump", 0.8f, {1.1f, 1.1f, 0.82f});
  nudge.Turn(kModel, {{0.f, kZero}, {0.1f, {7.f, 0.f, 0.f}}, {0.5f, kZero, Ease::OutBounce}});
  AnimationClip rammed = Squash("CriminalsHit", 0.9f, {0.85f, 1.15f, 0.9f});
  rammed.Turn(kModel, {{0.f, kZero}, {0.12f, {0.f, 22.f, 10.f}}, {0.4f, {0.f, -14.f, -6.f}}, {0.9f, kZero}});
  return Reactions({{CarAnimation::kForwardBump, crash},
                    {CarAnimation::kBackBump, nudge},
                    {CarAnimation::kOnCriminalsHit, rammed},
                    {CarAnimation::kCarChanged, Squash("CarChanged", 0.8f, {1.18f, 0.7f, 1.12f})}});
}

void SetOpacity(GameObject& model, float opacity) {
  for (const Ref<MeshRenderer> part : model.GetAllInChildren<MeshRenderer>()) part->tint.a = opacity;
}

Layer Blinking() {
  AnimationClip blink("Blink", 0.4f);
  blink.Looping().Drive(kModel, {{0.f, 1.f}, {0.2f, 0.3f}, {0.4f, 1.f}}, SetOpacity);
  AnimationClip solid(kRest, 0.1f);
  // The flag can drop in the middle of a blink, at an opacity as low as 0.3, so coming back to
  // rest makes the parts solid again.
  solid.Call(0.f, "Solidify", [](GameObject& car) {
    if (const Ref<Transform> model = car.transform.Find(kModel)) SetOpacity(model->gameObject, 1.f);
  });
  const auto isInvulnerable = [](const Animator& animator) { return animator.GetBool(CarAnimation::kIsInvulnerable); };
  return {.states = {{.name = kRest, .clip = solid}, {.name = blink.name, .clip = blink}},
          .transitions = {{.from = kRest, .to = blink.name, .when = isInvulnerable},
                          {.from = blink.name, .to = kRest, .when = std::not_fn(isInvulnerable)}}};
}

/// From a car that faces the highway, `distance` short of its centre line, round to the right and up to the start
/// point. The pose holds until the car is put there and given the highway's animator.
Layer EnterHighway(float distance) {
  constexpr float kSeconds = 2.f;
  constexpr float kRadius = 8.f;
  constexpr float kBend = kRadius * kPi / 2.f;
  constexpr int kKeys = 30;
  // The path is a straight run-up, a quarter circle of radius 8, about 12.6 long, and a straight
  // merge. `distance` must be at least the radius, or the run-up turns negative. At the end the
  // model is `distance` ahead, kMergeLength to the right, and turned by 90 degrees.
  const float runUp = distance - kRadius;
  const float length = runUp + kBend + Highway::kMergeLength - kRadius;
  Curve<Vec3> places, angles;
  for (int key = 0; key <= kKeys; ++key) {
    const float share = static_cast<float>(key) / kKeys;
    // The factor makes the car gather speed: at half the time it has gone 0.5 * 0.925, or about
    // 46% of the way, and at the end exactly all of it.
    const float way = length * share * Lerp(0.85f, 1.f, share);
    const float turn = Clamp(way - runUp, 0.f, kBend) / kRadius;
    const Vec3 place{kRadius * (1.f - std::cos(turn)) + std::max(way - runUp - kBend, 0.f), 0.f,
                     std::min(way, runUp) + kRadius * std::sin(turn)};
    places.push_back({share * kSeconds, place, Ease::Linear});
    angles.push_back({share * kSeconds, kUp * Degrees(turn), Ease::Linear});
  }
  AnimationClip clip("enterHighway", kSeconds);
  clip.Move(kModel, std::move(places)).Turn(kModel, std::move(angles));
  return {.states = {{.name = kRest}, {.name = clip.name, .clip = clip}},
          .transitions = {{.to = clip.name, .trigger = CarAnimation::kEnterHighway}}};
}

/// A swerve to the right.
Layer ExitHighway() {
  AnimationClip clip("exitHighway", 2.f);
  clip.Turn(kModel, {{0.f, kZero}, {0.7f, {0.f, 25.f, 6.f}}, {2.f, kZero}});
  return Reactions({{CarAnimation::kExitHighway, std::move(clip)}});
}

SharedController CarAnimator(Layer ramp) {
  // The nose points the way that the car slides, and the body swings out against it.
  return std::make_shared<const AnimatorController>(
      AnimatorController{{std::move(ramp), Lean("Steer", CarAnimation::kSideVelocity, {0.f, 13.f, 4.f}),
                          Lean("Turn", CarAnimation::kTurnVelocity, {0.f, -10.f, -9.f}), Bumps(), Blinking()}});
}

}  // namespace

SharedController CityCarAnimator() {
  static const SharedController kController = CarAnimator(EnterHighway(kTileSize));
  return kController;
}

SharedController CriminalsCityAnimator() {
  // The way is longer but the clip still lasts two seconds, so the criminals take the ramp faster.
  static const SharedController kController = CarAnimator(EnterHighway(kTileSize + HighwayController::kCriminalsRunUp));
  return kController;
}

SharedController HighwayCarAnimator() {
  static const SharedController kController = CarAnimator(ExitHighway());
  return kController;
}

void AddTurnSensor(GameObject& car) { car.Add<TurnSensor>(); }

}  // namespace Content
