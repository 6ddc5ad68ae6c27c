/*
 * Plays each police cut-scene in a venue built for it. Play builds the venue, has a function write
 * the scene there, then switches the stage on with a component that starts the director.
 * OnPlainRoad brings the raids into the same form by laying their ground and filling in their
 * second argument.
 */
#include "content/palette.h"
#include "content/police/scenes/scenes.h"
#include "content/police/sets.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "game/missions/flow/cutscene_cars.h"
#include "tools/preview/subject.h"

// The police cut-scenes. `--seconds` chooses the moment. No sounds are loaded here, and each says so in the log.
namespace {

using namespace Content;
using namespace Content::Police;

// Waits for Start because nothing is awake yet during the build. It must sit on the director's own
// object.
class Curtain final : public Component {
  void Start() override { gameObject.Get<Director>()->Play(); }
};

Subject::Builder Play(std::function<Director&(const Venue&)> write) {
  return [write](GameObject& root) {
    const Venue venue = BuildVenue(root);
    venue.camera.isMain = true;
    GameObject& stage = write(venue).gameObject;
    // Inactive objects are searched too, as the car may be switched off; a scene without one is
    // left as it is.
    if (const auto car = stage.GetInChildren<CutsceneAppropriateCar>(Include::Inactive))
      car->gameObject.SetActive(true);
    stage.Add<Curtain>();
    stage.SetActive(true);
  };
}

Subject::Builder OnPlainRoad(Director& (*raid)(const Venue&, Ref<ShopGarage::CarSaveController>)) {
  return Play([raid](const Venue& venue) -> Director& {
    // The road lies 0.07 above the grass, so the two surfaces do not flicker through each other.
    AddModel(venue.place,
             Panel({11.f, 300.f}, Palette::kAsphalt).OnTop(-0.03f) + Panel(Vec2(300.f), Palette::kGrass).OnTop(-0.1f));
    return raid(venue, {});
  });
}

const std::array kScenes{
    Subject("police-water-attack", Play(WaterAttack)),
    Subject("police-car-theft", Play(CarTheft)),
    Subject("police-bank-robbery", Play(BankRobbery)),
    Subject("police-water-attack-raid", OnPlainRoad(WaterAttackRaid)),
    Subject("police-car-theft-raid", OnPlainRoad(CarTheftRaid)),
    Subject("police-cash-return", Play([](const Venue& venue) -> Director& { return CashReturn(venue, {}); })),
};

}  // namespace
