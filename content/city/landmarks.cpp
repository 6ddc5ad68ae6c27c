/*
 * Builds a clock tower and a big wheel. The tower is a single still Model, while the wheel comes
 * in two parts that share the hub and yaw constants: BigWheelStand() is the still part, and
 * AddBigWheel() adds the turning one with its gondolas to the same plot. Both must be placed at
 * the same origin, or the wheel leaves its legs.
 */
#include "content/city/landmarks.h"

#include "content/city/buildings.h"
#include "content/city/motion.h"
#include "content/city/props.h"

namespace Content::Landmarks {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

constexpr float kWheelRadius = 4.f;
constexpr Vec3 kWheelHub{0.f, 5.9f, 0.f};
constexpr float kWheelYaw = 48.f;
constexpr int kGondolas = 8;

Model ClockFace() {
  // Each hand is raised before it is rolled, so that it turns about the middle of the face and not
  // about its own.
  const Model hands = Panel({0.17f, 0.95f}, kInk).Raised(0.42f) + Panel({0.2f, 0.7f}, kInk).Raised(0.3f).Rolled(115.f);
  const Model hours = Panel({0.13f, 0.2f}, kRed).Raised(1.f).Around(12, kForward);
  return Disc(1.45f, kGold, 16) + Disc(1.22f, kWhite, 16).LitAtNight().Glowing(0.4f).OnFront(0.f) +
         (hands + hours).OnFront(0.03f);
}

}  // namespace

Model ClockTower() {
  constexpr float kShaft = 4.4f;
  constexpr float kHead = 3.3f;
  // The door stands at 1.96, just proud of the stone base, whose face is at 3.9 / 2 = 1.95.
  const Model shaft = Walls({3.4f, kShaft, 3.4f}, kBrick) + Block({3.9f, 0.6f, 3.9f}, kStone) +
                      Door(kNavy).Scaled(1.3f).OnFront(1.96f) +
                      Pane(Outlines::Arch({0.9f, 1.7f})).LitAtNight().Raised(2.2f).OnSides(1.7f);
  // Built from height 0 and lifted onto the shaft at the end; the spire then starts at 4.4 + 3.3 =
  // 7.7.
  const Model head = Block({4.3f, 0.3f, 4.3f}, kWhite) + Block({3.9f, kHead, 3.9f}, kCream) +
                     ClockFace().Raised(kHead / 2 + 0.1f).OnFront(1.95f).Around(4);
  const Model spire =
      HipRoof({3.9f, 2.4f, 3.9f}, kTeal) + Sphere(0.3f, kGold, 6).Raised(2.4f) + Pennant(1.3f, kRed).Raised(2.4f);
  return shaft + head.Raised(kShaft) + spire.Raised(kShaft + kHead);
}

Model BigWheelStand() {
  // Mirrored and then turned half round, one leg becomes four, which meet the axle 1 in front of
  // the hub and 1 behind it, outside the wheel's two sides at 0.75.
  const Model legs = Beam({2.6f, 0.f, 1.5f}, kWheelHub + kForward, 0.38f, kBlue).Paired().Around(2);
  const Model platform = Slab(Outlines::Rounded(Outlines::Rectangle({7.f, 4.2f}), 1.f), 0.3f, kLilac);
  return (legs + platform + Shadow({10.f, 6.f})).Turned(kWheelYaw);
}

void AddBigWheel(GameObject& plot) {
  static const ModelMeshes kWheel = [] {
    const Model spokes = Beam(kZero, kUp * kWheelRadius, 0.13f, kWhite).Around(kGondolas, kForward);
    const Model rims = Torus(kWheelRadius, 0.17f, kRed, 16, 4) + Torus(2.2f, 0.11f, kYellow, 16, 3);
    const Model side = spokes.LitAtNight() + rims.Pitched(90.f).Glowing(0.3f) +
                       Extrusion(Outlines::Star(1.1f, 0.6f), 0.3f, kYellow).Glowing(0.5f).At(0.f, 0.f, 0.55f);
    return side.At(0.f, 0.f, 0.75f).Around(2);
  }();
  // Hangs from its origin down to -1.6. At the bottom of the wheel that is 5.9 - 4 - 1.6 = 0.3,
  // level with the platform's top, so a larger radius needs a higher hub.
  static const ModelMeshes kGondola =
      Lathe({{0.f, -1.6f}, {0.55f, -1.55f}, {0.75f, -0.95f}, {0.f, -0.95f}}, kWhite, 7) +
      Lathe({{0.8f, -0.45f}, {0.f, 0.05f}}, kWhite, 7) + Post(0.07f, 0.6f, kWhite, 3).Raised(-1.f);
  GameObject& wheel = Motion::AddSpinner(plot, kWheel, kWheelHub, kForward, 12.f, Euler(0.f, kWheelYaw, 0.f));
  for (int i = 0; i < kGondolas; ++i) {
    // The same 45 degree steps as the spokes, so each gondola hangs at the end of one.
    const Vec3 place = AngleAxis(360.f * i / kGondolas, kForward) * kUp * kWheelRadius;
    // The mesh is white and shared; the tint on each renderer gives a gondola its own colour.
    Motion::AddHanger(wheel, kGondola, place).Get<MeshRenderer>()->tint = kToys[i % kToys.size()];
  }
}

}  // namespace Content::Landmarks
