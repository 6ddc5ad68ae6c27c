#pragma once

#include "engine/scene/template.h"

namespace Content {

// The templates of the pools of those names. All are inactive, and stand 0.2 above the road.
Template CoinTemplate();
Template ChestTemplate();
/// A burst of stars that puts itself away.
Template SparkleTemplate();

}  // namespace Content
