/*
 * Plays single stretches of a mission in the running city and checks what the player would see,
 * hear or be paid. Most cases begin with Start, which loads the scene afresh for one mission type,
 * then push the controllers into a chosen state and let game time pass through child. The outcome
 * is read back from the singletons of the scene that is loaded at that moment. Many cases loop
 * over a table of inputs, so whatever one pass changes has to be reset, or the scene loaded again,
 * before the next pass.
 */
#include "content/models/cars/cars.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/engagement/ads/ads_manager.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/driving/roads/navigation_controller.h"
#include "game/driving/roads/road_trigger.h"
#include "game/driving/sound/audio_controller.h"
#include "game/driving/utility/core_extensions.h"
#include "game/missions/dispatcher/phrases.h"
#include "game/missions/flow/cutscene_cars.h"
#include "game/missions/flow/mission_complete_panel.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "game/missions/taxi/passenger_seat_zone.h"
#include "game/missions/taxi/taxi_character.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"
#include "game/shell/coins/coins_manager.h"
#include "game/shell/garage/car_model.h"
#include "game/shell/garage/car_save_controller.h"
#include "game/shell/hud/ui_manager.h"
#include "game/shell/progress/game_settings.h"
#include "game/shell/scenes/mission_announcer.h"
#include "game/shell/tutorial/tutorial_controller.h"
#include "game/world/people/city_character.h"
#include "platform/device.h"
#include "tests/playing/city_fixture.h"
#include "tests/playing/city_tiles.h"

namespace {

using State = MissionsController::State;

class MissionFlow : public CityTest {
 protected:
  /// In a newly loaded scene, like every mission.
  void StartRide() { Start(MissionType::Taxi); }
  // The type is buffered before the load so that the new scene finds it when it starts up. The two
  // frames afterwards give its components time to start before a test reaches for them.
  void Start(MissionType type) {
    BufferMissionType(type);
    SceneManager::Load("Game");
    child.WaitFrames(2);
  }

  // Looked up on every call, because Start loads a new scene: a reference kept from before it
  // would still name the controller of the previous one.
  static MissionsController& Missions() { return *MissionsController::instance; }
  static bool IsPassengerThere() { return Missions().currentTaxiCharacter->gameObject.ActiveSelf(); }

