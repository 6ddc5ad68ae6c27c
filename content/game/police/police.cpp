/*
 * Puts the bank on the city's plaza, builds the police cutscenes and trims the list of crimes to
 * what the tuning allows. The scenes share two venues: four play in a studio far from the map, and
 * the two raids play at a roadblock whose transform is handed to the controller. The cast must
 * already hold the missions controller, whose queue is edited here, as well as the player's car
 * and its save.
 */
#include "content/city/city_map.h"
#include "content/city/props.h"
#include "content/game/builders.h"
#include "content/police/props.h"
#include "content/police/scenes/scenes.h"
#include "engine/render/camera.h"
#include "game/missions/police/police_cutscene_controller.h"

namespace Content {
namespace {

/// Out of sight of the city and the highway.
constexpr Vec3 kStudioPlace{-600.f, 0.f, 0.f};

/// Keeps a car out of the picture while its own object is active: the player's may coast on into a raid.
class OffStage final : public Component {
 public:
  explicit OffStage(Ref<GameObject> car) : _car(car) {}

 private:
  void OnEnable() override {
    _hidden = _car->GetAllInChildren<Renderer>();
    // Parts that were already off are dropped from the list, or OnDisable would switch on
    // something that was hidden for another reason.
    std::erase_if(_hidden, [](Ref<Renderer> part) { return !part->Enabled(); });
    for (const Ref<Renderer> part : _hidden) part->SetEnabled(false);
  }

  void OnDisable() override {
    for (const Ref<Renderer> part : _hidden) {
      // A part may have been destroyed while the car was hidden.
      if (part) part->SetEnabled(true);
    }
  }

  Ref<GameObject> _car;
  std::vector<Ref<Renderer>> _hidden;
};

Model BankSquare() {
  using namespace Palette;
  const Model garden = Props::Fountain().At(10.f, 0.f, 5.f) + Props::RoundTree(kBlossom).At(14.5f, 0.f, -2.f) +
                       Props::RoundTree().At(14.5f, 0.f, -8.f) + Props::StreetLamp().At(4.f, 0.f, 9.f) +
                       Props::FlowerBed(5.f, kYellow).At(10.f, 0.f, 10.f);
  // The bank is scaled before it is moved, so the 0.5 stays in plain units. Pairing gives the
  // garden at x 4 to 14.5 a twin on the other side.
  return (Police::Bank() + Police::GoldHeap()).Scaled(1.5f).At(0.f, 0.f, 0.5f) + garden.Paired();
}

void BuildBank() {
  static const ModelMeshes kSquare = BankSquare();
  const Lot& plaza = CityMap::Get().Plaza();
  GameObject& bank = GameObject::Create("Bank");
  bank.transform.SetPosition(plaza.position).SetEulerAngles(kUp * YawOf(plaza.facing));
  AddModel(bank, kSquare);
}

void BuildCutscenes(GameCast& cast) {
  using namespace Police;
  const Venue studio = BuildVenue(GameObject::Create("PoliceStudio"));
  studio.place.transform.SetPosition(kStudioPlace);
  const Venue roadblock = BuildVenue(GameObject::Create("RaidBlocker"));
  // Tied to the raid camera's object, this hides the car just while that object is active.
  roadblock.camera.gameObject.Add<OffStage>(cast.carObject);

  PoliceCutsceneController::Setup setup{.weaponAttackCutSceneDirector = WaterAttack(studio),
                                        .stealMoneyCutSceneDirector = BankRobbery(studio),
                                        .carStealCutSceneDirector = CarTheft(studio),
                                        .weaponedCarRaidCutScene = WaterAttackRaid(roadblock, cast.carSave),
                                        .stolenCarRaidCutScene = CarTheftRaid(roadblock, cast.carSave),
                                        .cashReturnCutScene = CashReturn(studio, cast.carSave),
                                        .raidBlocker = roadblock.place.transform,
                                        .cutsceneCameraRef = studio.camera,
                                        .raidCamera = roadblock.camera};
  GameObject::Create("PoliceCutscenes").AddAs(cast.policeCutscenes, std::move(setup));
}

/// Takes the crimes that the tuning rules out off the mission flow's list.
void ChooseCrimes(const GameCast& cast) {
  using enum MissionsController::PoliceMissionType;
  // Every kind but the two named falls through to hasBankRobberies, so a newly added kind would
  // follow that switch too. With hasCarThefts off, for instance, each CarStealing entry goes and
  // the others stay. With all three off the queue ends up empty.
  std::erase_if(cast.missions->policeMissionsQueue, [&tuning = cast.tuning](auto kind) {
    return !(kind == CriminalsCatch ? tuning.hasWaterAttacks
             : kind == CarStealing  ? tuning.hasCarThefts
                                    : tuning.hasBankRobberies);
  });
}

}  // namespace

void BuildPolice(GameCast& cast) {
  BuildBank();
  BuildCutscenes(cast);
  ChooseCrimes(cast);
}

}  // namespace Content
