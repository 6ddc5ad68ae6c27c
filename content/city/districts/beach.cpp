/*
 * Models a beach plot by plot: small props are built about their own origin with the ground at
 * zero, then moved, turned and added up into whole scenes. Beach builds the props it repeats once
 * and hands the scenes over in a District, sorted by the kind of plot they fill. Nothing here
 * keeps state between calls.
 */
#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
namespace {

Model Towel(Color stripes) { return Stripes({2.4f, 1.3f}, 5, {stripes, kWhite}).OnTop(0.01f).Turned(90.f); }

Model BeachBall() {
  // The half circle is centred as high as its radius, so it runs from (0, 0) to (0, 1.1): both
  // ends lie on the axis and close the ball, which rests on the ground.
  const Outline meridian = Outlines::Arc({0.f, 0.55f}, 0.55f, -90.f, 90.f, 4);
  return WedgedLathe(meridian, {kRed, kWhite, kBlue, kWhite, kYellow, kWhite}, 6).Glossy() + Shadow(0.8f);
}

Model SwimRing(Color paint) {
  // The tube is left open underneath. Its cut ends lie at 0.2 - 0.28 * sin 45 = 0.002, so they
  // meet the ground and the gap is hidden.
  return WedgedLathe(Outlines::Arc({0.65f, 0.2f}, 0.28f, -45.f, 225.f, 3), {paint, kWhite}, 8);
}

Model Starfish() { return Decal(Outlines::Star(0.55f, 0.24f), kOrange).OnTop(0.01f); }

Model SunSpot(Color stripes, Color towel) { return Parasol(stripes) + Towel(towel).Turned(15.f).At(1.3f, 0.f, 0.8f); }

Model Hut(Color paint) {
  constexpr Vec3 kSize{2.6f, 2.4f, 2.6f};
  // One wall, moved out to half the depth. Around(4) below makes the others from it, which fits
  // only while kSize.x equals kSize.z.
  const Model boards = Stripes({kSize.x, kSize.y}, 5, {paint, kWhite}).Raised(kSize.y / 2).At(0.f, 0.f, kSize.z / 2);
  return boards.Around(4) + GableRoof({kSize.x, 1.f, kSize.z}, paint, kWhite, 0.25f).Raised(kSize.y) +
         Door(paint).OnFront(kSize.z / 2) + BoxShadow({kSize.x, kSize.z}, 0.8f);
}

Model Sandcastle() {
  const Color sand = Lerp(kSand, kWood, 0.35f);
  const Model turret = Lathe({{0.55f, 0.f}, {0.42f, 1.3f}, {0.58f, 1.3f}, {0.f, 2.f}}, sand, 6);
  const Model castle = Block({2.2f, 0.9f, 2.2f}, sand) + turret.At(1.1f, 0.f, 1.1f).Around(4) + turret.Scaled(1.4f);
  // The middle turret is 2 * 1.4 = 2.8 high, so the pennant starts 0.2 inside its tip.
  return castle.Grounded(0.12f).Glowing(0.25f) + Pennant(1.2f, kRed).Scaled(0.8f).Raised(2.6f) + Shadow(2.6f);
}

Model IceCreamKiosk() {
  const Model treat = Lathe({{0.f, 0.f}, {0.75f, 1.7f}}, kWood, 8) + Sphere(0.85f, kPink, 8).Raised(2.f) +
                      Sphere(0.65f, kCream, 8).Raised(2.85f) + Sphere(0.22f, kRed, 5).Raised(3.6f);
  const Model hatch = Window({2.4f, 1.1f}, kWhite, 1, 1).Raised(1.4f) + Awning(3.2f, kPink).Raised(2.5f);
  return Walls({3.4f, 2.6f, 3.4f}, kMint) + hatch.OnFront(1.7f) + hatch.OnSides(1.7f) +
         FlatRoof(Vec2(3.2f), kWhite, kRose).Raised(2.6f) + treat.Raised(2.5f);
}

Model Surfboard(Color paint) {
  // Raised by less than half of its length of 3, the board stands with its tail in the sand.
  return (Extrusion(Outlines::Ellipse({0.9f, 3.f}, 8), 0.14f, paint) +
          Panel({0.2f, 2.5f}, kWhite).OnFront(0.07f).Around(2))
      .Raised(1.1f);
}

Model LifeguardTower() {
  constexpr float kDeck = 2.2f;
  const Model cabin = Block({2.3f, 1.8f, 2.3f}, kRed) +
                      Window({1.7f, 0.9f}, kWhite, 2, 1).Raised(1.1f).OnFront(1.15f).Around(4) +
                      HipRoof({2.3f, 1.f, 2.3f}, kWhite).Raised(1.8f) + Pennant(1.6f, kYellow).Raised(2.6f);
  // The cabin is built from its own floor and raised together with the deck; the legs lean in from
  // 1.6 to 1.1 to meet it.
  return Beam({1.6f, 0.f, 1.6f}, {1.1f, kDeck, 1.1f}, 0.24f, kWhite).Around(4) +
         (Box({3.4f, 0.2f, 3.4f}, kWood) + cabin).Raised(kDeck) + Shadow(2.8f);
}

Model Lighthouse() {
  const Model tower =
      BandedLathe({{2.2f, 0.f}, {2.f, 1.3f}, {1.8f, 2.6f}, {1.6f, 3.9f}, {1.42f, 5.2f}, {1.25f, 6.4f}}, {kRed, kWhite});
  const Model gallery = Lathe({{1.25f, 6.2f}, {1.9f, 6.5f}, {1.9f, 6.9f}, {0.f, 6.9f}}, kNavy);
  const Model lantern = Post(1.f, 1.2f, kYellow, 8).Glowing().Raised(6.9f) + Dome(1.25f, kRed).Glossy().Raised(8.1f) +
                        Sphere(0.25f, kGold, 5).Raised(9.5f);
  // The wall narrows by 0.95 over a height of 6.4, about 8 degrees, so the door and portholes lean
  // back as much. At 4.5 up the radius is 1.52, which leaves the portholes at 1.55 just proud of
  // it.
  return tower + gallery + lantern + Door(kNavy).Pitched(-8.f).OnFront(2.25f) +
         Porthole(0.4f).Pitched(-8.f).Raised(4.5f).OnFront(1.55f).Around(4) +
         Rock().At(2.6f, 0.f, 0.f).Around(3).Turned(60.f) + Shadow(3.4f);
}

}  // namespace

