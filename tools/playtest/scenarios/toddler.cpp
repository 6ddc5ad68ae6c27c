#include "content/highway/layout.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"
#include "framework/core/events/pause_manager.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/shell/scenes/scene_loader.h"
#include "game/world/set_pieces/crossroad_monster.h"
#include "tools/playtest/scenario.h"
#include "tools/playtest/skills/highway.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/playing_on.h"
#include "tools/playtest/skills/police.h"

namespace {

constexpr float kPlaySeconds = 600.f;
/// And a frame, since a request and the set-up may share one.
constexpr float kAdvertsSetUpSeconds = 5.f + Time::kFrameSeconds;
constexpr int kFingers = 4;
constexpr std::array kMissionTypes{MissionType::Taxi, MissionType::Police, MissionType::FireFight};
constexpr std::array<Platform::PixelSize, 6> kScreens{
    {{1280, 720}, {1024, 768}, {2400, 1080}, {640, 360}, {800, 800}, {720, 1280}}};

bool IsInGame() { return SceneManager::Active().Name() == "Game"; }

/// Hands that go everywhere, without a plan.
class Toddler {
 public:
  Toddler(Player& child, RandomStream& whim) : _child(child), _whim(whim) {}

  /// It ends with all fingers lifted.
  void Romp(float seconds) {
    // A toddler who always found the way out would never get far into a mission.
    _mayLeaveMission = Chance(0.2f);
    const float buttonShare = _whim.Range(-0.2f, 0.7f);
    const int longestRestFrames = Chance(0.5f) ? 6 : 40;
    for (const float end = Time::RealNow() + seconds; Time::RealNow() < end;) {
      if (Chance(0.06f)) {
        MeddleWithDevice();
      } else if (Chance(buttonShare * 0.2f)) {
        Slap();
      } else {
        Touch(Chance(buttonShare) ? OnAControl() : Anywhere());
      }
      _child.WaitFrames(_whim.Range(0, longestRestFrames));
    }
    for (int finger = 0; finger < kFingers; ++finger) Lift(finger);
    _child.WaitFrames(1);
  }

 private:
  bool Chance(float share) { return _whim.Value() < share; }

  Vec2 Anywhere() {
    const float x = _whim.Value();
    return Player::At(x, _whim.Value());
  }

  Vec2 OnAControl() {
    std::vector<Vec2> places;
    for (const Ref<Selectable> control : FindComponents<Selectable>()) {
      if (Player::IsSeen(control->gameObject)) places.push_back(*Player::PlaceOf(control->gameObject));
    }
    return places.empty() ? Anywhere() : places[_whim.Range(0, static_cast<int>(places.size()))];
  }

  /// To agree to quitting would rightly end the run.
  bool IsOutOfBounds(Vec2 point) const {
    const Ref<GameObject> target = EventSystem::ClickTargetAt(point);
    if (!target) return false;
    return target->Name() == "Accept" ||
           (!_mayLeaveMission && (target->Name() == "Menu" || target->Name() == "Reload"));
  }

  /// Presses the finger there, or moves it there when it is down.
  void Put(Vec2 point, int finger) {
    if (!_child.IsPressing(finger)) _pressFrames[finger] = Time::FrameCount();
    _child.Move(point, finger);
    _places[finger] = point;
  }

  /// A release clicks what the finger came down on, if it is still under it. The screen may have changed under the
  /// finger since it was looked at, so the finger slides off anything out of bounds first.
  void Lift(int finger) {
    if (!_child.IsPressing(finger)) return;
    // What a press lands on is known once the frame has taken it in.
    if (_pressFrames[finger] == Time::FrameCount()) _child.WaitFrames(1);
    if (!_child.IsPressing(finger)) return;
    if (IsOutOfBounds(_places[finger])) {
      Vec2 away = Anywhere();
      for (int attempt = 0; attempt < 10 && IsOutOfBounds(away); ++attempt) away = Anywhere();
      // Off the edge of the screen, if need be.
      _child.Move(IsOutOfBounds(away) ? Player::At(-0.1f, -0.1f) : away, finger);
    }
    _child.Release(finger);
  }

  void Touch(Vec2 point) {
    const int finger = _whim.Range(0, kFingers);
    if (_child.IsPressing(finger)) return Chance(0.5f) ? Lift(finger) : Put(point, finger);
    if (IsOutOfBounds(point)) return;

    Put(point, finger);
    if (Chance(0.25f)) return;
    const Vec2 end = Chance(0.25f) ? Anywhere() : point;
    const int frames = _whim.Range(0, end == point ? 6 : 30);
    for (int frame = 1; frame <= frames; ++frame) {
      _child.WaitFrames(1);
      Put(glm::mix(point, end, static_cast<float>(frame) / static_cast<float>(frames)), finger);
    }
    Lift(finger);
  }

  /// The whole hand on the controls, and off again within a frame or two.
  void Slap() {
    for (int finger = 0; finger < kFingers; ++finger) {
      if (const Vec2 point = OnAControl(); !IsOutOfBounds(point)) Put(point, finger);
    }
    _child.WaitFrames(1);
    for (int finger = 0; finger < kFingers; ++finger) {
      Lift(finger);
      _child.WaitFrames(Chance(0.3f) ? 1 : 0);
    }
  }

