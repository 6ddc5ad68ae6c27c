#pragma once

#include "game/missions/police/criminals_autopilot.h"
#include "game/missions/police/police_cutscene_controller.h"
#include "tests/playing/city_fixture.h"
#include "tools/playtest/skills/missions.h"
#include "tools/playtest/skills/police.h"

/// A police mission, begun in the scene that is loaded.
class PoliceTest : public CityTest {
 protected:
  using Kind = MissionsController::PoliceMissionType;
  using State = MissionsController::State;

  static MissionsController& Missions() { return *MissionsController::instance; }
  static CriminalsAutopilot& Criminals() { return *CriminalsAutopilot::instance; }

  static void Begin(Kind kind) {
    Missions().policeMissionsQueue = {kind};
    Missions().OnStartMissionConfirmed(MissionType::Police);
  }

  /// Ends just after the ram, with the player's finger lifted.
  void BeginChase(Kind kind) {
    Begin(kind);
    SkipCutScene(child);
    PatrolUntilRammed(child);
  }

  /// Sends the criminals off from the middle of a tile.
  static void PlaceCriminals(RoadCoordinates cell, Direction heading) {
    Criminals().transform.SetPosition(RoadAt(cell).transform.Position()).SetEulerAngles(kUp * YawOf(heading));
    Criminals().EnableNavigation(RoadAt(cell), heading);
  }

  /// For so long, puts the criminals back that far from the player before every frame, well away from any road.
  void HoldCriminalsAt(float distance, float seconds) {
    child.WaitAtMost(seconds, [distance] {
      Criminals().transform.SetPosition(Car().transform.Position() + kUp * distance);
      return false;
    });
  }
};
