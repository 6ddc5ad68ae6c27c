#pragma once

#include "engine/scene/component.h"

namespace Wexo::Traffic {

enum class TrafficType { Pedestrian, Vehicle };

/// Holds the agents of one kind that enter it while it is closed. Its collider is tagged "WaitZone".
class WaitZone final : public Component {
 public:
  explicit WaitZone(TrafficType stops) : type(stops) {}

  const TrafficType type;
  /// For pedestrians, the zone at the other end of the same crossing.
  Ref<WaitZone> opposite;
  bool canPass = false;
};

}  // namespace Wexo::Traffic
