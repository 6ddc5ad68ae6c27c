#include "tools/playtest/skills/fire.h"

#include "tools/bench/place.h"
#include "tools/playtest/skills/driving.h"
#include "tools/playtest/skills/missions.h"

namespace {

/// The old town has the most to draw behind its house.
void BurnInOldTown(Player::Setup& setup) {
  SkipTutorial(setup);
  setup.tuning.waterBarrelsNeeded = 1;
  setup.tuning.burningDistrict = CityDistricts::OldTown;
}

void TakeUpHose(Player& child) {
  StartMission(child, MissionType::FireFight);
  GatherWater(child);
  DriveToFire(child);
  SaveAnimals(child);
}

const Place fire("fire", {.prepare = BurnInOldTown, .reach = TakeUpHose, .play = HoseOutFires});

}  // namespace
