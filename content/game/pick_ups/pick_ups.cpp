#include "content/game/builders.h"
#include "content/game/pick_ups/treasure.h"
#include "game/driving/pools/pool_manager.h"
#include "game/world/pick_ups/spawn_controller.h"

namespace Content {

void BuildPickUps(GameCast& cast) {
  cast.AddPool({PoolNames::kCoins, CoinTemplate(), 64});
  cast.AddPool({PoolNames::kChests, ChestTemplate(), 6});
  cast.AddPool({PoolNames::kCoinPickUpParticle, SparkleTemplate(), 4});
  // Barrels go on the stops that coins and chests have left free, and a fire needs fifteen: more coins would risk that.
  GameObject::Create("SpawnController")
      .AddAs(cast.spawner, SpawnController::Setup{.roadsWithCoinsPersent = 0.3f,
                                                  .roadsWithBarrelsPersent = 0.3f,
                                                  .chestsAmount = 4,
                                                  .uiManager = cast.uiManager,
                                                  .navigationController = cast.navigation});
}

}  // namespace Content
