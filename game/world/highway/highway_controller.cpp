/*
 * Times the stay on the endless road and picks the places that monsters and missions use.
 * DelayedLeavingOfHighway draws the length of the stay and tries a set piece. EndStay and
 * EndSetPiece then settle through funElementIsActive and runLeaveHighway when LeaveHighway runs: a
 * set piece still going at the end of the stay puts it off until that piece is over. Monster spots
 * and seat zones are chosen by their distance from the player's car along z.
 */
#include "game/world/highway/highway_controller.h"

#include "engine/math/random.h"
#include "engine/tween/tween.h"
#include "game/driving/sound/game_audio_handler.h"
#include "game/driving/utility/extensions.h"
#include "game/missions/taxi/passenger_seat_zone.h"
#include "game/world/highway/looper.h"
#include "game/world/set_pieces/crossroad_monsters_controller.h"
#include "game/world/set_pieces/ufo.h"

namespace {

// Shares of the average stay.
constexpr float kShortestStay = 0.7f;
constexpr float kLongestStay = 1.3f;
constexpr float kEarliestUfoSeconds = 1.f;
constexpr float kLatestUfoSeconds = 4.f;
constexpr float kNearestMonster = 0.4f * HighwayController::HIGHWAY_LENGTH;
constexpr float kNearestSeatZone = 0.75f * HighwayController::HIGHWAY_LENGTH;
constexpr int kAnyMonster = -1;
constexpr std::size_t kFewestRaidPoints = 3;

}  // namespace

// The public reference is declared before _setup, so it is copied out of the parameter before the
// move empties it.
HighwayController::HighwayController(Setup setup)
    : highwayPlayerStartPositionTransform(setup.highwayPlayerStartPositionTransform), _setup(std::move(setup)) {}

void HighwayController::Awake() {
  instance = this;
  _highwayParts = {_setup.firstHighwayLooper, _setup.secondHighwayLooper, _setup.thirdHighwayLooper};
  for (const Ref<Looper> segment : _highwayParts) {
    segment->InitLooper();
    segment->OnLooperExit.Add({this, &HighwayController::MoveRearSegmentAhead});
  }
  ResetHighwayDefaultSettings();
}

// Undoes what the way out leaves behind: LayForExit switches the segments off, and
// OnPlayerReachedLeavingPosition the exit triggers.
void HighwayController::ResetHighwayDefaultSettings() {
  LayIdle();
  for (const Ref<Looper> segment : _highwayParts) segment->active = true;
  _setup.highwayExitTrigger0->SetActive(true);
  _setup.highwayExitTrigger1->SetActive(true);
}

void HighwayController::DelayedLeavingOfHighway() {
  // An average of 20 seconds gives a stay of 14 to 26.
  const float stay = Random::Range(kShortestStay, kLongestStay) * _setup.averageHighwayStayTime;
  Tweens::DelayedCall(stay, {this, &HighwayController::EndStay});
  // The draw settles only which set piece is tried first. The other gets its chance when the first
  // is refused, so one call does not start both.
  if (Random::Range(0, 2) == 1) {
    if (!TryLaunchMonster()) TryLaunchUfo(stay);
  } else if (!TryLaunchUfo(stay)) {
    TryLaunchMonster();
  }
}

// True means that the launch is scheduled; funElementIsActive is raised only when the delay has
// run out.
bool HighwayController::TryLaunchUfo(float staySeconds) {
  const float delay = Random::Range(kEarliestUfoSeconds, kLatestUfoSeconds);
  if (_setup.ufoReference->appearedTime > delay + staySeconds || Random::Value() > _setup.ufoAppearChance) return false;
  const auto launch = [this] {
    funElementIsActive = true;
    _setup.ufoReference->Appear();
  };
  Tweens::DelayedCall(delay, {this, launch});
  return true;
}

bool HighwayController::TryLaunchMonster() {
  if (Random::Value() > _setup.monsterAppearChance) return false;
  LaunchCrossroadMonster(kAnyMonster);
  // The launch gives up when no spot is far enough ahead, so the flag is the answer and not the
  // draw.
  return funElementIsActive;
}

void HighwayController::LaunchCrossroadMonster(int monsterId) {
  std::vector<Ref<Transform>> spots = _setup.crossroadMonsterPositions;
  // The limit is 0.4 * 322.3, about 129: a spot 100 ahead is dropped and one 130 ahead stays. A
  // spot behind the car gives a negative difference and is dropped too.
  std::erase_if(spots, [this](Ref<Transform> spot) { return spot->Position().z - CarZ() < kNearestMonster; });
  const Ref<Transform> spot = Extensions::RandomOne(spots);
  if (!spot) return;
  CrossroadMonstersController& monsters = *_setup.crossroadMonster;
  monsters.gameObject.SetActive(true);
  monsters.Init(spot->Position(), monsterId);
  monsters.transform.SetParent(spot->Parent()->Parent());
  funElementIsActive = true;
}

void HighwayController::EndStay() {
  if (funElementIsActive) {
    runLeaveHighway = true;
  } else {
    LeaveHighway();
  }
}

void HighwayController::EndSetPiece() {
  funElementIsActive = false;
  Game::AudioHandler::PlayHappyEmotion();
  if (runLeaveHighway) LeaveHighway();
}

void HighwayController::LeaveHighway() {
  LayForExit();
  if (_setup.ufoReference->gameObject.ActiveSelf()) _setup.ufoReference->Disappear();
  _setup.crossroadMonster->gameObject.SetActive(false);
}

Ref<Transform> HighwayController::ArmSeatZone(bool seatPassenger) {
  const auto distance = [this](Ref<PassengerSeatZone> zone) { return std::abs(zone->transform.Position().z - CarZ()); };
  std::vector<Ref<PassengerSeatZone>> distant = _setup.passengerSeatZones;
  std::erase_if(distant, [&](Ref<PassengerSeatZone> zone) { return distance(zone) < kNearestSeatZone; });
  // When no zone is at least about 242 away, ahead or behind, the farthest serves. The list must
  // hold at least one zone, since max needs an element.
  const Ref<PassengerSeatZone> zone =
      distant.empty() ? std::ranges::max(_setup.passengerSeatZones, {}, distance) : Extensions::RandomOne(distant);
  zone->WaitForPlayer(seatPassenger);
  return zone->transform;
}

Ref<Transform> HighwayController::GetClosestPoliceRaidPoint(Vec3 currentCarPosition) const {
  const auto zOf = [](Ref<Transform> point) { return point->Position().z; };
  std::vector<Ref<Transform>> ahead = _setup.policeRaidPoints;
  std::erase_if(ahead, [&](Ref<Transform> point) { return zOf(point) <= currentCarPosition.z; });
  if (ahead.size() < kFewestRaidPoints) {
    Log::Error("There is no avaliable raid points");
    return {};
  }
  std::ranges::sort(ahead, {}, zOf);
  // For a car at 100 and points at 50, 120, 300 and 400, three are ahead and 300 is the answer.
  return ahead[1];
}
