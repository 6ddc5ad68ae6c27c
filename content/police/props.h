#pragma once

#include "content/models/kit/kit.h"

// The things that the police stories are told with. Each stands on y = 0 with its front along +z.
namespace Content::Police {

/// About 1.3 high.
const ModelMeshes& MoneySack();
/// Its door is at the origin, and the building lies behind it.
Model Bank();
/// What fills that door until the bank is robbed.
Model GoldHeap();
/// Hangs from the origin.
Model AlarmBell();
/// A striped barrier with cones, three lanes wide.
Model Roadblock();
/// With room for two robbers side by side.
Model Cage();
/// Centred on the origin.
Model Medal();

}  // namespace Content::Police
