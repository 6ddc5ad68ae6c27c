/*
 * Makes the objects that the scene's builders share, before those builders are given the cast, and
 * stands the player's car on its start tile, turned to the start heading.
 */
#include "content/game/game_cast.h"

#include "content/city/city_map.h"
#include "content/interface/kit.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"

namespace Content {

namespace {
constexpr int kFlyingItemsOrder = 1;
}

// Members are initialised in the order in which the header declares them, whatever the order here,
// so keep the two alike.
GameCast::GameCast(const Tuning& sceneTuning)
    : tuning(sceneTuning),
      pools(GameObject::Create("PoolManager").Add<PoolManager>()),
      city(BuildCity(GameObject::Create("City"))),
      carObject(GameObject::Create("Player")),
      cameraRig(GameObject::Create("CameraRig")),
      screen(Ui::ScreenCanvas("HUD").object),
      flyingItems(Ui::ScreenCanvas("FlyingItems", kFlyingItemsOrder).object) {
  carObject.transform.SetPosition(CityMap::PositionOf(CityMap::kStartTile) + kUp * CarController::kDrivingHeight)
      .SetEulerAngles(CarController::GetRotationForDirection(CityMap::kStartHeading));
}

void GameCast::AddPool(Pool::Setup pool) const { pools->AddPool(std::move(pool)); }

}  // namespace Content
