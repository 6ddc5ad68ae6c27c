#include "content/fire/animals.h"
#include "content/fire/barrel.h"
#include "content/fire/effects.h"
#include "content/fire/hose.h"
#include "content/fire/house.h"
#include "content/fire/site.h"
#include "content/game/builders.h"
#include "game/driving/pools/pool_manager.h"
#include "game/missions/fire/fire_hose.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"
#include "game/missions/flow/missions_controller.h"
#include "game/world/traffic/vehicle_trafic_system.h"

namespace Content {
namespace {

/// Just enough for the water to land in view above the finger tip, and still on the window that is touched.
constexpr Vec3 kHoseAboveFinger{0.f, 0.35f, 0.f};

/// The truck slides to and fro without looking, and animals stand in the street: no traffic until it is over.
void CloseStreetDuring(FireMissionController& rescue) {
  const auto allowTraffic = [](bool allow) {
    return [allow] { Wexo::Traffic::VehicleTraficSystem::Instance->EnableOrDisableTraffic(allow, true); };
  };
  rescue.OnMissionStarted.Add(allowTraffic(false));
  rescue.OnMissionSuccessful.Add(allowTraffic(true));
  rescue.OnMissionFailed.Add(allowTraffic(true));
}

}  // namespace

void BuildFireRescue(GameCast& cast) {
  // Most visits to the scene have no fire, so the pools are left to grow when there is one.
  cast.AddPool({PoolNames::kWaterBarrel, Fire::BarrelTemplate(), 0});
  cast.AddPool({PoolNames::kFireParticle, Fire::FlamesTemplate(), 0});
  cast.AddPool({PoolNames::kFireMissionCharacter, Fire::AnimalTemplate(), 0});

  GameObject& stage = GameObject::Create("FireRescue");
  cast.missions->gameObject.AddAs(
      cast.fireRescue, FireMissionController::Setup{.cameraController = cast.cameraController,
                                                    .carController = cast.car,
                                                    .fireHose = Fire::AddHose(stage, cast.cameraRig.transform),
                                                    .floatingText = cast.praise,
                                                    .starsParticleObject = Fire::AddStarBurst(stage),
                                                    .pomboSkeletonAnimation = Fire::AddMascot(stage, cast.fireRescue),
                                                    .fireHoseOffset = Fire::Site::kHoseDepth,
                                                    .hosePositionOffset = kHoseAboveFinger});
  CloseStreetDuring(*cast.fireRescue);
  for (const Lot& lot : CityMap::Get().FireLots()) {
    Fire::AddHouse(stage, lot, cast.city.roads[lot.road])
        .SetEnabled(cast.tuning.burningDistrict.value_or(lot.district) == lot.district);
  }
}

}  // namespace Content
