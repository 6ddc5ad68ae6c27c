#include "content/game/missions/passenger.h"

#include "content/city/city_map.h"
#include "content/figures/figures.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/blob_shadow.h"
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
/// Beyond the taxi's sides, from its centre: the figure is flat, and would show through the bodywork.
constexpr float kDoorLine = 0.95f;
constexpr float kBootLine = 2.4f;

/// Hides the figure while it stands within the taxi, as it does once it has gone through the door and before it
/// comes out of it.
class InsideTheCar final : public Component {
 public:
  InsideTheCar(Ref<SkeletonAnimation> figure, Ref<BlobShadow> shadow) : _figure(figure), _shadow(shadow) {}

  /// The taxi is where its last move of the frame has left it.
  bool IsInside() const {
    const Ref<CarController> car = CarController::instance;
    if (!car) return false;
    const Vec3 offset = transform.Position() - car->transform.Position();
    return std::abs(Dot(offset, car->transform.Right())) < kDoorLine &&
           std::abs(Dot(offset, car->transform.Forward())) < kBootLine;
  }

 private:
  void LateUpdate() override {
    const bool isInside = IsInside();
    _figure->skeleton.color = _figure->skeleton.color.WithAlpha(isInside ? 0.f : 1.f);
    _shadow->SetEnabled(!isInside);
  }

  Ref<SkeletonAnimation> _figure;
  Ref<BlobShadow> _shadow;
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
  root.Add<InsideTheCar>(figure, figure.transform.Child(0).gameObject.Get<BlobShadow>());
  auto& sight = figure.gameObject.Add<VisibleHandler>();
  sight.OnBecameVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameVisible});
  sight.OnBecameInVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameInvisible});
}

}  // namespace

Template PassengerTemplate() { return {"Passenger", BuildPassenger}; }

}  // namespace Content
