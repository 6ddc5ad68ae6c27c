#pragma once

#include <vector>

#include "content/police/script.h"

// The six stories of the police missions. Each answers with its director, whose object is inactive.
namespace Content::Police {

/// An empty place with a camera of its own, inactive until a scene is played there.
Venue BuildVenue(GameObject& place);

// The crimes, each in a street of its own.
Director& WaterAttack(const Venue& venue);
Director& CarTheft(const Venue& venue);
Director& BankRobbery(const Venue& venue);

// The raids bring their roadblock, but no road: the venue lies on the highway's centre line.
Director& WaterAttackRaid(const Venue& venue, Ref<ShopGarage::CarSaveController> garage);
Director& CarTheftRaid(const Venue& venue, Ref<ShopGarage::CarSaveController> garage);
Director& CashReturn(const Venue& venue, Ref<ShopGarage::CarSaveController> garage);

}  // namespace Content::Police
