/*
 * Models a flying saucer in four parts that share one origin, at the middle of the rim: hull, ring
 * of lights, pilot and beam. They are separate so that each can move or stretch without the
 * others.
 */
#include "content/highway/saucer_model.h"

#include "content/models/kit/kit.h"

namespace Content::Highway {

using namespace Palette;

namespace {

constexpr float kRadius = 2.3f;
constexpr int kSides = 20;
constexpr Color kAlienGreen = Color::Hex(0x8FE85A);

}  // namespace

Model SaucerHull() {
  // The profile climbs from the axis below to the axis above, with one colour for each of the
  // seven spans between its eight points. It dips from 0.68 to 0.6 at the end, which makes a
  // shallow floor under the glass.
  const Model dish = BandedLathe({{0.f, -0.7f},
                                  {0.8f, -0.65f},
                                  {kRadius - 0.15f, -0.18f},
                                  {kRadius, 0.f},
                                  {kRadius - 0.15f, 0.18f},
                                  {1.35f, 0.55f},
                                  {1.2f, 0.68f},
                                  {0.f, 0.6f}},
                                 {kYellow, kPurple, kPink, kPink, kLilac, kYellow, kPurple}, kSides);
  const Model glass = Dome(1.2f, kWhite.WithAlpha(0.25f), 14).Scaled({1.f, 1.35f, 1.f}).As(Finish::Sheer).Raised(0.65f);
  return dish.Glossy().Glowing(0.25f) + glass;
}

Model SaucerLights() {
  const auto lamp = [](Color color) { return Sphere(0.2f, color, 7).Glowing().At(0.f, 0.34f, kRadius - 0.5f); };
  // Each pair is 36 degrees apart and repeats every 72, so ten evenly spaced lamps alternate in
  // colour. At radius 1.8 and height 0.34 their centres lie on the hull's upper slope.
  return (lamp(kYellow) + lamp(kShallows).Turned(36.f)).Around(5);
}

Model SaucerPilot() {
  const Model eye = Sphere(0.25f, kWhite, 8) + Sphere(0.13f, kInk, 7).At(0.f, 0.f, 0.17f);
  const Model feeler = Tube({{0.2f, 0.4f, 0.f}, {0.4f, 0.75f, 0.f}}, 0.04f, kAlienGreen, 4) +
                       Sphere(0.11f, kPink, 6).At(0.42f, 0.8f, 0.f);
  const Model smile = Decal(Outlines::Arc({}, 0.24f, 180.f, 360.f, 6), kInk).Raised(-0.16f).OnFront(0.62f);
  const Model head =
      Sphere(0.62f, kAlienGreen).Scaled({1.15f, 0.9f, 1.f}) + (eye.At(0.26f, 0.14f, 0.46f) + feeler).Paired() + smile;
  // The face is modelled towards +z, so the half turn must come last to make it look along -z.
  return head.Glowing(0.4f).Pitched(-18.f).Turned(180.f);
}

Model SaucerBeam() {
  const Color light = Color::Hex(0xB8FF8A);
  // Exactly one unit long, so a stretch along y equals the beam's length. The halo lies flat 0.01
  // above the lower end, to stay clear of the ground there.
  const Model cone = Lathe({{0.29f, -1.f}, {0.11f, -0.05f}}, light.WithAlpha(0.4f), 14);
  return cone.As(Finish::Sheer) + Halo(0.42f, light.WithAlpha(0.9f)).Pitched(-90.f).Raised(-0.99f);
}

}  // namespace Content::Highway
