/*
 * Lays the three road segments for each stage of the visit: at rest, for the entry, as an endless
 * road and for the exit. Segments are joined by their measured bounds, and on the endless road the
 * rearmost is sent to the front whenever a looper reports its exit. LayForExit ends that by moving
 * the road to the exit marker together with the player, the traffic and its edges. RecoveryPoint
 * depends on the segments' active flags, which LayForExit clears.
 */
#include "framework/core/deferred/delayed_call_handler.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/core_extensions.h"
#include "game/world/highway/highway_controller.h"
#include "game/world/highway/highway_trafic_controler.h"
#include "game/world/highway/looper.h"

using namespace Game::CoreExtensions;

namespace {

float ZOf(Ref<Looper> segment) { return segment->transform.Position().z; }
void MoveToZ(Transform& object, float z) { object.SetPosition(SetZ(object.Position(), z)); }

// If the other segment ends at 500 and this one's origin lies 160 past its first part, the origin
// goes to 660 and the two meet without a gap.
void LayAhead(Looper& segment, const Looper& other) {
  MoveToZ(segment.transform, other.MaxZBound() + segment.DistanceZToFirstRoadPart());
}

}  // namespace

void HighwayController::LayIdle() {
  const auto& [first, second, third] = _highwayParts;
  const Vec3 entry = _setup.highwayEnterPositionTransform->Position();
  first->transform.SetPosition(entry);
  second->transform.SetPosition(AddToZ(entry, HIGHWAY_LENGTH));
  third->transform.SetPosition(SetZ(entry, _setup.highwayExitPositionTransform->Position().z));
}

void HighwayController::LayForEntry() {
  const auto& [first, second, third] = _highwayParts;
  first->transform.SetPosition(_setup.highwayEnterPositionTransform->Position());
  LayAhead(*second, *first);
  MoveToZ(_setup.thirdHighwayObject->transform, first->MinZBound() - third->DistanceZToLastRoadPart());
}

void HighwayController::MoveRearSegmentAhead() {
  // Chosen by z and not by index, because the order of the segments along the road changes with
  // each move.
  LayAhead(*std::ranges::min(_highwayParts, {}, ZOf), *std::ranges::max(_highwayParts, {}, ZOf));
}

void HighwayController::LayForExit() {
  const float oldZ = CarZ();
  std::size_t nearest = 0;
  for (std::size_t i = 0; i < _highwayParts.size(); ++i) {
    // With all segments inactive, RecoveryPoint no longer sends a car to the start point but keeps
    // it at its own z.
    _highwayParts[i]->active = false;
    if (std::abs(oldZ - ZOf(_highwayParts[i])) <= std::abs(oldZ - ZOf(_highwayParts[nearest]))) nearest = i;
  }
  Looper& middle = *_highwayParts[nearest];
  Looper& front = *_highwayParts[(nearest + 1) % _highwayParts.size()];
  Looper& back = *_highwayParts[(nearest + 2) % _highwayParts.size()];
  const float delta = oldZ - ZOf(middle);
  // This has to come before the segment moves, since it notes each car's offset from where the
  // segment lies now.
  CarryCarsWith(middle);

  const Vec3 exit = _setup.highwayExitPositionTransform->Position();
  middle.transform.SetPosition(exit);
  front.transform.SetPosition(AddToZ(exit, middle.DistanceZToLastRoadPart() + front.DistanceZToFirstRoadPart()));
  back.transform.SetPosition(AddToZ(exit, -middle.DistanceZToFirstRoadPart() - back.DistanceZToLastRoadPart()));

  // A car that is past the middle of its segment starts one further back, so as to have the exit ahead.
  const float newZ = exit.z + (delta > 0.f ? delta - HIGHWAY_LENGTH : delta);
  // A car 100 past the middle's origin lands at 222.3 before the exit marker; one 100 short of it
  // stays 100 short.
  MoveToZ(*_setup.playerCarTransform, newZ);
  HighwayTraficControler::instance->ShiftAllCarsOnZ(newZ - oldZ);
}

void HighwayController::CarryCarsWith(Looper& segment) {
  std::vector<std::pair<Ref<Transform>, Vec3>> offsets;
  for (Transform* pooled : PoolManager::ObjectsContainerTransform().Children()) {
    if (pooled->gameObject.ActiveSelf() && pooled->gameObject.Name().find("Car") != std::string::npos) {
      offsets.emplace_back(pooled, pooled->Position() - segment.transform.Position());
    }
  }
  // The offsets are copied because the calls run after this method has returned, while the
  // carrier's position is read at the time of the call and so is the new one.
  const auto place = [offsets, carrier = Ref(segment.transform)] {
    for (const auto& [car, offset] : offsets) {
      car->gameObject.SetActive(true);
      car->SetPosition(carrier->Position() + offset);
    }
  };
  const auto placeTwice = [this, place] {
    place();
    // The cars are placed a second time one frame's length later, which overrides a move made in
    // between.
    Lumo::DelayedCallHandler::DelayedCall({this, place}, Time::Delta());
  };
  Lumo::DelayedCallHandler::DelayedCall({this, placeTwice}, 2.f * Time::Delta());
}

void HighwayController::StopLooping() {
  for (const Ref<Looper> segment : _highwayParts) {
    // Both ReturnToCity and OnDisable come here, so a handler may already be gone, and a segment
    // may be empty.
    if (segment) segment->OnLooperExit.Remove({this, &HighwayController::MoveRearSegmentAhead});
  }
}

Vec3 HighwayController::RecoveryPoint(float z, Vec3 lead) const {
  // On another segment it would not do: leaving its own sends the rear one, which the car is put on, to the front.
  const Vec3 start = highwayPlayerStartPositionTransform->Position();
  // With the start at 50 and a lead of 20, a car lost at 90 on the same active segment goes to 70;
  // one lost at 900 on another stays at 900, without the lead.
  const auto holdsBoth = [&](Ref<Looper> segment) {
    return segment->active && segment->Spans(z) && segment->Spans(start.z);
  };
  return std::ranges::any_of(_highwayParts, holdsBoth) ? start + lead : SetZ(start, z);
}
