/*
 * Couples a train and lets its parts share one entry in the traffic graph. The front part creates
 * the carriages and initialises them before itself; afterwards index 0 alone reports arrivals and
 * the highest index alone departures, at junctions as in sections.
 */
#include "game/world/traffic/train.h"

#include "game/driving/utility/tags.h"
#include "game/world/traffic/graph/junction.h"
#include "game/world/traffic/graph/traffic_system.h"

namespace Wexo::Traffic {

namespace {

constexpr float kCarriageSpacing = 1.05f;
constexpr float kCarriageBlockedDistance = 0.1f;

}  // namespace

void Train::Initialize(NavSection& navSection, NavConnection& destination) {
  for (const Ref<GameObject> old : std::exchange(_carriages, {})) Destroy(old);
  for (int index = 1; index <= carriageCount; ++index) {
    const Vec3 place = transform.TransformPoint(kForward * (-kCarriageSpacing * static_cast<float>(index)));
    GameObject& object =
        Instantiate(TrafficSystem::Instance()->carriageTemplate, place, transform.Rotation(), transform);
    _carriages.emplace_back(object);
    Train& carriage = *object.Get<Train>();
    // These come before Initialize, which registers the section: a carriage still at index 0 would
    // pass for the front.
    carriage._mEngine = this;
    carriage._carriageIndex = index;
    carriage._maxCarriages = carriageCount;
    carriage.blockedDistance = kCarriageBlockedDistance;
    carriage.Initialize(navSection, destination);
  }
  Vehicle::Initialize(navSection, destination);
}

void Train::RegisterVehicle(NavSection& section, bool isAdd) {
  // Calls Vehicle's version by name, since the virtual one would test the front part's own index
  // and drop the last carriage's removal.
  if (isAdd ? IsFront() : IsLast()) _mEngine->Vehicle::RegisterVehicle(section, isAdd);
}

void Train::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kTrainJunction)) {
    JunctionTrigger& trigger = *other.gameObject.Get<JunctionTrigger>();
    if (trigger.type == JunctionTrigger::TriggerType::Enter ? IsFront() : IsLast()) trigger.TriggerJunction();
  }
  Vehicle::OnTriggerEnter(other);
}

}  // namespace Wexo::Traffic
