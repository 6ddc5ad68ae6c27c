#pragma once

#include <array>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/component.h"

class CameraController;
class CrossroadMonstersController;
class Looper;
class PassengerSeatZone;
class UFO;

/// Directs the one visit to the highway that a load of the scene allows: the way on, the endless road, a set piece
/// during the stay, and the way back into the city. The highway runs toward +z.
class HighwayController final : public Component {
 public:
  struct Setup {
    float ufoAppearChance = 0.f;
    float monsterAppearChance = 0.f;
    float averageHighwayStayTime = 20.f;
    Ref<Looper> firstHighwayLooper;
    Ref<Looper> secondHighwayLooper;
    Ref<Looper> thirdHighwayLooper;
    Ref<GameObject> thirdHighwayObject;
    Ref<GameObject> highwayExitTrigger0;
    Ref<GameObject> highwayExitTrigger1;
    /// Where the first segment lies when the car enters, and the middle one when it leaves.
    Ref<Transform> highwayEnterPositionTransform;
    Ref<Transform> highwayExitPositionTransform;
    /// Its x is the centre line.
    Ref<Transform> highwayPlayerStartPositionTransform;
    Ref<Transform> playerCarTransform;
    SharedController cityCarAnimatorController;
    SharedController highwayCarAnimatorController;
    /// Its length times the entry.
    const AnimationClip* carEnterHighwayAnimation = nullptr;
    Ref<CameraController> cameraController;
    Ref<UFO> ufoReference;
    Ref<CrossroadMonstersController> crossroadMonster;
    std::vector<Ref<PassengerSeatZone>> passengerSeatZones;
    /// Each is the grandchild of an object that moves with the road.
    std::vector<Ref<Transform>> crossroadMonsterPositions;
    std::vector<Ref<Transform>> policeRaidPoints;
  };
  explicit HighwayController(Setup setup);

  /// Of one segment.
  static constexpr float HIGHWAY_LENGTH = 322.3f;
  /// The criminals take the ramp from this far east of where the player does.
  static constexpr float kCriminalsRunUp = 4.11f;

  static inline Ref<HighwayController> instance;

  static float HighwayCenter() { return instance->highwayPlayerStartPositionTransform->Position().x; }

  // The visit.

  void OnHighwayReached();
  void OnCriminalsReachedHighway();
  /// Draws how much longer the car stays, and tries one set piece meanwhile.
  void DelayedLeavingOfHighway();
  void OnPlayerReachedLeavingPosition();
  void ResetHighwayDefaultSettings();

  SharedController highwayCarAnimatorController() const { return _setup.highwayCarAnimatorController; }
  /// Gives the player's car the highway's animator and drive mode.
  void SwitchCarToHighway() const;
  /// Where a car that left the road at `z` goes on: `lead` past the start point while that is on the car's own
  /// segment of the endless road, else on the centre line where it is.
  Vec3 RecoveryPoint(float z, Vec3 lead) const;

  // Set pieces.

  /// -1 leaves the choice to the monsters' controller. Nothing happens when no spot is far enough ahead.
  void LaunchCrossroadMonster(int monsterId);
  void OnUFODisappeared() { EndSetPiece(); }
  void OnCrossroadMonsterPassed() { EndSetPiece(); }

  // Places for missions.

  /// Each arms a seat zone far from the car.
  Ref<Transform> PlacePassenger() { return ArmSeatZone(true); }
  Ref<Transform> PlacePassengerFinish() { return ArmSeatZone(false); }
  /// The second nearest ahead; none, with an error, when fewer than three are ahead.
  Ref<Transform> GetClosestPoliceRaidPoint(Vec3 currentCarPosition) const;

  const Ref<Transform> highwayPlayerStartPositionTransform;
  bool funElementIsActive = false;
  /// The stay is over, but a set piece is still running.
  bool runLeaveHighway = false;

 private:
  void Awake() override;
  void OnDisable() override { StopLooping(); }

  Routine EnterHighway();
  Routine EnterCriminals();
  Routine ReturnToCity();
  void SetNearClipPlane(float distance) const;

  bool TryLaunchUfo(float staySeconds);
  bool TryLaunchMonster();
  void EndStay();
  void EndSetPiece();
  void LeaveHighway();

  void LayIdle();
  void LayForEntry();
  void MoveRearSegmentAhead();
  void LayForExit();
  /// Has the pooled cars arrive wherever the segment is about to be moved.
  void CarryCarsWith(Looper& segment);
  void StopLooping();

  Ref<Transform> ArmSeatZone(bool seatPassenger);
  float CarZ() const { return _setup.playerCarTransform->Position().z; }

  Setup _setup;
  std::array<Ref<Looper>, 3> _highwayParts;
};