  // Measures the straight line between the two tiles, not the way along the streets.
  static float LengthOfRideTo(RoadCoordinates cell) {
    return Distance(RoadAt(Missions().currentStartPoint).transform.Position(), RoadAt(cell).transform.Position());
  }
};

TEST_F(MissionFlow, CountdownFailsTheRideAfterAMinuteButNotWhenThePassengerIsReachedInItsLastSecond) {
  for (const bool isReached : {false, true}) {
    StartRide();
    // About 0.3 s of the minute are left at this point. The 1.5 s waited below then cross its end
    // in both passes, so reaching the passenger is the sole difference between them.
    child.Wait(59.7f);
    ASSERT_TRUE(IsPassengerThere());
    if (isReached) Missions().OnDestinationReached();
    child.Wait(1.5f);
    EXPECT_EQ(IsPassengerThere(), isReached);
  }
}

TEST_F(MissionFlow, DropOffIsFarAwayAndInTheDistrictThatIsNamed) {
  StartRide();
  for (const Ref<Road> pickUp : NavigationController::instance->roadsAllowedToStop) {
    // Each permitted stop takes its turn as the pick-up within one loaded scene. The state is put
    // back to the drive toward the passenger, so that OnDestinationReached chooses a drop-off
    // again instead of acting on the state that the previous pass left behind.
    Missions().currentStartPoint = pickUp->coordinates;
    Missions().state = State::TaxiMovingToStartCity;
    Missions().OnDestinationReached();
    EXPECT_GE(LengthOfRideTo(Missions().currentFinishPoint), 200.f);
    EXPECT_TRUE(HasAny(RoadAt(Missions().currentFinishPoint).roadDistricts, Missions().currentDestinationDistrict));
  }
}

TEST_F(MissionFlow, DropOffInACityTooSmallForTheRuleIsTheFarthestStop) {
  StartRide();
  // Shrinking the parent of the tile to a tenth pulls the streets beneath it together: stops that
  // were 500 apart are now 50 apart, far below the 200 that the rule asks for.
  RoadAt({3, 1}).transform.Parent()->SetLocalScale(0.1f);
  Missions().OnDestinationReached();
  for (const Ref<Road> stop : NavigationController::instance->roadsAllowedToStop) {
    // The stop that was chosen is itself among those compared, and others may lie equally far
    // away, hence "at least as far" and not "farther".
    EXPECT_GE(LengthOfRideTo(Missions().currentFinishPoint), LengthOfRideTo(stop->coordinates));
  }
}

TEST_F(MissionFlow, NextOfferWaitsForTheDispatcherToFallSilent) {
  const auto isOffered = [] { return Player::CanTap("TaxiPanel"); };
  StartRide();
  // A precondition: if nobody spoke here, the missing offer below would prove nothing about
  // waiting for silence.
  ASSERT_TRUE(IsAnyoneSpeaking()) << "the briefing";
  Missions().FinishMission();
  child.WaitFrames(2);
  EXPECT_FALSE(isOffered());
  // The offer gets its own second after the speech has ended, so a long briefing doesn't eat into
  // the time allowed for the panel.
  ASSERT_TRUE(child.WaitAtMost(10.f, std::not_fn(IsAnyoneSpeaking)));
  EXPECT_TRUE(child.WaitAtMost(1.f, isOffered));
}

TEST_F(MissionFlow, MusicIsLoweredUnderTheStartBriefingAndComesBackAfterIt) {
  const auto music = [] { return Lumo::AudioController::GetGroupVolume(Lumo::StreamGroup::MUSIC); };
  for (const MissionType type : {MissionType::Taxi, MissionType::FireFight}) {
    Start(type);
    child.Wait(1.f);
    ASSERT_TRUE(IsAnyoneSpeaking());
    EXPECT_FLOAT_EQ(music(), 0.7f) << Lumo::Utils::NameOf(type);
    // Compared exactly, so a volume still on its way up, such as 0.9, doesn't end the wait. Speech
    // is checked after that, which shows that the music came back to full once the speaker was
    // silent.
    ASSERT_TRUE(child.WaitAtMost(20.f, [&] { return music() == 1.f; })) << Lumo::Utils::NameOf(type);
    EXPECT_FALSE(IsAnyoneSpeaking()) << "the briefing is over";
  }
}

TEST_F(MissionFlow, TurnsPayInAnyMissionAndCostOnlyInATaxi) {
  struct Case {
    MissionType mission;
    int forRightTurn;
    int forWrongTurn;
  };
  CoinsManager& coins = *CoinsManager::instance;
  // Takes a pointer to the method so that right and wrong turns share one measurement. The purse
  // is set to 10 first, which leaves room for a loss: a fine of one gives 9 - 10 = -1, where an
  // empty purse might hide it. The two seconds let the change arrive before it is read.
  const auto gainFrom = [&](void (MissionsController::*turn)()) {
    coins.SetCoins(10);
    (Missions().*turn)();
    child.Wait(2.f);
    return coins.Coins() - 10;
  };
  using enum MissionType;
  for (const Case& each : {Case{None, 0, 0}, {Taxi, 1, -1}, {Police, 1, 0}, {FireFight, 1, 0}}) {
    // Sets the mission on the running controller without loading a scene, so the four cases differ
    // in this field alone.
    Missions().mission = each.mission;
    EXPECT_EQ(gainFrom(&MissionsController::OnMadeRightTurn), each.forRightTurn);
    EXPECT_EQ(gainFrom(&MissionsController::OnMadeWrongTurn), each.forWrongTurn);
  }
}

TEST_F(MissionFlow, GateOpensAndClosesByItselfHoweverOftenItIsTold) {
  // Describes one gate by its row: 1 for the entrance, 36 for the exit. The tiles in columns 1 and
  // 2 allow west and east or nothing at all, while the street tile in column 3 must allow west
  // exactly when it has no barrier there. Checking both sides catches a gate that opens on one of
  // them only.
  const auto expectGate = [](int row, bool isOpen) {
    for (const int column : {1, 2}) {
      EXPECT_EQ(RoadAt({column, row}).allowedDirections, isOpen ? Direction::W | Direction::E : Direction::None);
    }
    EXPECT_EQ(RoadAt({3, row}).IsDirectionAllowed(Direction::W), isOpen);
    EXPECT_NE(RoadAt({3, row}).HasBarrier(Direction::W), isOpen);
  };
  // Both orders are repeated on purpose. After open, open, close the gate must be shut, which a
  // toggle or a count of openings would get wrong.
  for (const bool open : {false, true, true, false, false}) {
    open ? Missions().OpenHighwayEnter(false) : Missions().CloseHighwayEnter(false);
    expectGate(1, open);
    // The exit has to stay shut while the entrance moves, and the last lines check the reverse.
    expectGate(36, false);
  }
  Missions().OpenHighwayExit(false);
  expectGate(1, false);
  expectGate(36, true);
}

TEST_F(MissionFlow, TimeOutClosesTheEntranceButNeverOnACarThatIsOnItsWayThrough) {
  struct Case {
    RoadCoordinates tile;
    Direction heading;
    bool staysOpen;
  };
  // What counts is both the place and the heading. On tile {3, 1} a car facing west is about to
  // pass and keeps the gate open, while one facing south is leaving it; from {4, 1} even a car
  // facing west is still too far off.
  for (const Case& each : {Case{{4, 1}, Direction::W, false},
                           {{3, 1}, Direction::S, false},
                           {{3, 1}, Direction::W, true},
                           {{2, 1}, Direction::W, true}}) {
    StartRide();
    Missions().state = State::TaxiMovingToStartHighway;
    Missions().EnterHighway(false);
    PlaceCar(each.tile, each.heading);
    // The passenger's disappearance marks the moment when the countdown ran out. The car is placed
    // well before that, so its position is already in force when the gate decides.
    ASSERT_TRUE(child.WaitAtMost(61.f, [] { return !IsPassengerThere(); }));
    child.Wait(1.f);
    // Tile {2, 1} lies behind the barrier, so whether it can be driven on tells whether the
    // entrance is still open.
    EXPECT_EQ(RoadAt({2, 1}).isPathable(), each.staysOpen) << each.tile.ToString();
  }
}

TEST_F(MissionFlow, PassengerMovesToTheRightHandSideOfACarThatTurns) {
  struct Case {
    RoadCoordinates tile;
    Vec3 carOffset;
    Vec3 expected;
  };
  StartRide();
  CarController& car = *CarController::instance;
  TaxiCharacter& passenger = *Missions().currentTaxiCharacter;
  const RoadCoordinates eastWest = CityTiles::Straight(Direction::E, 0);
  const RoadCoordinates northSouth = CityTiles::Straight(Direction::N, 0);
  // The expected place is 4 to the right of the returning car and 2 further along its way. A car
  // standing 30 to the west comes back eastward, so its right is south and the offset is {2, 0.35,
  // -4}; coming from the east, both signs flip.
  for (const Case& each : {Case{eastWest, {-30, 0, 0}, {2, 0.35f, -4}},
                           {eastWest, {30, 0, 0}, {-2, 0.35f, 4}},
                           {northSouth, {0, 0, -30}, {4, 0.35f, 2}},
                           {northSouth, {0, 0, 30}, {-4, 0.35f, -2}}}) {
    const Vec3 middle = RoadAt(each.tile).transform.Position();
    // The passenger is first placed for a car on the opposite side. Without that it might already
    // stand where it is expected, and the turn would have nothing to move.
    car.transform.SetPosition(middle - each.carOffset);
    passenger.InitializeCharacterOnCity(NavigationController::GetCharacterPosition(each.tile), car);
    car.transform.SetPosition(middle + each.carOffset);
    car.OnTurnStart(car.transform, true);
    EXPECT_LT(Distance(passenger.transform.Position() - middle, each.expected), 0.001f);
  }
}

TEST_F(MissionFlow, EveryWayOfGettingInEndsWithThePassengerOutOfSightAndTheWheelGivenBack) {
  const std::vector<std::function<void()>> ways{
      [] { TaxiCutsceneController::instance->StartCutscene(true); },
      [] { TaxiCutsceneController::instance->DevStartCutscene(true, TaxiCharacter::CharacterType::Normal); },
      [] { Missions().currentTaxiCharacter->GetInsideCar(); }};
  for (const auto& getIn : ways) {
    StartRide();
    child.Wait(2.f);
    // Steering is switched off by hand so that its return can be seen. GetInsideCar called
    // directly has no cutscene started before it here, and with steering still on the wait below
    // would end at once.
    TouchController::SetActive(false);
    getIn();
    ASSERT_TRUE(child.WaitAtMost(10.f, TouchController::Active));
    // A passenger who is out of sight is parked near the world's origin, so the length of its
    // position is compared with 1.
    EXPECT_LT(Length(Missions().currentTaxiCharacter->transform.Position()), 1.f);
    EXPECT_EQ(CameraController::instance->GetCameraMode(), CameraMode::City);
    // Searches without Include::Inactive, so that people who are still hidden don't count.
    EXPECT_TRUE(FindComponent<CityCharacter>());
  }
}

TEST_F(MissionFlow, EveryKindOfPassengerStepsOutWalksAwayAndReturnsToThePool) {
  using enum TaxiCharacter::CharacterType;
  for (const auto kind : {Normal, Hurrying, Traveler}) {
    StartRide();
    child.Wait(2.f);
    TaxiCharacter& passenger = *Missions().currentTaxiCharacter;
    // The kind is overwritten on the passenger the scene has already brought out, before the
    // cutscene starts, so each kind goes through the same steps.
    passenger.type = kind;
    TaxiCutsceneController::instance->StartCutscene(false);
    ASSERT_TRUE(child.WaitAtMost(7.f, [] { return Time::Scale() == 0.f; })) << "the panel stops the game";
    const Transform& car = CarController::instance->transform;
    // Converted into the car's own space, so the numbers hold whichever way the car faces: 1.5 to
    // its right and 3 behind its origin.
    const Vec3 fromCar = car.InverseTransformPoint(passenger.transform.Position());
    EXPECT_NEAR(fromCar.x, 1.5f, 0.01f);
    EXPECT_NEAR(fromCar.z, 1.f - 4.f, 0.1f);

    // The panel has stopped game time, and the walk away can't go on until the scale is set back.
    Time::SetScale(1.f);
    ASSERT_TRUE(child.WaitAtMost(17.f, [] { return !IsPassengerThere(); }));
    // The passenger is one of the two children, so an extra one made for the ride and left in the
    // pool would raise the count to three.
    EXPECT_EQ(passenger.transform.Parent()->ChildCount(), 2);
  }
}

TEST_F(MissionFlow, ThePassengerIsNeverSeenWithinTheBodyworkButOnlyOutsideTheDoor) {
  StartRide();
  child.Wait(1.f);
  // The passenger waits for the car as it comes, and the car parks beside it, as it does by itself.
  CarController& car = Car();
  const Vec3 parking = Game::CoreExtensions::SetY(
      NavigationController::GetParkingPosition(*car.currentRoad, car.movingDirection), 0.27f);
  car.transform.SetPosition(parking - car.transform.Forward() * 12.f);
  Missions().PlaceMissioncharacterAtCity(car.currentRoad->coordinates);
  car.transform.SetPosition(parking);
  TaxiCharacter& passenger = *Missions().currentTaxiCharacter;
  const SkeletonAnimation& figure = *passenger.transform.Child(0).gameObject.Get<SkeletonAnimation>();
  // Half the width of the narrowest body that a taxi has.
  constexpr float kBodySide = 0.9f;
  for (const bool takeAPassanger : {true, false}) {
    const std::string_view scene = takeAPassanger ? "get-in" : "get-out";
    TouchController::SetActive(false);
    TaxiCutsceneController::instance->StartCutscene(takeAPassanger);
    int seenInside = 0;
    int hiddenInside = 0;
    int seenAtTheDoor = 0;
    // The condition returns false in every case, so WaitAtMost serves as a sampler that runs for
    // its full time, and its result is ignored. Offsets are projected onto the car's own axes. A
    // figure 0.5 to the side and fully transparent counts as hidden inside, and one 1.5 to the
    // side and visible counts as at the door.
    child.WaitAtMost(takeAPassanger ? 6.f : 2.f, [&] {
      if (!passenger.gameObject.ActiveInHierarchy()) return false;
      const Vec3 offset = passenger.transform.Position() - car.transform.Position();
      const float side = std::abs(Dot(offset, car.transform.Right()));
      const bool isAlong = std::abs(Dot(offset, car.transform.Forward())) < 2.f;
      // Even a faint figure counts as seen, so a fade must have ended before the passenger reaches
      // the bodywork.
      const bool isSeen = figure.skeleton.color.a > 0.f;
      if (isAlong && side < kBodySide) ++(isSeen ? seenInside : hiddenInside);
      if (isAlong && side > kBodySide && side < 2.f && isSeen) ++seenAtTheDoor;
      return false;
    });
    EXPECT_EQ(seenInside, 0) << scene;
    // Shows that the passenger did pass through the body. Otherwise the zero above would also hold
    // for one who never came near the car.
    EXPECT_GT(hiddenInside, 0) << scene;
    // More than 30 samples are asked for, so a figure that flashes up for a few frames doesn't
    // pass.
    EXPECT_GT(seenAtTheDoor, 30) << scene;
  }
}

TEST_F(MissionFlow, TheDialShowsTheMissionsCarFromTheStartAndNoOtherCarStandsInForIt) {
  using enum CarController::CarType;
  const std::array<std::pair<MissionType, CarController::CarType>, 3> kCases{
      {{MissionType::Taxi, Taxi}, {MissionType::Police, Police}, {MissionType::FireFight, FireFight}}};
  for (const auto& [mission, car] : kCases) {
    SCOPED_TRACE(static_cast<int>(mission));
    Start(mission);
    if (car == Police) {
      // A police car takes its model only once its start scene is over, and drops it onto what stands in for it.
      EXPECT_TRUE(Car().CarModel()->GetAllInChildren<Renderer>().empty());
      FindComponent<PoliceCutsceneController>()->SkipCutscene();
      child.WaitFrames(2);
    }
    const GameObject& dial = *Player::Find("Speedometer");
    // Pairs each image with its sprite, in order. Comparing two such lists therefore notices a
    // changed sprite as well as an image that was added, removed or replaced.
    const auto look = [&dial] {
      std::vector<std::pair<const Image*, Sprite>> shown;
      for (const Ref<Image> part : dial.GetAllInChildren<Image>()) shown.emplace_back(part.Get(), part->GetSprite());
      return shown;
    };
    const auto atStart = look();
    EXPECT_EQ(atStart.size(), 3u) << "a face, a needle and a cap";
    UIManager::instance->UpdateSpeedometer(car);
    EXPECT_EQ(look(), atStart) << "as the car will tell it once it has its model";
  }
}

TEST_F(MissionFlow, DisablingSeatZonesDisarmsEveryOne) {
  std::vector<Ref<Collider>> triggers;
  for (int index = 0; index < 3; ++index) {
    GameObject& zone = GameObject::Create("Zone");
    triggers.push_back(zone.Add<BoxCollider>());
    // Each zone is armed first, so that a trigger found disabled afterwards must have been
    // switched off by the one static call.
    zone.Add<PassengerSeatZone>(triggers.back()).WaitForPlayer(true);
  }
  PassengerSeatZone::DisableAllZones();
  for (const Ref<Collider> trigger : triggers) EXPECT_FALSE(trigger->Enabled());
}

TEST_F(MissionFlow, CompletePanelStopsTheGameAndReportsItsRewardOnce) {
  struct Case {
    MissionType mission;
    Platform::Reachability network;
    int reward;
  };
  using enum Platform::Reachability;
  MissionCompletePanel& panel = *FindComponent<MissionCompletePanel>(Include::Inactive);
  child.WaitUntil("the adverts can be asked", Lumo::AdsManager::Current);
  std::vector<int> reported;
  // Registered once, outside the loop, and writing to a list that is cleared in each pass.
  // Registering it inside would report the second case twice.
  panel.PanelHidden.Add([&reported](int reward) { reported.push_back(reward); });
  for (const Case& each : {Case{MissionType::Police, CarrierData, 100},
                           {MissionType::Police, NotReachable, 0},
                           {MissionType::Tutorial, LocalNetwork, 0}}) {
    // Captured by copy because the function stays with the device after this pass has ended. It is
    // set before ShowPanel, so the panel meets this network from the start.
    Platform::Device().reachability = [each] { return each.network; };
    reported.clear();
    panel.ShowPanel(each.mission);
    child.Wait(1.f);
    EXPECT_EQ(Time::Scale(), 0.f);
    EXPECT_EQ(panel.transform.Find("Panel")->LocalScale(), kOne);
    EXPECT_EQ(panel.transform.Find("Panel/Reward")->gameObject.ActiveSelf(), each.reward > 0);

    // The second tap comes at once, while the panel may still be closing. If it were counted, the
    // list would read 100, 100 and fail the match against a single element.
    for (int tap = 0; tap < 2; ++tap) panel.gameObject.GetInChildren<Button>()->OnClick();
    child.Wait(3.f);
    EXPECT_THAT(reported, testing::ElementsAre(each.reward));
    EXPECT_FALSE(panel.gameObject.ActiveSelf());
  }
}

TEST_F(MissionFlow, CutsceneShowsTheChosenCarOnlyInItsOwnMission) {
  for (const MissionType buffered : {MissionType::Taxi, MissionType::Police}) {
    BufferMissionType(buffered);
    std::vector<Ref<CutsceneAppropriateCar>> cars;
    // The order matters: the car expected to appear is the last in the list, and the check below
    // finds it with cars.back(). The other police car shows that matching the type isn't enough.
    for (const CarName name : {CarName::Taxi1, CarName::PoliceCar2, CarName::PoliceCar1}) {
      cars.push_back(GameObject::Create("Car").Add<CutsceneAppropriateCar>(name));
      // Hidden beforehand, so a car that is active at the end was shown by the activator.
      cars.back()->gameObject.SetActive(false);
    }
    GameObject::Create("Activator")
        .Add<CutsceneAppropriateCarActivator>(CutsceneAppropriateCarActivator::Setup{
            FindComponent<ShopGarage::CarSaveController>(), MissionType::Police, cars});
    child.WaitFrames(1);
    for (const Ref<CutsceneAppropriateCar> car : cars) {
      EXPECT_EQ(car->gameObject.ActiveSelf(), buffered == MissionType::Police && car == cars.back());
    }
  }
}

TEST_F(MissionFlow, TheTaxiThatMarksWhereToStopIsTheOneChosenInTheGarage) {
  const Ref<ShopGarage::CarSaveController> garage = FindComponent<ShopGarage::CarSaveController>();
  for (const Ref<ShopGarage::CarModel> model : garage->CarModels) {
    if (model->ItemName == "Taxi3") garage->Use(*model);
  }
  const auto shown = [] {
    std::vector<std::string> names;
    // Inactive objects are searched too and then judged by their own flag, so a chosen car still
    // counts while something above it is hidden.
    for (const Ref<CutsceneAppropriateCar> car : FindComponents<CutsceneAppropriateCar>(Include::Inactive)) {
      if (car->gameObject.ActiveSelf()) names.push_back(car->CarName());
    }
    return names;
  };
  // The choice in the garage is made before the load, since the new scene picks its car while
  // starting up.
  Start(MissionType::Taxi);
  EXPECT_THAT(shown(), testing::ElementsAre("Taxi3"));
  Start(MissionType::FireFight);
  EXPECT_THAT(shown(), testing::IsEmpty());
}

// Also after the tutorial has been reset, so that it and the mission confirmed before would otherwise run together.
TEST_F(MissionFlow, UntilTheLessonIsDoneTheSceneAnnouncesItAndNoMissionStarts) {
  GameSettings::SetTutorialComplete(false);
  std::vector<MissionType> announced;
  // Every Start brings a new SceneLoader, so the inner listener has to be attached again after
  // each load. This relies on the scene event coming before Loaded; otherwise the list would stay
  // empty and the match below would fail.
  SceneManager::OnSceneLoaded.Add([&announced](const std::string&) {
    FindComponent<Drivo::SceneLoader>()->Loaded.Add([&announced](MissionType type) { announced.push_back(type); });
  });
  for (const MissionType confirmed : {MissionType::None, MissionType::Taxi, MissionType::FireFight}) {
    Start(confirmed);
    const std::string name = Lumo::Utils::NameOf(confirmed);
    EXPECT_THAT(announced, testing::ElementsAre(MissionType::Tutorial)) << name;
    EXPECT_EQ(MissionsController::CurrentMission(), MissionType::None) << name;
    EXPECT_EQ(TutorialController::instance->CurrentState(), TutorialState::WaitForTouch) << name;
    EXPECT_EQ(Car().CurrentCarType(), CarController::CarType::Taxi) << name;
    announced.clear();
  }
}

TEST_F(MissionFlow, CutsceneCarsAreTheGaragesOwnAndNoneSpillsIntoTheNextType) {
  for (const Content::Cars::GarageCar& car : Content::Cars::Garage()) {
    const std::optional<CarName> name = CarNameOf(car.design.name);
    ASSERT_TRUE(name) << car.design.name;
    EXPECT_EQ(GameObject::Create("Car").Add<CutsceneAppropriateCar>(*name).CarName(), car.design.name);
  }
  // These lie just outside the valid names: one past the last number of each type, number zero,
  // and no number at all. Each must give no value, instead of landing on a neighbouring car.
  for (const char* unknown : {"Taxi8", "PoliceCar7", "FireTruck6", "FireTruck0", "Taxi"}) {
    EXPECT_FALSE(CarNameOf(unknown)) << unknown;
  }
}

}  // namespace
