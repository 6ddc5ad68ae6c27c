/*
 * Builds the garage's room as a row of bays, each a single part that holds floor, wall and
 * furniture. The service decides the colours and the driver, and the meshes made from them are
 * kept in a static map that the turntables and the room both draw on. Rooms and figures are placed
 * by the same bay positions that the caller uses for the cars, so they stay in line. The figures
 * then grow and shrink by themselves as the camera moves along the row.
 */
#include "content/garage/hall.h"

#include "content/city/motion.h"
#include "content/city/props.h"
#include "content/figures/figures.h"
#include "content/garage/workshop.h"
#include "engine/render/camera.h"
#include "engine/tween/ease.h"

namespace Content::Hall {
namespace {

using namespace Palette;
using CarType = CarController::CarType;

// The floor tiles of 1.5 and the band's checks of 0.18 divide this evenly, into 6 and 50. A width
// that they do not divide would leave the bays with gaps or overlaps at their seams.
constexpr float kBayWidth = 9.f;
constexpr float kWallZ = -5.f;
constexpr float kWallHeight = 9.f;
constexpr float kWainscotHeight = 1.2f;
/// Bays without a car at each end, so that no screen sees past the room.
constexpr int kSpareBays = 2;
/// From the middle of a bay: behind the car's tail and well inside the arrows beside it, on a tablet too.
constexpr Vec3 kAdmirerPlace{-3.f, 0.f, -2.4f};

struct Livery {
  Color main;
  Color wall;
  Color wainscot;
  /// The two colours of the chequered band.
  Color bandLight;
  Color bandDark;
  const char* driver;
};

// Any service other than the police and the fire brigade gets the taxi's colours and driver.
Livery LiveryOf(CarType service) {
  switch (service) {
    case CarType::Police: return {kPolice, kButter, kBlue, kWhite, kNavy, Figures::Skins::kOfficer};
    case CarType::FireFight: return {kFire, kPowder, kBrick, kWhite, kFire, Figures::Skins::kFirefighter};
    default: return {kTaxi, kPeach, kTeal, kTaxi, kInk, Figures::Skins::kTaxiDriver};
  }
}

/// Springs up as the camera comes to its bay, so that nobody stands behind the arrows.
class Admirer final : public Component {
 public:
  explicit Admirer(float bayX) : _bayX(bayX) {}

 private:
  void LateUpdate() override {
    const float distance = std::abs(Camera::Main()->transform.Position().x - _bayX);
    // Only the distance along the row counts. The ease starts from nothing at 4.5 units, half a
    // bay, and is complete at 0.9; at 2.7 it is halfway through its input. `OutBack` overshoots a
    // little before it settles, which gives the spring.
    transform.SetLocalScale(Eased(Ease::OutBack, InverseLerp(kBayWidth * 0.5f, kBayWidth * 0.1f, distance)));
  }

