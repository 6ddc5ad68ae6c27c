/*
 * Builds the industrial district: halls, chimneys, tanks and pipes are put together from
 * parameterised builders and sorted into plots by Industry(). Smoke and turning cogs are not part
 * of the still models; AddStackSmoke and AddCogs add them to the landmark plots that name them.
 * The chimneys and their smoke share kStacks and kStackHeight, and pipes must be given the
 * positions of the vessels they serve. The district is returned as built, without a call to
 * GrowTufts.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

constexpr Color kYard = Color::Hex(0xB9BCCB);
// Both the chimneys of the first landmark and their smoke are placed from here, so moving an entry
// moves the two together.
constexpr std::array kStacks{Vec3{-2.4f, 0.f, 2.8f}, Vec3{2.4f, 0.f, 2.8f}};
constexpr float kStackHeight = 7.f;

// The depth is split into three equal teeth that rise toward the back, where their upright glazed
// side is. With a depth of 7.5 a tooth is 2.5 deep, and a rise of 1.5 gives a slope of about 31
// degrees. A panel stands upright, so it is pitched by 31 - 90 = -59 degrees to lie on that slope.
Model SawtoothHall(Vec3 size, Color wall, Color roof) {
  constexpr int kTeeth = 3;
  constexpr float kRise = 1.5f;
  const float tooth = size.z / kTeeth;
  const Model slope = Panel({size.x + 0.4f, Length(Vec2(tooth, kRise)) + 0.2f}, roof)
                          .Graded(roof.Shaded(0.8f), Lerp(roof, kWhite, 0.25f))
                          .Pitched(Degrees(std::atan2(kRise, tooth)) - 90.f);
  const Model bay = Silhouette({{tooth / 2, 0.f}, {-tooth / 2, 0.f}, {-tooth / 2, kRise}}, size.x, wall) +
                    slope.Raised(kRise / 2 + 0.05f) +
                    Window({size.x - 1.f, 1.f}, kWhite, 4, 1).Raised(0.75f).OnBack(tooth / 2);
  return Walls(size, wall) + bay.Row(kTeeth, kForward * tooth).Raised(size.y) +
         AlongSides(Window({1.6f, 1.5f}, kWhite, 3, 2).Raised(1.7f), {size.x, size.z}, 2.2f) +
         Shutter({3.f, 2.3f}, roof).OnFront(size.z / 2).Around(2);
}

Model Stack(float height) {
  std::vector<Vec2> profile;
  // Six shares make five bands in alternating colours. At height 7 the lowest red one ends at 3.15
  // and the narrow ones at 4.13, 5.11, 6.09 and 7.
  for (const float share : {0.f, 0.45f, 0.59f, 0.73f, 0.87f, 1.f})
    profile.push_back({Lerp(1.05f, 0.7f, share), height * share});
  return BandedLathe(profile, {kRed, kWhite}, 10) + Disc(0.7f, kInk, 10).OnTop(height - 0.05f) + Shadow(1.7f);
}

Model Tank(Color band) {
  return BandedLathe({{2.f, 0.f}, {2.f, 1.7f}, {2.f, 2.5f}, {2.f, 3.4f}, {1.3f, 4.1f}, {0.f, 4.3f}},
                     {kChrome, band, kChrome, band, band}, 12)
             .Glossy(0.6f)
             .Grounded(0.2f) +
         Shadow(2.9f);
}

Model GasBall(Color paint) {
  return Sphere(2.4f, paint, 12).Glossy().Grounded(0.2f).Raised(3.1f) +
         Torus(2.45f, 0.16f, kWhite, 12, 3).Raised(3.1f) +
         Beam({2.5f, 0.f, 0.f}, {2.35f, 3.1f, 0.f}, 0.28f, kSteel).Around(5) + Shadow(3.2f);
}

/// Where a pipe leaves a vessel: across the street and how far back from the plot's middle.
struct Feed {
  float x;
  // Used directly as z, so a positive value lies toward the street: 1.9 starts a pipe just inside
  // the front of a tank of radius 2.
  float back;
};

/// Pipes that leave the vessels low, turn along the street on stands and meet at a pump with a big wheel to turn.
Model Pipeline(Color paint, std::initializer_list<Feed> feeds, float pump) {
  constexpr float kHeight = 1.f;
  constexpr float kRadius = 0.3f;
  constexpr float kFront = 4.5f;
  constexpr float kBend = 0.5f;
  constexpr Vec3 kPump{1.5f, 1.7f, 1.2f};
  // Lowered by half its thickness so that it is centred on the origin and stays in place when it
  // is pitched or rolled.
  const Model flange = Post(kRadius + 0.1f, 0.16f, paint.Shaded(0.8f), 6).At(0.f, -0.08f, 0.f);
  const Model stand = Block({0.26f, kHeight - kRadius, 0.26f}, kSteel);
  Model pipeline;
  for (const auto [x, back] : feeds) {
    // The pipe ends at the side of the pump that faces its vessel. For x = -2.6 and a pump at 0
    // the direction is 1 and the end is -0.75. A vessel must stand more than 1.25 from the pump
    // across the street, half the pump plus the bend, or the pipe doubles back.
    const float toPump = pump > x ? 1.f : -1.f;
    const float end = pump - toPump * kPump.x / 2;
    pipeline += Tube({{x, kHeight, back},
                      {x, kHeight, kFront - kBend},
                      {x + toPump * kBend, kHeight, kFront},
                      {end, kHeight, kFront}},
                     kRadius, paint, 6)
                    .Glossy() +
                flange.Pitched(90.f).At(x, kHeight, back + 0.4f) +
                flange.Rolled(90.f).At(end - toPump * 0.1f, kHeight, kFront) + stand.At(x, 0.f, (back + kFront) / 2) +
                stand.Turned(90.f).At((x + end) / 2, 0.f, kFront);
  }
  const Model spoke = Box({0.9f, 0.08f, 0.08f}, kRed);
  const Model wheel = Torus(0.45f, 0.08f, kRed, 7, 3).Pitched(90.f) + spoke + spoke.Rolled(90.f) +
                      Disc(0.13f, kYellow, 5).Paired().OnFront(0.05f).Around(2);
  const Model station = Block(kPump, kBlue).Grounded(0.2f) +
                        Panel({0.9f, 0.5f}, kWhite).Raised(0.75f).OnFront(kPump.z / 2) +
                        Disc(0.16f, kGreen, 6).Glowing().At(0.f, 0.75f, 0.f).OnFront(kPump.z / 2 + 0.01f) +
                        Post(0.1f, 0.35f, kSteel, 4).Raised(kPump.y) + wheel.Raised(kPump.y + 0.5f);
  return pipeline + station.At(pump, 0.f, kFront) + Shadow({kPump.x + 1.2f, kPump.z + 1.f}).At(pump, 0.f, kFront);
}

Model Drums() {
  return Drum(kBlue) + Drum(kRed).At(1.1f, 0.f, 0.2f) + Drum(kYellow).At(0.5f, 0.f, -0.9f) +
         Shadow(1.9f).At(0.5f, 0.f, -0.2f);
}

Model Cog(Color paint) {
  constexpr int kTeeth = 8;
  Outline outline;
  for (int tooth = 0; tooth < kTeeth; ++tooth) {
    // Teeth are 45 degrees apart and use 30 of them, so 15 remain as the gap; tooth 1 has its
    // corners at 45, 52, 68 and 75. The first entry must be spelled as a pair because the list
    // takes its type from it.
    for (const auto& [angle, radius] : {std::pair(0.f, 1.25f), {7.f, 1.7f}, {23.f, 1.7f}, {30.f, 1.25f}}) {
      const float turn = Radians(360.f * tooth / kTeeth + angle);
      outline.push_back(Vec2(std::cos(turn), std::sin(turn)) * radius);
    }
  }
  return Extrusion(outline, 0.5f, paint).Glowing(0.2f) + Disc(0.5f, kInk, 8).OnFront(0.25f).Around(2);
}

void AddCogs(GameObject& plot) {
  static const ModelMeshes kYellowCog = Cog(kYellow);
  static const ModelMeshes kRedCog = Cog(kRed).Rolled(15.f);
  // Turned by 90 degrees, the cogs lie in the plane that runs back from the street. Their centres
  // are 3.05 apart, less than twice the tip radius of 1.7, so the teeth reach into each other.
  // Equal and opposite speeds keep them in step.
  const Quat facing = Euler(0.f, 90.f, 0.f);
  Motion::AddSpinner(plot, kYellowCog, {0.f, 4.7f, 2.f}, kForward, 45.f, facing);
  Motion::AddSpinner(plot, kRedCog, {0.f, 4.7f, -1.05f}, kForward, -45.f, facing);
}

void AddStackSmoke(GameObject& plot) {
  for (const Vec3& stack : kStacks) Motion::AddSmoke(plot, stack + kUp * kStackHeight);
}

Model Works(Color wall, Color trim) {
  constexpr Vec3 kSize{7.f, 3.4f, 7.5f};
  return Walls(kSize, wall) + FlatRoof({kSize.x, kSize.z}, trim).Raised(kSize.y) +
         Shutter({3.4f, 2.4f}, trim).OnFront(kSize.z / 2) +
         AlongSides(Porthole(0.75f).Raised(1.9f), {kSize.x, kSize.z}, 2.2f);
}

}  // namespace

District Industry() {
  const Model drums = Drums();
  const Model stack = Stack(kStackHeight);
  const Model hazard = Stripes({12.f, 0.5f}, 12, {kYellow, kTyre}).OnTop().At(0.f, 0.f, 5.7f);
  const Model crates = Crate().Row(2, kRight * 1.4f) + Crate().Turned(20.f).Raised(1.3f) + Shadow(2.f);
  const Model brickHall = SawtoothHall({7.f, 3.f, 7.5f}, kBrick, kNavy);
  // The 2.6 to either side is repeated in the pipeline's feeds below and has to change with them.
  const Model tanks = Tank(kTeal).At(-2.6f, 0.f, 0.f) + Tank(kOrange).At(2.6f, 0.f, 0.f);
  return {
      .ground = kYard,
      .groundCover = Joints(kYard),
      .frontages = {brickHall.At(-1.f, 0.f, 0.f) + drums.At(3.8f, 0.f, 4.f) + Stack(6.f).At(4.f, 0.f, -2.f) + hazard,
                    tanks + Pipeline(kYellow, {{-2.6f, 1.9f}, {2.6f, 1.9f}}, 0.f),
                    SawtoothHall({7.f, 3.f, 7.5f}, kPowder, kOrange).At(1.f, 0.f, 0.f) + crates.At(-4.2f, 0.f, 4.f) +
                        hazard,
                    GasBall(kMint).At(-1.f, 0.f, 0.f) + drums.At(3.5f, 0.f, 0.f) + Pipeline(kRed, {{-1.f, 0.2f}}, 2.8f),
                    Works(kButter, kTeal) + Stack(3.f).Scaled(0.7f).Row(2, kForward * 3.f).Raised(3.6f) + hazard},
      .backyards = {brickHall + stack.At(4.6f, 0.f, 3.f), tanks, Works(kPeach, kNavy) + stack.At(-4.8f, 0.f, 0.f)},
      .landmarks = {{SawtoothHall({9.f, 3.2f, 6.f}, kBrick, kTeal).At(0.f, 0.f, -2.f) + stack.At(kStacks[0]) +
                         stack.At(kStacks[1]) + hazard,
                     AddStackSmoke},
                    {Works(kLilac, kNavy).At(0.f, 0.f, 0.5f) + hazard, AddCogs}},
      .clearings = {drums.At(-3.f, 0.f, -2.f) + Crate().At(3.f, 0.f, 0.f) + hazard},
  };
}

}  // namespace Content::Districts
