#pragma once

#include "engine/scene/template.h"
#include "game/world/traffic/graph/nav_section.h"

namespace Wexo::Traffic {

/// The scene's registry of roads and tracks.
class TrafficSystem final : public Component {
 public:
  explicit TrafficSystem(Template carriage = {}) : carriageTemplate(std::move(carriage)) {}

  static Ref<TrafficSystem> Instance();

  /// Empty when no road has a point for pedestrians.
  Ref<Transform> GetPedestrianDestination() const { return DrawPedestrianDestination(m_Roads); }

  /// A `Train` that pulls no carriages of its own.
  const Template carriageTemplate;
  /// For an authoring editor; the game draws nothing for it.
  bool drawGizmos = false;

 private:
  void Start() override;

  static inline Ref<TrafficSystem> _Instance;

  std::vector<Ref<Road>> m_Roads;
  std::vector<Ref<Track>> m_Tracks;
};

}  // namespace Wexo::Traffic
