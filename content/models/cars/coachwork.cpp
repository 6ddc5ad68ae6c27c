/*
 * Puts vehicles together from simple shapes that are sized by the tub, the wheels and the cabin.
 * The constructor makes the tub with its face, bumpers and mudguards, and later calls append to
 * `model`. Cabins, bubbles and boxes also move `roof`, the point where `OnRoof` and `AddLightBar`
 * place their parts, so the order of these calls matters. `Finish` keeps the axles apart so that
 * they can turn, while `FinishAsTraffic` merges them into the body. The functions after the
 * members are ready-made bodies that callers decorate further.
 */
#include "content/models/cars/coachwork.h"

namespace Content::Cars {
namespace {

using namespace Palette;

constexpr float kRoofThickness = 0.2f;

/// A headlamp with a pupil and a glint, looking along +z.
Model Eye(float radius) {
  const Model pupil =
      Disc(radius * 0.55f, kInk, 10) + Disc(radius * 0.2f, kWhite, 6).At(0.05f, 0.05f, 0.f).OnFront(0.f);
  const Model lamp = Lathe({{radius, 0.f}, {radius, 0.2f}, {radius * 0.78f, 0.28f}, {0.f, 0.28f}}, kWhite, 10);
  // The lathe stands upright, and the pitch lays its axis along z. The lamp is 0.28 deep, so the
  // pupil goes on its front at 0.28.
  return lamp.Pitched(90.f).Glowing(0.45f).LitAtNight() + pupil.OnFront(0.28f);
}

Model Smile(float width) {
  // From 180 to 360 degrees is the lower half of a circle, which the scaling then flattens.
  const Model mouth = Decal(Outlines::Arc({}, width / 2.f, 180.f, 360.f, 6), kInk);
  const Model tongue = Decal(Outlines::Ellipse({width * 0.45f, width * 0.24f}, 6), kPink).At(0.f, -width * 0.33f, 0.f);
  return (mouth + tongue.OnFront(0.f)).Scaled({1.f, 0.7f, 1.f});
}

Model Mudguard(float wheelRadius, float width, Color color) {
  Outline arch = Outlines::Arc({}, wheelRadius + 0.17f, 12.f, 168.f, 5);
  // The inner edge runs backwards, from 168 to 12 degrees, so that the closed outline goes round
  // the band without crossing itself. The band starts 0.03 outside the wheel and is 0.14 thick.
  for (const Vec2& point : Outlines::Arc({}, wheelRadius + 0.03f, 168.f, 12.f, 5)) arch.push_back(point);
  return Silhouette(arch, width, color).Glossy();
}

Model Glazing(const Model& shape) { return shape.Graded(kDarkGlass, kGlass).Glossy(); }

}  // namespace

// `wheelShape` is moved from here, so the body reads the member `wheels`.
Coachwork::Coachwork(Tub tubShape, Wheels wheelShape) : tub(tubShape), wheels(std::move(wheelShape)) {
  model = RoundedBox({tub.width, tub.height, tub.length}, tub.roundness, tub.paint)
              .Without(-kUp)
              .Grounded(0.22f)
              .Glossy()
              .Raised(tub.floor);
  // Without a cabin the roof is the top of the tub, so `OnRoof` has a place from the start.
  roof = {0.f, Belt(), 0.f};

  const float lampHeight = Belt() - 0.32f;
  const float lampOffset = tub.width / 2.f - 0.36f;
  const Model eye = Eye(0.27f);
  // Set 0.22 behind the nose, a lamp 0.28 deep stands out by 0.06.
  model += eye.At(lampOffset, lampHeight, Nose() - 0.22f) + eye.At(-lampOffset, lampHeight, Nose() - 0.22f);
  model += Smile(0.56f).Raised(tub.floor + 0.46f).OnFront(Nose());
  model += BevelledBox({0.4f, 0.24f, 0.2f}, 0.07f, kRed)
               .Glowing(0.8f)
               .At(lampOffset, lampHeight - 0.11f, 0.06f - Nose())
               .Paired();
  model += Panel({0.46f, 0.2f}, kCream).Raised(tub.floor + 0.38f).OnBack(Nose());
  // The row is centred, which puts a bumper 0.05 inside either end of the tub. Being 0.34 deep,
  // each stands out by 0.12, so a tub of 3.4 gives a length of 3.64 over the bumpers.
  model += BevelledBox({tub.width - 0.06f, 0.24f, 0.34f}, 0.1f, tub.bumpers)
               .Glossy()
               .Raised(tub.floor - 0.04f)
               .Row(2, {0.f, 0.f, tub.length - 0.1f});

  const Model mudguard = Mudguard(wheels.radius, wheels.width, wheels.mudguards.value_or(tub.paint));
  for (const Vec3& axle : AxlePlaces()) model += mudguard.At(axle + kRight * (tub.width / 2.f - 0.08f)).Paired();
}

Coachwork& Coachwork::operator+=(const Model& part) {
  model += part;
  return *this;
}

Coachwork& Coachwork::AddCabin(Cabin cabin) {
  // The glass starts a little below the tub's top, so that no gap shows where they meet.
  const float foot = Belt() - 0.08f;
  const float top = Belt() + cabin.height;
  const float footHalf = tub.width / 2.f - 0.13f;
  const float topHalf = footHalf - 0.12f;
  const float roofRear = cabin.rear + cabin.rearRake;
  const float roofFront = cabin.front - cabin.frontRake;
  const float length = cabin.front - cabin.rear;

  // The taper shrinks the top and shifts it by half the difference of the rakes. With the default
  // cabin the length goes from 1.85 to 1.21, and the middle moves from -0.125 to -0.185, which is
  // also where the roof is centred.
  model += Glazing(Block({footHalf * 2.f, top - foot, length}, kGlass)
                       .Tapered({topHalf / footHalf, (roofFront - roofRear) / length},
                                {0.f, (cabin.rearRake - cabin.frontRake) / 2.f}))
               .At(0.f, foot, cabin.rear + length / 2.f);
  // One pillar more than windows on either side: two windows give shares of 0, 0.5 and 1.
  // `sideWindows` must be at least 1, because the share is divided by it.
  for (int pillar = 0; pillar <= cabin.sideWindows; ++pillar) {
    const float share = static_cast<float>(pillar) / static_cast<float>(cabin.sideWindows);
    const Vec3 from{footHalf - 0.04f, foot, Lerp(cabin.rear + 0.04f, cabin.front - 0.04f, share)};
    const Vec3 to{topHalf - 0.04f, top, Lerp(roofRear + 0.04f, roofFront - 0.04f, share)};
    model += Beam(from, to, 0.17f, tub.paint).Paired();
  }

  // The upper face of the slab. The slab starts 0.04 below the top of the glass, so the two
  // overlap.
  roof = {0.f, top + kRoofThickness - 0.04f, (roofRear + roofFront) / 2.f};
  // The roof overhangs the top of the glass by 0.1 at the sides and 0.12 at the front and rear.
  const Outline plan =
      Outlines::Rounded(Outlines::Rectangle({topHalf * 2.f + 0.2f, roofFront - roofRear + 0.24f}), 0.25f);
  return *this +=
         Slab(plan, kRoofThickness, cabin.roof.value_or(tub.paint), 0.12f).Glossy().At(roof - kUp * kRoofThickness);
}

Coachwork& Coachwork::AddBubble(float length, float height, std::optional<Color> cap) {
  const Vec3 radii{tub.width / 2.f - 0.1f, height, length / 2.f};
  const Vec3 centre{0.f, Belt() - 0.1f, -0.12f};
  // Cap, pillars and glass are made for a bubble of radius and height 1 and stretched together by
  // `radii`, so they fit at any size. The cap begins at 0.68, below the rim of the glass at 0.72,
  // to cover it.
  const Model top =
      Lathe({{0.76f, 0.68f}, {0.56f, 0.87f}, {0.3f, 0.99f}, {0.f, 1.03f}}, cap.value_or(tub.paint)).Glossy();
  // The pillars follow the same profile as the glass. The turn of 45 degrees below puts them at
  // the corners instead of in the middle of the windscreen.
  const Model pillar = Tube({{1.f, 0.f, 0.f}, {0.92f, 0.4f, 0.f}, {0.72f, 0.72f, 0.f}}, 0.07f, tub.paint, 4);
  const Model glass = Glazing(Lathe({{1.f, 0.f}, {0.92f, 0.4f}, {0.72f, 0.72f}}, kGlass));
  roof = centre + kUp * height;
  return *this += (glass + top + pillar.Turned(45.f).Around(4)).Scaled(radii).At(centre);
}

Coachwork& Coachwork::AddBox(float front, float height, Color color) {
  const float length = front + Nose();
  // Reaches from the tail to `front`: with a nose at 2.1 and a front of 0.6 the box is 2.7 long,
  // with its middle at -0.75. Its foot sinks 0.15 into the tub, and the added height makes up for
  // that.
  roof = {0.f, Belt() + height, front - length / 2.f};
  return *this += BevelledBox({tub.width + 0.04f, height + 0.15f, length}, 0.14f, color)
                      .Glossy(0.5f)
                      .At(0.f, Belt() - 0.15f, roof.z);
}

Coachwork& Coachwork::OnDoors(const Model& decal) {
  return *this += decal.Raised(tub.floor + tub.height / 2.f).OnSides(tub.width / 2.f);
}

Coachwork& Coachwork::OnBonnet(const Model& decal, float inset) {
  return *this += decal.OnTop(Belt()).At(0.f, 0.f, Nose() - inset);
}

Coachwork& Coachwork::AddLightBar(Color left, Color right) {
  const auto lamp = [](Color color) { return RoundedBox({0.5f, 0.3f, 0.36f}, 0.13f, color).Glowing(0.5f).Glossy(); };
  // Fixed at the roof of this moment. A box added later moves `roof` but neither the bar nor this
  // point, so the bar belongs on the cab before the box comes.
  lightBar = roof + kUp * 0.2f;
  return OnRoof(Block({1.16f, 0.16f, 0.26f}, kChrome).Raised(-0.06f) + lamp(left).At(-0.33f, 0.04f, 0.f) +
                lamp(right).At(0.33f, 0.04f, 0.f));
}

// Centred on its own origin, so that a turn about x spins the wheels in place.
Model Coachwork::Axle(int sides) const {
  return Wheel(wheels.radius, wheels.width, wheels.hub, sides).At(tub.width / 2.f - 0.06f, 0.f, 0.f).Paired();
}

std::vector<Vec3> Coachwork::AxlePlaces() const {
  std::vector<Vec3> places;
  // At the height of the radius the wheels touch the road. `RollingWheels` reads the radius back
  // from this height.
  for (const float share : wheels.axles) places.emplace_back(0.f, wheels.radius, share * Nose());
  return places;
}

Model Coachwork::WholeWith(const Model& axle) const {
  Model whole = model;
  for (const Vec3& place : AxlePlaces()) whole += axle.At(place);
  return whole;
}

CarDesign Coachwork::Finish(std::string name) const {
  // Studs show that the wheel is turning.
  const Model studs = Disc(wheels.radius * 0.09f, kSteel, 5).Raised(wheels.radius * 0.27f).Around(4, kForward);
  // The studs go on the outer faces of the wheels, half a wheel's width beyond the wheel's middle.
  const Model axle = Axle(16) + studs.OnSides(tub.width / 2.f - 0.06f + wheels.width / 2.f);
  // The size is measured with the axles in place, but `model` goes without them, as `MakeCar` adds
  // them as separate parts.
  return {std::move(name), WholeWith(axle).Extent().Size(), model, axle, AxlePlaces(), lightBar, deck};
}

CarDesign Coachwork::FinishAsTraffic(std::string name) const {
  const Model whole = WholeWith(Axle(9));
  // The other fields stay empty, so the vehicle gets no rolling wheels, lights or crane.
  return {std::move(name), whole.Extent().Size(), whole};
}

Coachwork Saloon(Color paint, std::optional<Color> roof) { return Coachwork({paint}, {}).AddCabin({.roof = roof}); }

Coachwork Beetle(Color paint, std::optional<Color> cap) {
  return Coachwork({.paint = paint, .length = 2.9f, .height = 0.86f, .roundness = 0.36f}, {.axles = {0.56f, -0.56f}})
      .AddBubble(2.f, 1.05f, cap);
}

Coachwork Minibus(Color paint, Color roof) {
  return Coachwork({.paint = paint, .length = 3.6f, .height = 1.f}, {.radius = 0.48f})
      .AddCabin({.rear = -1.62f,
                 .front = 1.5f,
                 .height = 0.8f,
                 .frontRake = 0.3f,
                 .rearRake = 0.1f,
                 .sideWindows = 3,
                 .roof = roof});
}

Coachwork Racer(Color paint, Color wing) {
  Coachwork car({.paint = paint, .length = 3.7f, .width = 1.9f, .floor = 0.24f, .height = 0.74f, .bumpers = kInk},
                {.radius = 0.48f, .width = 0.5f, .hub = wing});
  car += BevelledBox({2.f, 0.12f, 0.5f}, 0.05f, wing).Glossy().Pitched(10.f).At(0.f, car.Belt() + 0.42f, -1.6f);
  // The struts begin 0.05 inside the tub and end at 0.45 above it, within the wing that starts at
  // 0.42.
  car += Block({0.1f, 0.5f, 0.24f}, kInk).At(0.55f, car.Belt() - 0.05f, -1.55f).Paired();
  return car.AddCabin(
      {.rear = -1.15f, .front = 0.85f, .height = 0.5f, .frontRake = 0.7f, .rearRake = 0.5f, .sideWindows = 1});
}

Coachwork Jeep(Color paint, Color roof) {
  Coachwork car(
      {.paint = paint, .length = 3.3f, .floor = 0.55f, .height = 0.86f, .roundness = 0.18f, .bumpers = kSteel},
      {.radius = 0.62f, .width = 0.5f, .axles = {0.58f, -0.55f}, .mudguards = kInk});
  car += Wheel(0.42f, 0.3f, roof, 10).Turned(90.f).At(0.f, car.Belt() - 0.1f, -car.Nose() - 0.1f);
  return car.AddCabin(
      {.rear = -1.5f, .front = 0.6f, .height = 0.75f, .frontRake = 0.15f, .rearRake = 0.05f, .roof = roof});
}

Coachwork Pickup(Color paint, float wheelRadius) {
  // Larger wheels lift the floor: a radius of 0.5 puts it at 0.35, one of 0.72 at 0.724.
  Coachwork car(
      {.paint = paint, .length = 3.6f, .width = 1.76f, .floor = wheelRadius * 1.7f - 0.5f, .roundness = 0.22f},
      {.radius = wheelRadius, .width = wheelRadius * 0.8f});
  // There is no front wall, because the sides reach z = -0.26 and the cabin, whose rear is at
  // -0.3, closes the bed.
  const Model bed = Block({1.5f, 0.02f, 1.3f}, paint.Shaded(0.6f)) +
                    Block({0.14f, 0.24f, 1.4f}, paint).At(0.72f, -0.04f, 0.f).Paired() +
                    Block({1.58f, 0.24f, 0.14f}, paint).At(0.f, -0.04f, -0.66f);
  car += bed.At(0.f, car.Belt(), -0.96f);
  return car.AddCabin({.rear = -0.3f, .front = 1.f, .frontRake = 0.3f, .rearRake = 0.04f, .sideWindows = 1});
}

Coachwork Veteran(Color paint, Color mudguards, Color roof) {
  Coachwork car({.paint = paint, .length = 3.4f, .width = 1.6f, .floor = 0.45f, .roundness = 0.26f, .bumpers = kGold},
                {.radius = 0.56f, .width = 0.4f, .axles = {0.63f, -0.6f}, .hub = kCream, .mudguards = mudguards});
  // One board passes through the tub and stands out by 0.225 on either side as a step.
  car += Block({2.05f, 0.1f, 1.f}, mudguards).Raised(0.48f);
  car += Sphere(0.11f, kGold, 8).Glossy().At(0.f, car.Belt() + 0.08f, car.Nose() - 0.35f);
  // The negative rake lets the roof reach 0.04 further back than the cabin's foot.
  return car.AddCabin(
      {.rear = -1.45f, .front = 0.35f, .height = 1.f, .frontRake = 0.f, .rearRake = -0.04f, .roof = roof});
}

Coachwork Lorry(Color paint, Color roof) {
  return Coachwork({.paint = paint, .length = 4.2f, .width = 1.9f, .floor = 0.42f, .height = 0.95f, .roundness = 0.22f},
                   {.radius = 0.56f, .axles = {0.6f, -0.56f}})
      .AddCabin({.rear = 0.65f,
                 .front = 1.92f,
                 .height = 0.78f,
                 .frontRake = 0.2f,
                 .rearRake = 0.f,
                 .sideWindows = 1,
                 .roof = roof});
}

Model Suitcase(Vec3 size, Color color) {
  // The straps are slightly larger than the case, so that their faces do not coincide with its own
  // and flicker.
  return BevelledBox(size, 0.06f, color) +
         Block({0.08f, size.y + 0.015f, size.z + 0.03f}, kDarkWood).Row(2, kRight * size.x * 0.55f);
}

Model Tank(float radius, float length, Color color, Color hoops) {
  const float half = length / 2.f;
  // The profile is measured from the middle. `length` must exceed 0.6, or the two shoulders change
  // places.
  const Model drum = Lathe({{0.f, -half},
                            {radius * 0.7f, 0.08f - half},
                            {radius, 0.3f - half},
                            {radius, half - 0.3f},
                            {radius * 0.7f, half - 0.08f},
                            {0.f, half}},
                           color);
  // Made standing and then pitched to lie along z. The hoops end up a quarter of the length from
  // the middle, on either side.
  return (drum.Glossy() + Post(radius + 0.03f, 0.16f, hoops, 12).Raised(-0.08f).Row(2, kUp * half)).Pitched(90.f);
}

}  // namespace Content::Cars
