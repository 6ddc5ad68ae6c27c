/*
 * Plays the taxi scenes in which a passenger gets in and out beside the highway. The fixture sets
 * up the ride by hand, and the test then runs both scenes in turn: each must stop the traffic and
 * bring the camera close, and give both back at its end.
 */
#include "engine/render/camera.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/input/touch_controller.h"
#include "game/missions/flow/missions_controller.h"
#include "game/missions/taxi/taxi_character.h"
#include "game/missions/taxi/taxi_cutscene_controller.h"
#include "tests/playing/city_tiles.h"
#include "tests/playing/highway/highway_fixture.h"

namespace {

/// A ride whose passenger waits beside the highway.
class PassengerScenes : public HighwayTest {
 protected:
  PassengerScenes() {
    MissionsController& missions = *MissionsController::instance;
    missions.mission = MissionType::Taxi;
    missions.state = MissionsController::State::TaxiMovingToStartHighway;
    // Comes before the move to the highway, which works on the mission's current character.
    missions.PlaceMissioncharacterAtCity(CityTiles::Straight(Direction::E, 0));
    missions.currentTaxiCharacter->InitializeCharacterOnHighway(*Highway().PlacePassenger(), Car());
  }

  static void ExpectCamera(CameraMode mode, float nearClipPlane, std::string_view when) {
    EXPECT_EQ(CameraController::instance->GetCameraMode(), mode) << when;
    EXPECT_EQ(CameraController::instance->cameraRef->nearClipPlane, nearClipPlane) << when;
  }
};

TEST_F(PassengerScenes, StopTheTrafficAndComeCloseAndThenGiveTheCarItsLaneBack) {
  struct Case {
    bool takeAPassanger;
    std::function<bool()> isOver;
  };
  const auto isCelebrated = [] { return Time::Scale() == 0.f; };
  // Getting in is over when the touch controls are back, getting out when the celebration stops
  // time. The latter comes last, as it leaves the time scale at 0.
  for (const Case& each : {Case{true, TouchController::Active}, Case{false, isCelebrated}}) {
    const std::string_view scene = each.takeAPassanger ? "get-in" : "get-out";
    Traffic().SetTraficEnableState(true, true);
    // Were the controls still on, the wait for them would end at once.
    TouchController::SetActive(false);
    const float x = CarPosition().x;
    TaxiCutsceneController::instance->StartCutscene(each.takeAPassanger);
    EXPECT_FALSE(HighwayTraficControler::active()) << scene;
    child.Wait(1.f);
    ExpectCamera(CameraMode::FollowModel, 5.f, scene);

    ASSERT_TRUE(child.WaitAtMost(10.f, each.isOver)) << scene;
    ExpectCamera(CameraMode::Highway, 15.f, scene);
    EXPECT_TRUE(HighwayTraficControler::active()) << scene;
    EXPECT_NEAR(CarPosition().x, x - 2.7f, 0.01f) << scene;
  }
}

}  // namespace