  void MeddleWithDevice() {
    switch (_whim.Range(0, 4)) {
      case 0: return _child.Back();
      case 1: return _child.LeaveAndReturn();
      case 2: return _child.Resize(kScreens[_whim.Range(0, static_cast<int>(kScreens.size()))]);
      default:
        _child.LoseFocus();
        _child.WaitFrames(_whim.Range(0, 60));
        _child.RegainFocus();
    }
  }

  Player& _child;
  RandomStream& _whim;
  bool _mayLeaveMission = false;
  std::array<Vec2, kFingers> _places{};
  std::array<std::int64_t, kFingers> _pressFrames{};
};

/// From now on the scenario fails when something is wrong at every look for that long.
void NeverFor(Player& child, float seconds, std::string complaint, Player::Condition isWrong) {
  constexpr int kFramesBetweenLooks = 10;
  child.EveryFrame([=, &child, lastRight = Time::RealNow()]() mutable {
    if (Time::FrameCount() % kFramesBetweenLooks != 0) return true;
    if (!isWrong()) lastRight = Time::RealNow();
    if (Time::RealNow() - lastRight > seconds) child.Fail(complaint);
    return true;
  });
}

bool IsDark() {
  const Ref<Lumo::ServiceFade> fade = Lumo::ServiceFade::Instance();
  if (Lumo::SceneLoader::IsLoadingLevel() || (fade && fade->gameObject.ActiveSelf())) return true;
  return Player::Find("Curtain/Fader") && !Player::Find("PauseMenu");
}

bool IsTimeHeldForNothing() {
  if (Time::Scale() == 1.f && !Lumo::PauseManager::IsPaused()) return false;
  if (Player::Find("PauseMenu") || Player::Find("StartPanel") || IsCompletePanelOpen()) return false;
  const Ref<CrossroadMonstersController> monsters = CrossroadMonstersController::instance;
  const bool isSlowMotion = Time::Scale() > 0.f && monsters && monsters->gameObject.ActiveSelf();
  return !isSlowMotion;
}

/// A car may stand off the road, and be driven off it by the game: on the ramps, at a stop and at a burning house.
bool IsDrivingOffRoad() {
  if (!IsInGame() || !TouchController::Active() || TouchController::Mute() || Time::Scale() == 0.f) return false;
  const CarController& car = *CarController::instance;
  if (car.forwardMoveCoef == 0.f || car.state == CarController::State::Parking) return false;
  return IsCarOnHighway() ? std::abs(car.transform.Position().x) > Content::Highway::kHalfWidth : !IsCarOnStreet();
}

/// What the child is looking at.
std::string Situation() {
  if (!IsInGame()) return SceneManager::Active().Name();
  return fmt::format("{}{}{}{}{}", NameOf(MissionsController::CurrentState()), IsCarOnHighway() ? ", highway" : "",
                     PlayingCutScene() ? ", cut-scene" : "", IsResultOpen() ? ", result" : "",
                     TouchController::Active() && !TouchController::Mute() ? "" : ", no wheel");
}

void Prepare(Player::Setup& setup) {
  if (setup.seed % 4 != 0) SkipTutorial(setup);
  setup.tuning.waterBarrelsNeeded = 4;
}

/// The toddler and the ordinary player take turns, so that the toddler gets to every stage of every mission.
void TakeTurns(Player& child) {
  // The adverts' layer reports this by design when it is asked for an advert before it is set up, which it is in the
  // first 5 s of the game's time.
  child.AllowErrorWhile("Ads Manager bridge not created", [] { return Time::Now() <= kAdvertsSetUpSeconds; });
  NeverFor(child, 15.f, "the screen stays dark", IsDark);
  NeverFor(child, 5.f, "time stays paused or slowed", IsTimeHeldForNothing);
  NeverFor(child, 2.f, "the car is off the road", IsDrivingOffRoad);

  RandomStream whim(static_cast<std::uint64_t>(Random::Range(0, 1'000'000)));
  const auto anyMission = [&whim] { return kMissionTypes[whim.Range(0, static_cast<int>(kMissionTypes.size()))]; };
  Toddler toddler(child, whim);
  while (Time::RealNow() < kPlaySeconds) {
    fmt::print("The toddler takes over at {:.1f} s: {}\n", Time::RealNow(), Situation());
    toddler.Romp(whim.Range(1.f, 12.f));
    // Most can go wrong just as one thing gives way to the next.
    const bool stopsAtChange = whim.Value() < 0.7f;
    const std::string before = Situation();
    const MissionType wish = anyMission();
    PlayOnAtMost(child, whim.Range(5.f, 40.f), wish, [&] { return stopsAtChange && Situation() != before; });
  }
  child.Release();
  child.Resize(kScreens.front());
  WinMission(child, anyMission());
  fmt::print("The last mission is won at {:.0f} s\n", Time::RealNow());
}

const Scenario toddler("toddler", {{Prepare, TakeTurns}});

}  // namespace
