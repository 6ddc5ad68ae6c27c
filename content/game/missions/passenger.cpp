#include "content/game/missions/passenger.h"

#include "content/city/city_map.h"
#include "content/figures/figures.h"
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
  auto& sight = figure.gameObject.Add<VisibleHandler>();
  sight.OnBecameVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameVisible});
  sight.OnBecameInVisibleEvent.Add({&passenger, &TaxiCharacter::OnBecameInvisible});
}

}  // namespace

Template PassengerTemplate() { return {"Passenger", BuildPassenger}; }

}  // namespace Content