  float _bayX;
};

Model Floor() {
  constexpr float kTile = 1.5f;
  constexpr int kRows = 10;
  const Model tiles = Chequers(kTile, static_cast<int>(kBayWidth / kTile), kRows, kCream, Lerp(kCream, kWood, 0.3f));
  // Ten rows of 1.5 make a depth of 15. Moved forward by half of that, the floor starts at the
  // wall, at z -5, and ends at z 10.
  return tiles.OnTop(-0.02f).At(0.f, 0.f, kWallZ + kTile * kRows / 2.f);
}

Model Wall(const Livery& livery) {
  constexpr float kCheck = 0.18f;
  constexpr int kBoards = 18;
  const float plaster = kWallHeight - kWainscotHeight;
  const Model boards = Stripes({kBayWidth, kWainscotHeight}, kBoards, {livery.wainscot, livery.wainscot.Shaded(0.92f)});
  // The plaster is 7.8 high and centred at 5.1, so it begins where the wainscot ends, at 1.2. The
  // band's two rows are centred one check higher than that edge and so rest on it. The number of
  // checks is rounded, because a quotient just under 50 would lose a column if it were cut off.
  Model wall = boards.Raised(kWainscotHeight / 2.f).Grounded(0.25f) +
               Panel({kBayWidth, plaster}, livery.wall).Raised(kWainscotHeight + plaster / 2.f).Glowing(0.6f) +
               Chequers(kCheck, static_cast<int>(std::lround(kBayWidth / kCheck)), 2, livery.bandLight, livery.bandDark)
                   .Raised(kWainscotHeight + kCheck)
                   .OnFront(0.01f);
  // A timber post between two bays, braced to the beam that runs above them.
  constexpr float kBeamHeight = 5.3f;
  const Model brace = Beam({0.f, kBeamHeight - 1.1f, 0.f}, {1.1f, kBeamHeight, 0.f}, 0.28f, kWood).Paired();
  // Each bay has a post at its +x edge only; the one at the other edge belongs to the next bay.
  // Adding both would put two posts in the same place.
  wall += (BevelledBox({0.45f, kWallHeight, 0.5f}, 0.06f, kWood) + brace).At(kBayWidth / 2.f, 0.f, 0.2f);
  wall += Box({kBayWidth, 0.45f, 0.4f}, kWood).At(0.f, kBeamHeight, 0.2f);
  wall += Workshop::HangingLamp(livery.main).At(kBayWidth / 2.f, 4.1f, 1.3f);
  wall += Props::Bunting(kBayWidth / 2.f).Row(2, kRight * kBayWidth / 2.f).At(0.f, 4.7f, 0.6f);
  // Everything above is modelled with the wall at z 0 and moved back in one go.
  return wall.At(0.f, 0.f, kWallZ);
}

/// What stands against the wall of a bay, to the left and the right of its car, and what hangs between.
Model Furniture(int bay, const Livery& livery) {
  using namespace Workshop;
  constexpr float kSide = 3.f;
  const auto hung = [](const Model& thing, float x, float y) { return thing.At(x, y, 0.03f); };
  const auto standing = [](const Model& thing, float x) { return thing.At(x, 0.f, 0.8f); };
  // The three cases match the three entries of `Meshes::bays`; another kind of bay needs a change
  // in both places.
  switch (bay % 3) {
    case 0:
      return hung(TownWindow(), 0.f, 3.f) + hung(ToolBoard(), kSide, 2.75f) + standing(Workbench(), kSide) +
             hung(PaintShelf(), -kSide, 2.5f) + hung(Clock(), -kSide, 3.55f) + standing(TyreStack(2), -kSide - 0.4f);
    case 1:
      return hung(TownWindow(), 0.f, 3.f) + standing(FuelPump(livery.main), kSide) +
             hung(SpareWheel(livery.main), kSide + 0.3f, 3.35f) + hung(ToolBoard(), -kSide, 2.75f) +
             standing(ToolChest(), -kSide);
    default:
      return hung(TownWindow(), 0.f, 3.f) + hung(TrophyShelf(), kSide, 2.4f) + standing(TyreStack(3), kSide + 0.5f) +
             standing(Props::TrafficCone(), kSide - 0.8f) + hung(PaintShelf(), -kSide, 3.1f) +
             hung(PaintShelf().Mirrored(), -kSide, 2.1f) + standing(Props::Drum(kGreen), -kSide - 0.3f);
  }
}

/// Made once for each service, on its first visit.
struct Meshes {
  ModelMeshes turntable;
  std::array<ModelMeshes, 3> bays;
};

constexpr float kTurntableHeight = 0.26f;

Model Turntable(const Livery& livery) {
  constexpr float kRadius = 2.65f;
  constexpr int kSides = 36;
  const Model rim =
      Lathe({{kRadius, 0.f}, {kRadius, 0.2f}, {kRadius - 0.06f, kTurntableHeight}, {kRadius - 0.25f, kTurntableHeight}},
            livery.main, kSides);
  // The top lies 0.03 below the rim's edge and is 0.01 wider than the opening, 2.41 against 2.4,
  // so that it tucks under the rim.
  const Model top = Disc(kRadius - 0.24f, kChrome, kSides).OnTop(kTurntableHeight - 0.03f);
  const Model bulbs = Sphere(0.07f, kWhite, 6).Glowing().At(0.f, 0.11f, kRadius).Around(24);
  return rim.Glossy() + top + bulbs + Shadow(kRadius + 0.5f);
}

const Meshes& MeshesOf(CarType service) {
  static std::map<CarType, Meshes> made;
  // Only the first call for a service finds the entry new and fills it. The returned reference
  // stays valid, since a map does not move its entries when others are added.
  const auto [entry, isNew] = made.try_emplace(service);
  Meshes& meshes = entry->second;
  if (isNew) {
    const Livery livery = LiveryOf(service);
    meshes.turntable = Turntable(livery);
    const Model shell = Wall(livery) + Floor();
    // The furniture is modelled against z 0 and has to be moved to the wall here, whereas the
    // shell already has its wall in place.
    for (int bay = 0; ModelMeshes & model : meshes.bays) model = Furniture(bay++, livery).At(0.f, 0.f, kWallZ) + shell;
  }
  return meshes;
}

}  // namespace

// Bays run towards -x: bay 2 is at -18. A negative index gives a spare bay on the other side of
// the first.
Vec3 BayPlace(int index) { return kRight * (-kBayWidth * index); }

GameObject& AddTurntable(GameObject& bay, CarType service) {
  constexpr float kRestingYaw = 28.f;
  // The top is a child of the part that swings, so a car placed on it turns along with it.
  return Motion::AddSwinger(bay, MeshesOf(service).turntable, kZero, kUp, 20.f, 8.f, AngleAxis(kRestingYaw, kUp))
      .CreateChild("Top", kUp * kTurntableHeight);
}

void Furnish(GameObject& hall, CarType service, int bayCount) {
  const auto& bays = MeshesOf(service).bays;
  const int kinds = static_cast<int>(bays.size());
  for (int index = -kSpareBays; index < bayCount + kSpareBays; ++index) {
    // Adding the number of kinds keeps the remainder from going negative: bay -2 takes kind 1 and
    // bay -1 takes kind 2. This holds as long as there are no more spare bays than kinds.
    AddPart(hall, "Room", bays[static_cast<std::size_t>((index + kinds) % kinds)], BayPlace(index));
  }

  // The service's driver is at the first car, and admirers at the others.
  constexpr std::array kAdmirers{"BunnyDaughter", "FoxPapa", "PandaSon", "PigMama", "MouseSon", "DogDaughter"};
  constexpr std::array kCheers{"wave", "clap", "cheer"};
  for (std::size_t index = 0; std::cmp_less(index, bayCount); ++index) {
    const Vec3 bay = BayPlace(static_cast<int>(index));
    GameObject& admirer = hall.CreateChild("Admirer", bay + kAdmirerPlace);
    admirer.Add<Admirer>(bay.x);
    // The first bay skips the list, so `index - 1` is not evaluated for 0, where it would wrap
    // round. Bay 1 takes the first admirer, and bay 7 starts the list again.
    Figures::MakeFigure(admirer,
                        {.skin = index == 0 ? LiveryOf(service).driver : kAdmirers[(index - 1) % kAdmirers.size()],
                         .animation = kCheers[index % kCheers.size()],
                         .height = 2.3f});
  }
}

}  // namespace Content::Hall
