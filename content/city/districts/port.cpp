/*
 * Builds the plots of the harbour and of the open sea out of simple solids. Small builders each
 * return a Model round its own origin, and Port() and Sea() move, turn and add these up into the
 * lists of a District. What stands still is part of a plot's Model, while what sways is added by a
 * function that is handed the plot's GameObject; a landmark can pair the two. Those functions keep
 * their meshes in static locals, so that each is built on the first call and used again for later
 * plots.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

constexpr Color kQuay = Color::Hex(0xC9CFD9);
constexpr Vec3 kContainerSize{2.1f, 2.f, 4.6f};
constexpr float kGantryHeight = 6.2f;

Model Container(Color paint) {
  const Model ribs = Panel({0.22f, kContainerSize.y - 0.4f}, paint.Shaded(0.8f)).Raised(kContainerSize.y / 2);
  const Model doors = Panel({0.1f, kContainerSize.y - 0.3f}, kWhite).Row(2, kRight * 0.6f).Raised(kContainerSize.y / 2);
  return Block(kContainerSize, paint).Grounded(0.18f) + ribs.Row(5, kRight * 0.85f).OnSides(kContainerSize.x / 2) +
         doors.OnFront(kContainerSize.z / 2).Around(2);
}

/// Side by side, each pile as high as its number; `firstColor` picks where in the toy colours it begins.
Model Containers(std::initializer_list<int> piles, std::size_t firstColor) {
  constexpr float kPitch = kContainerSize.x + 0.2f;
  Model stack;
  // Centres the row on x = 0: three piles at a pitch of 2.1 + 0.2 = 2.3 stand at -2.3, 0 and 2.3.
  float x = -kPitch * (piles.size() - 1) / 2;
  for (const int pile : piles) {
    // The colour is not reset between piles, so each pile goes on where the last one stopped. A
    // pile of 0 leaves a gap, since x moves on all the same.
    for (int level = 0; level < pile; ++level, firstColor += 3) {
      stack += Container(kToys[firstColor % kToys.size()]).At(x, level * kContainerSize.y, 0.25f * (firstColor % 3));
    }
    x += kPitch;
  }
  return stack;
}

Model Yard(std::initializer_list<int> piles, std::size_t firstColor) {
  // The 2.3 repeats the pitch that Containers() works out from the container's width; change both
  // together, or the shadow no longer fits the row.
  return Containers(piles, firstColor) + BoxShadow({2.3f * piles.size(), kContainerSize.z});
}

Model Warehouse(Color wall, Color roof) {
  constexpr Vec3 kSize{6.6f, 2.8f, 7.f};
  // A half circle of radius 1, stretched below to reach 3.6 to either side, 0.3 beyond the walls,
  // and to rise 1.7, which puts the ridge at 2.8 + 1.7 = 4.5. The roof is 0.5 longer than the
  // walls, hence the 0.25 that brings the upper portholes out to its ends.
  const Outline vault = Outlines::Arc({}, 1.f, 0.f, 180.f, 6);
  return Walls(kSize, wall) +
         Extrusion(vault, kSize.z + 0.5f, roof).Scaled({kSize.x / 2 + 0.3f, 1.7f, 1.f}).Raised(kSize.y) +
         Shutter({3.4f, 2.2f}, roof).OnFront(kSize.z / 2).Around(2) +
         Porthole(0.55f).Raised(3.5f).OnFront(kSize.z / 2 + 0.25f).Around(2) +
         AlongSides(Porthole(0.6f).Raised(1.6f), {kSize.x, kSize.z}, 2.2f);
}

Model Anchor() {
  std::vector<Vec3> arms;
  // The lowest point of the arc is 2 - 1.6 = 0.4 up, where the post starts too. Its ends are near
  // x = 1.55 and y = 1.59 on either side, and the cones below are placed to cap them.
  for (const Vec2& point : Outlines::Arc({0.f, 2.f}, 1.6f, 195.f, 345.f, 6)) arms.push_back({point, 0.f});
  const Model anchor = Tube(arms, 0.26f, kNavy) + Post(0.26f, 3.4f, kNavy, 6).Raised(0.4f) +
                       Box({2.f, 0.35f, 0.4f}, kNavy).Raised(3.f) +
                       Torus(0.5f, 0.17f, kNavy, 8, 4).Pitched(90.f).Raised(4.2f) +
                       Cone(0.5f, 0.9f, kNavy, 4).At(1.55f, 1.5f, 0.f).Paired();
  return anchor.Glossy().Raised(0.4f) + BandedLathe({{2.4f, 0.f}, {2.4f, 0.55f}, {0.f, 0.55f}}, {kRed, kWhite}) +
         Shadow(3.2f);
}

/// Its boom reaches out over the water at the back.
Model Gantry() {
  const Model leg = Beam({2.2f, 0.f, 2.2f}, {1.3f, kGantryHeight, 1.6f}, 0.55f, kRed) +
                    Block({1.f, 0.6f, 1.2f}, kYellow).At(2.2f, 0.f, 2.2f);
  // At height 3 the leaning leg has come in to about x = 1.76, z = 1.91, so the brace must end
  // close to that to meet it.
  const Model brace = Beam({-1.8f, 3.f, 1.9f}, {1.8f, 3.f, 1.9f}, 0.35f, kWhite);
  const Model cab = Block({2.2f, 1.6f, 2.4f}, kWhite) +
                    AllRound(Window({1.6f, 0.9f}, kNavy, 2, 1).Raised(0.9f), {2.2f, 2.4f}, 2.f) +
                    Block({2.5f, 0.2f, 2.7f}, kNavy).Raised(1.6f);
  return (leg.Paired() + brace).Around(2) + Box({3.3f, 0.5f, 4.f}, kRed).Raised(kGantryHeight) +
         Box({1.1f, 0.7f, 12.f}, kRed).At(0.f, kGantryHeight, -4.f) + cab.Raised(kGantryHeight + 0.5f) + Shadow(4.f);
}

void AddHangingContainer(GameObject& plot) {
  // The origin is the point where the ropes meet and about which the load turns. The container is
  // 2 * 0.8 = 1.6 high and starts at -3.3, so its top is at -1.7, just where the ropes end.
  static const ModelMeshes kLoad =
      Beam(kZero, {0.f, -1.7f, 1.2f}, 0.08f, kInk).Around(2) + Container(kYellow).Scaled(0.8f).Raised(-3.3f);
  // The axis is upright, so the load twists on its ropes instead of swinging like a pendulum.
  Motion::AddSwinger(plot, kLoad, {0.f, kGantryHeight, -6.f}, kUp, 25.f, 7.f);
}

Model Hull(float length, float width, float height, Color paint, Color deck) {
  const float x = width / 2, z = length / 2;
  // Seen from above: a flat stern at -z and a pointed bow at +z.
  const Outline plan{{x * 0.7f, -z},          {x, -z * 0.8f},  {x, z * 0.45f},  {x * 0.65f, z * 0.78f}, {0.f, z},
                     {-x * 0.65f, z * 0.78f}, {-x, z * 0.45f}, {-x, -z * 0.8f}, {-x * 0.7f, -z}};
  // The foot is drawn in to 0.8 of the width and 0.88 of the length, and the taper undoes just
  // that towards the top (0.8 * 1.25 = 1), so the sides meet the white rim, which has the full
  // plan.
  return Slab(plan, height, paint).Scaled({0.8f, 1.f, 0.88f}).Tapered({1.25f, 1.f / 0.88f}).Grounded(0.2f) +
         Slab(plan, 0.3f, kWhite).Raised(height) +
         Patch(plan, deck, 2).Scaled({0.86f, 1.f, 0.94f}).Raised(height + 0.3f);
}

Model CargoShip() {
  constexpr float kDeck = 2.6f;
  const Model bridge =
      Block({4.6f, 3.f, 3.4f}, kWhite) + AllRound(Porthole(0.42f).Raised(2.1f), {4.6f, 3.4f}, 1.1f) +
      Block({5.f, 0.25f, 3.8f}, kBlue).Raised(3.f) +
      BandedLathe({{0.95f, 3.f}, {0.9f, 4.f}, {0.87f, 4.5f}, {0.85f, 5.f}, {0.f, 5.f}}, {kRed, kWhite, kRed, kInk}, 10);
  // The rim adds 0.3 to the hull's height, so a hull of kDeck - 0.3 has its deck at kDeck, where
  // the rest is put.
  return Hull(21.f, 6.6f, kDeck - 0.3f, kNavy, kWood) + bridge.At(0.f, kDeck, -7.f) +
         Containers({2, 1}, 1).At(0.f, kDeck, -2.4f) + Containers({1, 1}, 2).At(0.f, kDeck, 2.6f) +
         Pennant(2.6f, kRed).At(0.f, kDeck, 8.5f);
}

void AddCargoShip(GameObject& plot) {
  static const ModelMeshes kShip = CargoShip();
  // The half turn points the bow to -z. The swing is applied inside that turn, so kForward stays
  // the ship's own length and she rolls about it.
  Motion::AddSwinger(plot, kShip, {-1.f, -0.2f, 0.f}, kForward, 1.5f, 6.f, Euler(0.f, 180.f, 0.f));
}

void AddSailingBoat(GameObject& plot) {
  static const ModelMeshes kBoat =
      Hull(5.4f, 2.3f, 0.7f, kRed, kWood) + Post(0.09f, 5.4f, kDarkWood, 4) +
      Silhouette({{-0.15f, 1.5f}, {-2.5f, 1.5f}, {-0.15f, 5.3f}}, 0.06f, kWhite).Glowing(0.4f).Turned(35.f) +
      Silhouette({{0.2f, 1.4f}, {2.3f, 1.4f}, {0.2f, 4.7f}}, 0.06f, kYellow).Glowing(0.4f);
  Motion::AddSwinger(plot, kBoat, kUp * -0.1f, kForward, 6.f, 3.5f, Euler(0.f, 50.f, 0.f));
}

}  // namespace

District Port() {
  // Runs along the +z side of the frontages, landmarks and clearings; the backyards go without it.
  const Model line = Patch({12.f, 0.25f}, kYellow).At(0.f, 0.f, 5.4f);
  const Model cargo = Crate().At(-1.f, 0.f, 0.f) + Crate().Turned(25.f).At(0.6f, 0.f, 0.3f) +
                      Drum(kBlue).At(2.2f, 0.f, 0.f) + Shadow({5.6f, 2.6f});
  return {
      .ground = kQuay,
      .groundCover = Joints(kQuay),
      .frontages = {Yard({1, 2, 1}, 0).At(0.f, 0.f, 1.f) + line,
                    cargo.At(0.f, 0.f, 3.f) + Yard({1}, 5).Turned(90.f).At(1.f, 0.f, -1.f) + line,
                    Warehouse(kCream, kBlue) + line,
                    Yard({2, 1}, 1).Turned(90.f).At(-2.f, 0.f, 1.5f) + Crate().At(3.5f, 0.f, 3.f) + line,
                    Yard({1, 1, 2}, 4).At(0.f, 0.f, 1.f) + line},
      .backyards = {Yard({2, 3, 2, 1}, 2), Warehouse(kPowder, kRed), Yard({3, 2, 2}, 7)},
      .landmarks = {{Gantry().At(0.f, 0.f, -0.5f) + line, AddHangingContainer},
                    Anchor().Turned(60.f).At(0.f, 0.f, 1.5f) + line},
      .clearings = {cargo + line},
  };
}

District Sea() {
  const Model ripple =
      Decal({{-1.2f, 0.f}, {-0.5f, 0.22f}, {0.5f, 0.22f}, {1.2f, 0.f}, {0.f, -0.08f}}, kShallows).OnTop(0.04f);
  const Model buoy = BandedLathe({{0.7f, 0.f}, {0.5f, 0.6f}, {0.3f, 1.2f}, {0.f, 1.8f}}, {kRed, kWhite}, 6);
  const Model ripples = ripple.Row(2, {5.f, 0.f, 4.f});
  // The cargo ship's plot has an empty Model, as all there is to see comes from AddCargoShip().
  return {
      .ground = kWater,
      .backyards = {ripples, ripples.Mirrored(), ripple.Row(3, {2.f, 0.f, -3.f}), ripples, ripple, ripples.Mirrored(),
                    ripple + buoy.At(3.f, 0.f, 3.f)},
      .landmarks = {{Model(), AddCargoShip}, {ripples, AddSailingBoat}},
  };
}

}  // namespace Content::Districts
