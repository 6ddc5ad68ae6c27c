/*
 * Builds seven taxi designs, each a body with its own extras that then goes through one shared
 * step for the roof sign and chequered doors and is finished under a name. That step takes its
 * `Coachwork` by value and changes its own copy. Since the sign goes on last, a builder must leave
 * `roof` where the sign belongs.
 */
#include "content/models/cars/coachwork.h"

namespace Content::Cars {
namespace {

using namespace Palette;

/// The roof sign and the chequers by which a child knows a taxi.
Coachwork AsTaxi(Coachwork car, Color sign = kWhite) {
  // The sign is 0.38 high, so 0.19 brings the centred board to the middle of its face, and half
  // the depth of 0.36 gives the 0.18 used front and back. The final -0.03 sinks its foot into the
  // roof.
  const Model chequers = Chequers(0.11f, 6, 2, kInk, sign).Raised(0.19f);
  car.OnRoof((BevelledBox({0.9f, 0.38f, 0.36f}, 0.07f, sign) + chequers.OnFront(0.18f) + chequers.OnBack(0.18f))
                 .Glowing(0.3f)
                 .LitAtNight()
                 .Raised(-0.03f));
  return car.OnDoors(Chequers(0.14f, 6, 2, kInk, kWhite));
}

Coachwork Classic() { return Saloon(kTaxi).OnBonnet(Chequers(0.17f, 2, 3, kInk, kWhite)); }

Coachwork AirportBus() {
  Coachwork car = Minibus(kTaxi, kWhite);
  car.OnRoof(Suitcase({0.95f, 0.3f, 0.7f}, kRed).At(0.f, 0.f, -0.85f) +
             Suitcase({0.7f, 0.26f, 0.5f}, kTeal).Turned(15.f).At(0.f, 0.3f, -0.85f) +
             Suitcase({0.8f, 0.3f, 0.5f}, kPurple).Turned(-8.f));
  // Moved after the luggage is on, so that the sign lands in front of the cases and not among
  // them.
  car.roof.z = 0.9f;
  return car;
}

Coachwork Limousine() {
  Coachwork car({.paint = kPink, .length = 4.3f, .floor = 0.3f, .height = 0.78f, .bumpers = kGold},
                {.radius = 0.46f, .axles = {0.68f, -0.68f}, .hub = kGold});
  car += Silhouette({{-2.1f, 0.f}, {-1.1f, 0.f}, {-2.15f, 0.48f}}, 0.18f, kWhite, 0.04f)
             .At(0.68f, car.Belt() - 0.08f, 0.f)
             .Paired();
  return car.OnBonnet(Decal(Outlines::Star(0.3f, 0.15f), kGold), 0.6f)
      .AddCabin({.rear = -1.45f, .front = 1.15f, .height = 0.6f, .sideWindows = 4, .roof = kWhite});
}

Coachwork BeachBuggy() {
  Coachwork car({.paint = kTeal, .length = 2.9f, .floor = 0.4f, .height = 0.76f, .bumpers = kOrange},
                {.radius = 0.54f, .width = 0.52f, .hub = kOrange, .mudguards = kTaxi});
  const Model seat = RoundedBox({1.3f, 0.5f, 0.3f}, 0.13f, kCream);
  car += Block({1.25f, 0.02f, 1.6f}, kDarkWood).At(0.f, car.Belt(), -0.25f) +
         seat.Row(2, kForward * 0.8f).At(0.f, car.Belt() - 0.1f, -0.65f);
  car += BevelledBox({1.4f, 0.5f, 0.08f}, 0.03f, kGlass).Glossy().Pitched(-15.f).At(0.f, car.Belt(), 0.7f);
  car += Post(0.05f, 1.05f, kWhite).At(0.7f, car.Belt() - 0.05f, -0.25f).Paired().Row(2, kForward * 1.6f);
  const Model stripe = Silhouette(Outlines::Arc({0.f, -1.4f}, 1.75f, 53.f, 127.f, 6), 0.26f, kWhite);
  // White strips stand at -0.52, 0 and 0.52 and the others at ±0.26 and ±0.78, so the two colours
  // alternate every 0.26.
  car += (stripe.Row(3, kRight * 0.52f) + stripe.Painted(kTaxi).Row(4, kRight * 0.52f))
             .At(0.f, car.Belt() + 0.98f, -0.25f);
  // No cabin is added here, so the roof point is set by hand. The arc peaks at 1.75 - 1.4 = 0.35,
  // which is 0.98 + 0.35 = 1.33 over the belt, just above this point.
  car.roof = {0.f, car.Belt() + 1.32f, -0.25f};
  return car;
}

Coachwork Bigfoot() {
  Coachwork car = Pickup(kOrange, 0.76f);
  car += Suitcase({0.9f, 0.45f, 0.7f}, kBlue).Turned(12.f).At(0.f, car.Belt(), -1.f);
  return car += Post(0.08f, 1.1f, kChrome, 8).Glossy().At(0.72f, car.Belt(), -0.42f).Paired();
}

}  // namespace

std::vector<CarDesign> Taxis() {
  return {AsTaxi(Classic()).Finish("Taxi1"),           AsTaxi(Beetle(kTaxi, kGreen), kTaxi).Finish("Taxi2"),
          AsTaxi(AirportBus(), kTaxi).Finish("Taxi3"), AsTaxi(Veteran(kPurple, kInk, kCream), kTaxi).Finish("Taxi4"),
          AsTaxi(Limousine(), kTaxi).Finish("Taxi5"),  AsTaxi(BeachBuggy(), kTaxi).Finish("Taxi6"),
          AsTaxi(Bigfoot(), kTaxi).Finish("Taxi7")};
}

}  // namespace Content::Cars
