#include "content/game/builders.h"
#include "content/game/driving/car_animator.h"
#include "content/interface/kit.h"
#include "content/models/cars/cars.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/driving/utility/tags.h"
#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/criminals_capture_zone.h"

namespace Content {
namespace {

constexpr Vec3 kBodySize{1.8f, 1.8f, 3.2f};
constexpr Vec3 kBumperSize{1.8f, 1.8f, 10.f};
/// Clear of the car's own body, which it would take for traffic.
constexpr Vec3 kBumperPlace{0.f, 0.5f, 7.f};
/// Shorter than a small child's patience.
constexpr float kSecondsOutOfReach = 12.f;
/// It fits between two bumps into the traffic.
constexpr float kCaptureSeconds = 3.f;
/// When the criminals reach a stop, the player must be past the junction before it. From further behind, the new route
/// would lead the player down another street.
constexpr float kCityLead = 17.f;

/// Keeps a model's wheels on the road, whatever height the car drives at, and makes an entrance.
class Undercarriage final : public Component {
 public:
  explicit Undercarriage(Ref<Transform> car) : _car(car) {}

 private:
  // The car is launched in plain view, in a side road of the junction ahead of the player.
  void Start() override {
    const CarController& player = *CarController::instance;
    const Vec3 across = VectorOf(RightOf(player.nextDirection));
    _car->SetRotation(LookRotation(across * Sign(Dot(player.transform.Position() - _car->Position(), across))));
    transform.SetLocalScale(0.1f);
    Tweens::Scale(transform, 1.f, 0.3f).SetEase(Ease::OutBack);
  }

  void LateUpdate() override { transform.SetLocalPosition(-kUp * _car->Position().y); }

  Ref<Transform> _car;
};

/// Bobs over the car with its face to the camera, and grows with the distance so that it can always be made out.
class Beacon final : public Component {
  void LateUpdate() override {
    constexpr float kNaturalSizeDistance = 55.f;
    const Transform& eye = Camera::Main()->transform;
    transform.SetLocalPosition(kUp * (2.6f + 0.5f * std::abs(std::sin(4.f * Time::Now()))))
        .SetRotation(eye.Rotation())
        .SetLocalScale(Clamp(Distance(eye.Position(), transform.Position()) / kNaturalSizeDistance, 0.7f, 1.8f));
  }
};

Transform& BuildModel(GameObject& car, const Cars::CarDesign& design) {
  GameObject& model = car.CreateChild(CarController::kModelName);
  GameObject& vehicle = model.CreateChild(design.name);
  Cars::MakeCar(vehicle, design);
  vehicle.Add<Undercarriage>(car.transform);
  return model.transform;
}

Transform& BuildSign(GameObject& car) {
  GameObject& sign = car.CreateChild("Sign");
  auto& pin = sign.Add<SpriteRenderer>(Sprite::Load("police/pin"));
  pin.pixelsPerUnit = 64.f;
  pin.style.depthTest = false;
  sign.Add<Beacon>();
  return sign.transform;
}

void BuildCar(GameCast& cast) {
  GameObject& car = GameObject::Create("CriminalsCar");
  car.SetTag(Tags::kCar).SetLayer(Layers::kCriminals).SetActive(false);
  car.Add<BoxCollider>(kBodySize, kUp * 0.5f);
  AddTurnSensor(car);
  car.AddAs(cast.criminals,
            CriminalsAutopilot::Setup{.distanceToPlayerCity = kCityLead,
                                      .sideSpeed = 2.5f,
                                      .highwayBeforeCaptureDelay = kSecondsOutOfReach,
                                      .carsLayerMask = Physics::MaskOf(Layers::kHighwayCars),
                                      .redCarModelTransform = BuildModel(car, Cars::RedCriminalsCar()),
                                      .blueCarModelTransform = BuildModel(car, Cars::BlueCriminalsCar()),
                                      .animatorController = CriminalsCityAnimator(),
                                      .destinationTransform = car.CreateChild("Destination", kForward * 10.f).transform,
                                      .sign = BuildSign(car)});
  GameObject& bumper = car.CreateChild("BumperTrigger", kBumperPlace).SetLayer(Layers::kHighwayCars);
  bumper.Add<BoxCollider>(kBumperSize);
  bumper.Add<CriminalsBumperTrigger>(cast.criminals);
}

SpriteRenderer& BuildRadar(GameObject& zone, float radius) {
  GameObject& disc = zone.CreateChild("Radar", kUp * (0.2f - CarController::kDrivingHeight));
  disc.transform.SetLocalEulerAngles({90.f, 0.f, 0.f});
  auto& radar = disc.Add<SpriteRenderer>(Sprite::Load("police/radar"));
  radar.pixelsPerUnit = radar.sprite.Size().x / (2.f * radius);
  // The bend would take its corners, and with them all of it, under the road.
  radar.style.inWorld = false;
  return radar;
}

/// A robber's face in a ring, leaning back to look at the camera. Answers with the ring.
Image& BuildRing(GameObject& holder) {
  constexpr float kSide = 200.f;
  constexpr float kWorldSide = 4.2f;
  GameObject& canvas = holder.CreateChild("Canvas");
  canvas.Add<Canvas>(RenderMode::WorldSpace);
  canvas.transform.SetLocalPosition(kUp * 4.6f).SetLocalEulerAngles({20.f, 0.f, 0.f}).SetLocalScale(kWorldSide / kSide);
  Ui::Picture(canvas, "Robber", "police/robber", kSide);
  return Ui::Picture(canvas, "Fill", "police/ring", kSide).Get<Image>().SetFillMethod(Image::FillMethod::Clockwise);
}

void BuildCaptureZone(GameCast& cast) {
  GameObject& zone = GameObject::Create("CriminalsCaptureZone");
  zone.SetActive(false);
  GameObject& ring = zone.CreateChild("CaptureIndicator");
  const float radius = CriminalsCaptureZone::RadiusFor(cast.criminals->maxAllowedDistanceToPlayerHighway());
  zone.AddAs(cast.captureZone, CriminalsCaptureZone::Setup{.captureTime = kCaptureSeconds,
                                                           .criminalInRangeColor = Color::Hex(0x5BFF8A),
                                                           .criminalOutsideRangeColor = Color::Hex(0xFFFFFF),
                                                           .criminalsCarTransform = cast.criminals->transform,
                                                           .playersCarTransform = cast.carObject.transform,
                                                           .radarSpriteRederer = BuildRadar(zone, radius),
                                                           .captureIndicatorFillImage = BuildRing(ring),
                                                           .captureIndicatorTransform = ring.transform});
}

}  // namespace

void BuildCriminals(GameCast& cast) {
  BuildCar(cast);
  BuildCaptureZone(cast);
}

}  // namespace Content
