/*
 * Builds the police cars for the garage from the ready-made bodies. A body gets its own extras
 * first, then `AsPolice` adds the door badges and the light bar, and `Finish` makes the design.
 * `AsPolice` needs the final `roof`, because the bar is placed there.
 */
#include "content/models/cars/coachwork.h"

namespace Content::Cars {
namespace {

using namespace Palette;

Model Badge(float radius) { return Decal(Outlines::Star(radius, radius * 0.52f), kGold); }

Coachwork AsPolice(Coachwork car) {
  // A white car gets a band in the police colour and others a white one, so that it stands out
  // from the paint.
  const Color band = car.tub.paint == kWhite ? kPolice : kWhite;
  return car.OnDoors(RoundedPanel({0.86f, 0.34f}, 0.1f, band) + Badge(0.16f).OnFront(0.f)).AddLightBar(kBlue, kRed);
}

Coachwork WithBonnetBadge(Coachwork car) {
  return car.OnBonnet(Disc(0.27f, car.tub.paint == kWhite ? kPolice : kWhite) + Badge(0.22f).OnFront(0.f), 0.56f);
}

Coachwork Van() {
  Coachwork car = Lorry(kPolice);
  // `AddBox` moves `roof` onto the box, where the large badge goes. Putting the cab's roof back at
  // the end lets `AsPolice` set the light bar on the cab.
  const Vec3 cabRoof = car.roof;
  car.AddBox(0.6f, 1.1f, kWhite).OnRoof((Disc(0.6f, kPolice, 16) + Badge(0.5f).OnFront(0.f)).OnTop());
  const Model window = Window({0.9f, 0.5f}, kPolice, 4, 1).Raised(car.Belt() + 0.52f);
  // The box runs from 0.6 to -2.1, so its middle is at z = -0.75, which is x = 0.75 before
  // `OnSides`.
  car += window.Row(2, kRight * 1.15f).At(0.75f, 0.f, 0.f).OnSides(car.tub.width / 2.f + 0.02f) +
         window.OnBack(car.Nose());
  car.roof = cabRoof;
  return car;
}

Coachwork Scout() {
  Coachwork car = Beetle(kWhite, kPolice);
  // Pitched before it is moved, so the aerial leans back about its own foot.
  return car += (Post(0.03f, 1.1f, kSteel) + Sphere(0.11f, kRed, 8).Raised(1.1f))
                    .Pitched(-12.f)
                    .At(0.5f, car.Belt() - 0.1f, -1.15f);
}

Coachwork Ranger() {
  Coachwork car = Pickup(kNavy, 0.72f);
  const Model cone = BandedLathe({{0.26f, 0.f}, {0.19f, 0.2f}, {0.12f, 0.4f}, {0.f, 0.66f}}, {kOrange, kWhite}, 8);
  // The step has a part along z too, so the two cones stand diagonally in the bed.
  return car += cone.Row(2, {0.62f, 0.f, 0.3f}).At(0.f, car.Belt(), -1.f);
}

}  // namespace

std::vector<CarDesign> PoliceCars() {
  return {AsPolice(WithBonnetBadge(Saloon(kPolice, kWhite))).Finish("PoliceCar1"),
          AsPolice(WithBonnetBadge(Jeep(kWhite, kPolice))).Finish("PoliceCar2"),
          AsPolice(WithBonnetBadge(Racer(kPolice, kWhite))).Finish("PoliceCar3"),
          AsPolice(Van()).Finish("PoliceCar4"),
          AsPolice(Scout()).Finish("PoliceCar5"),
          AsPolice(Ranger()).Finish("PoliceCar6")};
}

}  // namespace Content::Cars
