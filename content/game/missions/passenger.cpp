#include "content/game/missions/passenger.h"

#include "content/city/city_map.h"
#include "content/figures/figures.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/quad_renderer.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/scenery/look_at_camera.h"
#include "game/driving/scenery/visible_handler.h"
#include "game/missions/taxi/taxi_character.h"
#include "game/world/people/random_skeleton_animation.h"

namespace Content {
namespace {

/// Taller than the people round about, to be picked out from far away.
constexpr float kPassengerHeight = 2.5f;
/// From the car's centre, leaving room for a big head.
constexpr float kDoorDistance = 1.7f;
/// Beyond the taxi's sides, from its centre: the figure is flat, and while it stands this near the middle much of it
/// would be within the bodywork. Getting in, it is gone a few frames into its leap, and getting out it shows as it
/// lands beside the door.
constexpr float kDoorLine = 1.3f;
constexpr float kBootLine = 2.4f;
/// Beside the taxi the flat figure stands across the bodywork's edge, and would be cut along it. So near it, it counts
/// as this much nearer the camera than its feet, as a child standing there would be seen.
constexpr float kBesideTheCar = 2.6f;
constexpr float kBiasBesideTheCar = 3.f;

/// Hides the figure while it stands within the taxi, as it does once it has gone through the door and before it
/// comes out of it, and keeps the bodywork from cutting into it while it stands at the door.
class InsideTheCar final : public Component {
 public:
  InsideTheCar(Ref<SkeletonAnimation> figure, Ref<QuadRenderer> renderer, Ref<BlobShadow> shadow)
      : _figure(figure), _renderer(renderer), _shadow(shadow), _bias(renderer->style.depthBias) {}

 private:
  /// The taxi is where its last move of the frame has left it.
  void LateUpdate() override {
    const Ref<CarController> car = CarController::instance;
    Vec2 offset{kBesideTheCar, kBootLine};
    if (car) {
      const Vec3 fromCar = transform.Position() - car->transform.Position();
      offset = {std::abs(Dot(fromCar, car->transform.Right())), std::abs(Dot(fromCar, car->transform.Forward()))};
    }
    const bool isAlongside = offset.y < kBootLine;
    const bool isInside = isAlongside && offset.x < kDoorLine;
    _figure->skeleton.color = _figure->skeleton.color.WithAlpha(isInside ? 0.f : 1.f);
    _shadow->SetEnabled(!isInside);
    _renderer->style.depthBias = isAlongside && offset.x < kBesideTheCar ? kBiasBesideTheCar : _bias;
  }

  Ref<SkeletonAnimation> _figure;
  Ref<QuadRenderer> _renderer;
  Ref<BlobShadow> _shadow;
  float _bias;
};

void BuildPassenger(GameObject& root) {
  SkeletonAnimation& figure = Figures::AddFigure(root, {.height = kPassengerHeight});
  // The root faces the camera, and the figure is to look to the screen's right while it is not flipped.
  figure.transform.SetLocalEulerAngles({0.f, 180.f, 0.f});
  figure.transform.SetLocalPosition(kUp * (kGroundHeight - TaxiCharacter::kLeastHeight));
  auto& wardrobe = figure.gameObject.Add<RandomSkeletonAnimation>(RandomSkeletonAnimation::Setup{
      .autoStart = false, .m_IgnoredSkins = Figures::CostumeSkins(), .m_RandomizeAnimations = false});

  auto& passenger = root.Add<TaxiCharacter>(TaxiCharacter::Setup{.lookAtCameraComponent = root.Add<LookAtCamera>(),
                                                                 .randomSkeletonAnimation = wardrobe,
                                                                 .skeletonAnimation = figure,
                                                                 .getInCarPositionOffset = kRight * kDoorDistance});
  root.Add<InsideTheCar>(figure, figure.gameObject.Get<QuadRenderer>(),
                         figure.transform.Child(0).gameObject.Get<BlobShadow>());
  auto& sight = figure.gameObject.Add<VisibleHandler>();
  sight.OnBecameVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameVisible});
  sight.OnBecameInVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameInvisible});
}

}  // namespace

Template PassengerTemplate() { return {"Passenger", BuildPassenger}; }

}  // namespace Content