District Beach() {
  const Model palm = Palm();
  const Model ball = BeachBall();
  const Model starfish = Starfish();
  const Model sunbathers = SunSpot(kRed, kBlue).At(-3.f, 0.f, 3.f) + SunSpot(kTeal, kOrange).At(2.f, 0.f, -1.5f);
  const Model huts = Hut(kBlue).At(-3.6f, 0.f, 0.f) + Hut(kRed) + Hut(kTeal).At(3.6f, 0.f, 0.f);
  const Model boards = Surfboard(kOrange).Rolled(8.f) + Surfboard(kPurple).Rolled(-8.f).At(1.3f, 0.f, 0.f);
  const Model toys = ball.At(2.f, 0.f, 3.f) + SwimRing(kRed).At(-3.f, 0.f, -2.f) + starfish.At(-1.f, 0.f, 4.f);
  // The pale dots lie 0.01 above the ellipses, so that the two do not flicker where they overlap.
  // C++ wants these initialisers in the order in which District declares its fields.
  return {
      .ground = kSand,
      .groundCover = Strewn(Decal(Outlines::Ellipse({2.4f, 1.f}, 10), kSand.Shaded(0.94f)), 4) +
                     Strewn(Disc(0.16f, kWhite, 4), 5).Raised(0.01f),
      .frontages = {sunbathers + ball.At(1.5f, 0.f, 3.8f) + palm.Turned(90.f).At(4.6f, 0.f, 4.2f),
                    huts.At(0.f, 0.f, 1.5f) + Patch({11.f, 1.6f}, kWood).At(0.f, 0.f, 3.7f) + palm.At(-3.f, 0.f, -3.f),
                    Sandcastle().At(-2.f, 0.f, 2.5f) + SunSpot(kPink, kYellow).At(2.5f, 0.f, 2.f) +
                        starfish.At(0.5f, 0.f, 4.8f) + palm.Turned(200.f).At(-2.f, 0.f, -3.f),
                    IceCreamKiosk().At(-2.f, 0.f, 1.5f) + SunSpot(kOrange, kTeal).At(3.f, 0.f, -2.f) +
                        SwimRing(kPink).At(3.f, 0.f, 3.5f),
                    SunSpot(kBlue, kRed).At(2.f, 0.f, 3.f) + SunSpot(kPurple, kGreen).At(-2.f, 0.f, -2.5f) +
                        palm.Turned(120.f).At(-4.f, 0.f, 4.f) + SwimRing(kOrange).At(-1.f, 0.f, 3.f)},
      .backyards = {palm.Row(2, {5.f, 0.f, 4.f}), sunbathers, palm.Turned(140.f) + Rock().At(3.f, 0.f, 3.f)},
      .landmarks = {Lighthouse() + starfish.At(3.f, 0.f, 4.f),
                    LifeguardTower() + boards.Turned(60.f).At(3.4f, 0.f, 3.6f) + SwimRing(kRed).At(-3.5f, 0.f, 3.5f)},
      .clearings = {toys + Towel(kPink).Row(2, {2.f, 0.f, 0.4f})},
  };
}

}  // namespace Content::Districts
