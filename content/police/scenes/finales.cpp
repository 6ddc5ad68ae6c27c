/*
 * Records the three finales, in which the player's car and the officer put things right. The two
 * raids share a frame: CornerTheRobbers brings in the cars and returns the performers as a Raid,
 * DropCage and the scene's own lines direct them further, and EndRaid adds the last shot and calls
 * Celebrate. CashReturn has a street of its own and shares only Celebrate. The helpers append keys
 * to the same performers, so they must be called in the order in which things happen.
 */
#include "content/figures/figures.h"
#include "content/police/effects.h"
#include "content/police/props.h"
#include "content/police/scenes/scenes.h"
#include "content/police/sets.h"

namespace Content::Police {
namespace {

using namespace Figures::Skins;
using enum Facing;
using Garage = Ref<ShopGarage::CarSaveController>;

// The raids are seen from behind the chase, which ends at the roadblock.
constexpr Vec3 kRoadblockPlace{0.f, 0.f, 10.f};
constexpr Vec3 kCornered{0.6f, 0.f, 5.f};
constexpr Vec3 kPoliceStop{-3.2f, 0.f, -4.6f};
constexpr Vec3 kOfficersPost{-0.8f, 0.f, -5.2f};
// The robbers stand 0.8 to either side of this, at 1.9 and 3.5, inside a cage that spans 1.05 to
// 4.35.
constexpr Vec3 kCagePlace{2.7f, 0.f, -3.8f};
constexpr Timeline::View kFaceOff{{-0.2f, 6.2f, -18.5f}, {-0.2f, 1.9f, -4.f}};
constexpr Timeline::View kCloserFaceOff{{0.6f, 5.4f, -15.5f}, {0.4f, 1.9f, -4.f}};
// Serves both as the length of the raids and as the end of EndRaid's shot, so the last view holds
// until the scene is over.
constexpr float kRaidSeconds = 9.6f;

/// The officer takes a bow, and a medal comes down over the player's car.
void Celebrate(Script& script, Performer& officer, Performer& car, float time) {
  static const ModelMeshes kMedal = Medal();
  const Vec3 overCar = car.Place() + kUp * 3.3f;
  officer.Acts(time, "salute", "cheer");
  car.Hops({time + 0.5f, time + 0.9f}, car.Place(), 0.5f).Squashes(time + 0.9f);
  // The medal starts at a yaw of 0, so 720 degrees are two full turns and it stops facing the way
  // it began. It appears one unit above its resting place and drops.
  script.Prop("Medal", kMedal, overCar + kUp, 0.f)
      .Appears(time + 0.3f)
      .Moves({time + 0.3f, time + 1.f}, overCar, Ease::OutBounce)
      .Turns({time + 0.3f, time + 1.5f}, 720.f);
  script.Effect(time, Effects::Confetti(), officer.Place()).Sound(time, "cheer").Sound(time + 0.5f, "car_signal0");
}

// Refers to performers that the Script holds, so it must not outlive the Script. The robbers are
// pointers because an array can't hold references.
struct Raid {
  Performer& criminalsCar;
  Performer& policeCar;
  Performer& officer;
  std::array<Performer*, 2> robbers;
};

/// Both cars skid to a halt, and everybody jumps out. It takes three seconds.
Raid CornerTheRobbers(Script& script, const Cars::CarDesign& design, Garage garage, const std::string& robbersStance) {
  static const ModelMeshes kRoadblock = Roadblock();
  script.Prop("Roadblock", kRoadblock, kRoadblockPlace);
  for (const auto& [skin, x, side] : {std::tuple(kPandaGuard, -3.9f, Right), {kCatGuard, 3.9f, Left}}) {
    // The clap waits until Guard has stopped the guard's own behaviour at 6.5.
    script.Guard(skin, {x, 0.f, 8.f}, side, 6.5f).Acts(0.3f, "point").Acts(2.4f, "guard").Acts(6.6f, "clap");
  }

  Performer& car = script.Car(design, {0.5f, 0.f, -24.f}, 0.f);
  // A yaw of 0 looks along +z, the way the chase runs, so 100 degrees leave the car standing
  // across the road.
  car.Moves({0.f, 1.7f}, kCornered, Ease::OutQuad).Turns({0.9f, 1.7f}, 100.f).Squashes(1.65f);
  Performer& police = script.PlayersCar(garage, {-2.f, 0.f, -32.f}, 0.f);
  police.Moves({0.f, 2.2f}, kPoliceStop, Ease::OutQuad).Turns({1.3f, 2.2f}, 148.f).Squashes(2.15f);
  script.Shot({0.f, 2.5f}, {{1.5f, 5.5f, -44.f}, {0.f, 0.8f, -22.f}}, {{0.5f, 5.5f, -17.5f}, {-0.3f, 0.8f, 0.f}})
      .Effect(0.6f, Effects::Exhaust(), car, {0.f, 0.3f, -1.2f})
      .Effect(2.1f, Effects::Puff(), kPoliceStop)
      .Sound(0.3f, "whistle")
      .Sound(1.f, "brake")
      .Sound(1.5f, "car_brake");

  // Each jumper is made at a car's resting place, so his time must not come before that car has
  // stopped: 2.2 against 1.7 for the first robber, 2.6 against 2.2 for the officer.
  const auto jumpOut = [&script](const char* skin, Vec3 from, Vec3 to, Facing side, const std::string& stance,
                                 float time) {
    return &script.Figure(skin, from + kUp * 0.9f, side, stance).Appears(time).Hops({time, time + 0.55f}, to, 1.f);
  };
  return {car,
          police,
          *jumpOut(kOfficer, kPoliceStop, kOfficersPost, Right, "point", 2.6f),
          {jumpOut(kRaccoonRobber, kCornered, kCagePlace - kRight * 0.8f, Left, robbersStance, 2.2f),
           jumpOut(kWolfRobber, kCornered, kCagePlace + kRight * 0.8f, Left, robbersStance, 2.4f)}};
}

// The time is the moment of impact: the fall starts half a second before it and the whistle sounds
// 0.9 seconds before. The cage comes down on a fixed spot, so the robbers must still be standing
// at kCagePlace.
void DropCage(Script& script, const Raid& raid, float time) {
  static const ModelMeshes kCage = Cage();
  constexpr float kFallSeconds = 0.5f;
  script.Prop("Cage", kCage, kCagePlace + kUp * 10.f)
      .Appears(time - kFallSeconds)
      .Moves({time - kFallSeconds, time}, kCagePlace, Ease::InQuad)
      .Squashes(time);
  for (Performer* robber : raid.robbers) robber->Squashes(time).Acts(time, "dizzy").Acts(time + 1.6f, "sad");
  script.Sound(time - 0.9f, "whistle").Sound(time, "closed_door").Effect(time, Effects::Puff(), kCagePlace);
}

// The scene's previous shot has to end at this time. The medal needs 1.6 seconds from here to
// finish spinning, so a raid that ends from 6.8 has it at rest by 8.4 of 9.6.
void EndRaid(Script& script, const Raid& raid, float time) {
  script.Shot({time, kRaidSeconds}, {{-2.5f, 4.4f, -15.f}, {-2.2f, 2.f, -4.f}}, kFaceOff);
  Celebrate(script, raid.officer, raid.policeCar, time + 0.1f);
}

}  // namespace

// The robbers try their water pistols once more, but the officer jumps the jets, and a cage comes down on them.
Director& WaterAttackRaid(const Venue& venue, Garage garage) {
  Script script(venue, "WeaponedCarRaid", kRaidSeconds);
  const Raid raid = CornerTheRobbers(script, Cars::RedCriminalsCar(), garage, "aim");
  for (Performer* robber : raid.robbers) robber->Acts(3.5f, "squirt").Acts(4.3f, "surprised", "handsUp");
  // The officer is off the ground from 3.6 to 4.4. The jet starts 1.7 units away at 3.55, so its
  // drops pass him between about 3.8 and 4.2.
  raid.officer.Acts(3.6f, "float").Hops({3.6f, 4.4f}, kOfficersPost, 1.7f).Acts(4.4f, "point").Acts(5.7f, "guard");
  script.Shot({2.5f, 6.8f}, kFaceOff, kCloserFaceOff)
      .Effect(3.55f, Effects::WaterJet(0.35f, -90.f), kCagePlace + Vec3(-1.8f, 0.8f, -0.6f))
      .Sound(3.5f, "gun_shot")
      .Sound(3.9f, "gun_shot")
      .Sound(5.9f, "rhino_crying");
  DropCage(script, raid, 5.4f);
  EndRaid(script, raid, 6.8f);
  return script.Finish();
}

// The thieves are caged as they tiptoe off, and the bear has his car again.
Director& CarTheftRaid(const Venue& venue, Garage garage) {
  Script script(venue, "StolenCarRaid", kRaidSeconds);
  const Raid raid = CornerTheRobbers(script, Cars::BlueCriminalsCar(), garage, "handsUp");
  // They turn to sneak off at 3.4 but are given no move, so they are still in place when the cage
  // lands at 4.2.
  for (Performer* robber : raid.robbers) robber->Faces(3.4f, Right).Acts(3.4f, "sneak").Faces(4.3f, Left);
  raid.officer.Acts(4.6f, "guard");
  script.Shot({2.5f, 5.f}, kFaceOff, kCloserFaceOff);
  DropCage(script, raid, 4.2f);

  Performer& owner = script.Figure("BearPapa", {-5.5f, 0.f, 3.6f}, Right, "run");
  // He was created with the run animation, so it needs no cue here, and he cheers as his move ends
  // at 5.5.
  owner.Appears(4.7f).Moves({4.8f, 5.5f}, {-2.f, 0.f, 3.6f}).Acts(5.5f, "cheer").Acts(6.8f, "dance");
  raid.criminalsCar.Hops({5.6f, 6.f}, kCornered, 0.5f).Squashes(6.f);
  script.Shot({5.f, 7.f}, {{-1.4f, 3.8f, -5.f}, {-1.6f, 1.7f, 4.5f}}, {{-0.9f, 3.2f, -4.f}, {-0.5f, 1.7f, 4.5f}})
      .Effect(5.4f, Effects::Hearts(), {-0.9f, 2.2f, 3.4f})
      .Sound(5.6f, "car_signal1")
      .Sound(6.f, "panda_happiness");
  EndRaid(script, raid, 7.f);
  return script.Finish();
}

// The officer brings the sacks back to the weeping clerk, and the press takes pictures.
Director& CashReturn(const Venue& venue, Garage garage) {
  Script script(venue, "CashReturn", 9.4f);
  AddModel(script.stage, BankStreet());

  Performer& car = script.PlayersCar(garage, OnRoad(-22.f), kRightward);
  car.Moves({0.f, 1.7f}, OnRoad(-4.2f), Ease::OutQuad).Turns({1.1f, 1.7f}, kRightward + 35.f).Squashes(1.6f);
  Performer& clerk = script.Figure(kBankClerk, OnPavement(2.5f), Left, "sad");
  clerk.Acts(2.6f, "surprised", "clap").Acts(4.8f, "cheer").Acts(6.4f, "dance");
  script.Guard(kPandaGuard, OnPavement(4.1f, 0.6f), Left, 5.f).Acts(5.f, "clap");
  Performer& officer = script.Figure(kOfficer, car.Place() + kUp * 0.9f, Right, "wave");
  officer.Appears(1.9f).Hops({1.9f, 2.4f}, OnPavement(-1.8f, -0.8f)).Acts(2.6f, "point").Acts(4.9f, "guard");
  script.Shot({0.f, 2.4f}, {{-8.f, 6.f, -18.f}, {-4.f, 3.f, 6.f}}, {{-1.5f, 4.6f, -13.f}, {-0.5f, 2.6f, 6.f}})
      .Sound(0.f, "rhino_crying")
      .Sound(1.2f, "car_brake");

  // They pile up in a pyramid.
  float time = 2.6f;
  // Lower sacks come first, so that each layer has something to land on: three on the ground, two
  // at 0.9 and one at 1.8.
  for (const Vec3& place : {Vec3(-0.65f, 0.f, 0.5f),
                            {0.45f, 0.f, 0.5f},
                            {1.55f, 0.f, 0.9f},
                            {-0.1f, 0.9f, 0.7f},
                            {1.f, 0.9f, 0.9f},
                            {0.45f, 1.8f, 0.8f}}) {
    constexpr float kFlightSeconds = 0.6f;
    script.Prop("Sack", MoneySack(), car.Place() + kUp * 1.2f)
        .Appears(time)
        .Hops({time, time + kFlightSeconds}, OnPavement(0.f) + place, 2.f)
        .Squashes(time + kFlightSeconds);
    script.Sound(time + kFlightSeconds, "moneybag_putdown");
    // The six sacks set off between 2.6 and 4.25, and the last lands at 4.85, just before the
    // hearts at 4.9 and the coins at 5. Another sack or a longer step would run into those.
    time += 0.33f;
  }
  script.Shot({2.4f, 6.f}, {{-0.8f, 3.6f, -10.f}, {-0.4f, 2.1f, 5.f}}, {{0.8f, 3.f, -6.5f}, {1.f, 1.9f, 5.f}})
      .Effect(5.f, Effects::CoinFountain(), OnPavement(0.45f) + kUp * 2.f)
      .Effect(4.9f, Effects::Hearts(), clerk.Place() + kUp * 2.4f)
      .Sound(5.f, "money_sound");

  // The press gathers on the pavement on either side, clear of the car and of those whom it has come to see.
  for (const auto& [skin, x, back] : {std::tuple("CatPapa", -8.9f, 0.3f),
                                      {"BunnySon", -7.8f, 1.1f},
                                      {"MouseMama", 5.9f, 1.2f},
                                      {"DogPapa", 6.9f, 0.4f}}) {
    // The sign of x turns everybody towards the middle, and those standing further back than 0.5
    // clap while the others cheer. They have popped up by 5.95, in time for the shot at 6.
    script.Figure(skin, OnPavement(x, back), x < 0.f ? Right : Left, back > 0.5f ? "clap" : "cheer").Appears(5.7f);
  }
  script.Shot({6.f, 9.4f}, {{-1.8f, 3.9f, -11.f}, {-1.6f, 2.f, 4.f}}, {{-0.8f, 4.5f, -14.5f}, {-0.6f, 2.4f, 4.f}});
  // Each is midway between two of the onlookers: -8.9 and -7.8 give -8.35, 5.9 and 6.9 give 6.4.
  for (const float x : {-8.35f, 6.4f}) {
    script.Effect(6.f, Effects::CameraFlashes(1.6f), OnPavement(x, 0.3f) + kUp * 1.9f);
  }
  for (const float flash : {6.2f, 6.9f, 7.4f, 8.2f}) script.Sound(flash, "photo_sound");
  Celebrate(script, officer, car, 6.2f);
  return script.Finish();
}

}  // namespace Content::Police
