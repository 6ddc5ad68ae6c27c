/*
 * Records the three crimes as timed scripts: each function opens a Script, adds cars, figures and
 * props, gives them moves by the second, and returns the Director that Finish makes. Nothing moves
 * while these functions run. Board and CallThePolice read a performer's Place() as it stands at
 * that point of the recording, so the order of calls matters even though the times are explicit.
 * The shots of a scene follow one another without a gap, from 0 to its full length.
 */
#include "content/city/props.h"
#include "content/figures/figures.h"
#include "content/police/effects.h"
#include "content/police/props.h"
#include "content/police/scenes/scenes.h"
#include "content/police/sets.h"

namespace Content::Police {
namespace {

using namespace Figures::Skins;
using enum Facing;

constexpr Vec3 kTailPipe{0.f, 0.4f, -1.9f};

/// Jumps into the car, which dips under the weight.
void Board(Performer& robber, Performer& car, float time) {
  constexpr float kJumpSeconds = 0.45f;
  // Vanishes ends at its time, so the robber shrinks over the last 0.25 of the 0.45 seconds and is
  // gone as he lands. Board has to come before GetAway, or he would jump towards the far end of
  // the road.
  robber.Hops({time, time + kJumpSeconds}, car.Place() + kUp * 0.9f, 1.6f).Vanishes(time + kJumpSeconds);
}

// The robbers must be aboard by the given time: in WaterAttack the later one lands at 5.9 + 0.45 =
// 6.35, and the car leaves at 6.5.
void GetAway(Script& script, Performer& car, float time) {
  car.Squashes(time - 0.3f).Moves({time, time + 1.4f}, OnRoad(30.f), Ease::InQuad);
  script.Sound(time - 0.1f, "car_turnon_and_go").Effect(time, Effects::Exhaust(), car, kTailPipe);
}

/// Every crime ends on someone who calls for the police.
void CallThePolice(Script& script, Performer& caller, Span span) {
  // The bubble and the camera are placed around this, so the caller's last move must be recorded
  // before: in CarTheft the bear has run to 7 by then.
  const Vec3 place = caller.Place();
  caller.Faces(span.from, Right).Acts(span.from + 0.6f, "point");
  script.Bubble("missions/police", place + Vec3(1.f, 1.9f, -0.3f))
      .Appears(span.from + 0.6f)
      .Shakes({span.from + 0.9f, span.from + 1.6f}, 5.f);
  script.Sound(span.from + 0.7f, "whistle")
      .Shot(span, {place + Vec3(-0.6f, 3.f, -12.f), place + Vec3(0.f, 1.8f, 0.f)},
            {place + Vec3(0.f, 2.6f, -9.4f), place + Vec3(0.3f, 1.85f, 0.f)});
}

}  // namespace

// Robbers drive up, soak three friends with their water pistols, laugh and make off.
Director& WaterAttack(const Venue& venue) {
  Script script(venue, "WeaponAttack", 9.6f);
  AddModel(script.stage, ShoppingStreet());

  Performer& car = script.Car(Cars::RedCriminalsCar(), OnRoad(-24.f), kRightward);
  car.Moves({0.f, 1.5f}, OnRoad(-6.4f), Ease::OutQuad).Squashes(1.4f);
  script.Shot({0.f, 2.3f}, {{-7.f, 7.f, -19.f}, {-3.f, 2.6f, 5.f}}, {{-1.f, 5.f, -14.f}, {-1.f, 2.2f, 5.f}})
      .Sound(0.1f, "engine_boost3")
      .Sound(1.f, "brake");

  // Keeps the robbers out of step. The wolf gets out 0.15 seconds later but jumps back in 0.15
  // earlier, at 5.75 against 5.9, as he stands nearer to the car.
  float delay = 0.f;
  for (const auto& [skin, post] :
       {std::pair(kRaccoonRobber, OnPavement(-1.5f, -0.5f)), {kWolfRobber, OnPavement(-3.4f, 0.3f)}}) {
    // He is placed in the car from the start, but Appears keeps him too small to see until it has
    // stopped at 1.5.
    Performer& robber = script.Figure(skin, car.Place() + kUp * 0.9f, Right, "aim");
    robber.Appears(1.6f + delay).Hops({1.6f + delay, 2.1f + delay}, post).Acts(3.2f + delay, "squirt");
    robber.Acts(4.9f, "dance").Faces(5.7f, Left).Acts(5.7f, "run");
    Board(robber, car, 5.9f - delay);
    // The jet leaves 1.1 units ahead of the robber, and a yaw of 90 sends it along +x. With a
    // reach of about four units, the raccoon's comes down near 3.6, among the three friends.
    script.Effect(3.2f + delay, Effects::WaterJet(1.5f, 90.f), post + Vec3(1.1f, 1.f, -0.2f));
    delay += 0.15f;
  }

  const auto victim = [&script](const char* skin, Vec3 place, Facing side, const char* pastime) -> Performer& {
    Performer& figure = script.Figure(skin, place, side, pastime);
    return figure.Faces(2.2f, Left).Acts(2.2f, "surprised", "handsUp").Shakes({3.7f, 4.7f}, 6.f).Acts(4.6f, "sad");
  };
  victim("BunnyMama", OnPavement(1.4f, 0.4f), Right, "clap");
  victim("BunnyDaughter", OnPavement(2.7f, -0.6f), Right, "dance");
  Performer& pig = victim("PigPapa", OnPavement(4.1f, 0.3f), Left, "clap");
  static const ModelMeshes kPuddle = Props::Patch(Outlines::Ellipse({4.6f, 2.3f}, 18), Palette::kShallows, 1);
  script.Prop("Puddle", kPuddle, OnPavement(2.8f)).Appears(3.9f);
  script.Shot({2.3f, 5.6f}, {{0.2f, 3.6f, -9.f}, {0.3f, 1.7f, 5.f}}, {{0.6f, 3.f, -7.2f}, {0.5f, 1.6f, 5.f}})
      .Effect(3.6f, Effects::Splashes(), OnPavement(2.8f) + kUp * 1.9f)
      .Sound(2.2f, "surprise")
      .Sound(4.9f, "panda_happiness")
      .Sound(5.8f, "rhino_crying");
  for (const float time : {3.2f, 3.55f, 3.9f, 4.3f}) script.Sound(time, "gun_shot");

  GetAway(script, car, 6.5f);
  script.Shot({5.6f, 7.5f}, {{-2.5f, 5.f, -13.f}, {-2.f, 1.8f, 5.f}}, {{0.f, 5.f, -13.f}, {2.5f, 1.8f, 5.f}});
  CallThePolice(script, pig, {7.5f, 9.6f});
  return script.Finish();
}

// A bear dotes on his blue car. While he reads his paper, robbers tiptoe out of a bush and drive it away.
Director& CarTheft(const Venue& venue) {
  Script script(venue, "CarSteal", 9.9f);
  AddModel(script.stage, CottageStreet());

  Performer& car = script.Car(Cars::BlueCriminalsCar(), OnRoad(0.f), kRightward + 12.f);
  Performer& owner = script.Figure("BearPapa", OnPavement(2.8f, -0.8f), Left, "clap");
  car.Squashes(0.6f);
  // Goes turns the bear towards 4.6, away from the car, so he reads with his back to the robbers.
  owner.Goes({1.6f, 2.8f}, OnPavement(4.6f), "walk_1_main").Acts(2.8f, "reads_standing_newspaper");
  script.Shot({0.f, 2.4f}, {{4.5f, 3.f, -8.f}, {1.4f, 1.5f, 3.f}}, {{2.5f, 3.6f, -10.f}, {1.8f, 1.6f, 3.f}})
      .Effect(0.f, Effects::Hearts(), OnRoad(1.4f) + kUp * 2.2f)
      .Sound(0.6f, "car_signal1");

  float delay = 0.f;
  for (const auto& [skin, x] : {std::pair(kRaccoonRobber, -2.9f), {kWolfRobber, -4.3f}}) {
    Performer& robber = script.Figure(skin, OnPavement(-7.4f, 0.8f), Right, "sneak");
    robber.Appears(2.5f + delay).Goes({2.6f + delay, 4.7f}, OnPavement(x, -0.4f), "sneak");
    // Both reach their spots at 4.7, although the wolf sets out half a second later. A third of
    // the delay then spaces the jumps, at 4.7 and about 4.87, so that he is in by 5.32, just as
    // the car begins to shake.
    Board(robber, car, 4.7f + delay / 3.f);
    delay += 0.5f;
  }
  script.Shot({2.4f, 5.3f}, {{-5.5f, 3.4f, -7.f}, {-5.8f, 1.5f, 5.f}}, {{-2.5f, 3.8f, -9.f}, {-2.f, 1.6f, 5.f}})
      .Sound(2.5f, "sneak")
      .Sound(5.1f, "closed_door");

  // The turn takes out the 12 degrees at which the car was parked, while GetAway has it rolling
  // from 6.2.
  car.Shakes({5.3f, 6.1f}, 5.f).Turns({6.1f, 6.5f}, kRightward);
  owner.Faces(5.6f, Left).Acts(5.6f, "surprised", "handsUp").Hops({5.6f, 6.f}, owner.Place(), 0.7f);
  GetAway(script, car, 6.2f);
  owner.Goes({6.8f, 7.5f}, OnPavement(7.f), "run").Acts(7.5f, "sad");
  script.Shot({5.3f, 7.7f}, {{1.f, 4.6f, -12.f}, {1.8f, 1.7f, 4.f}}, {{3.f, 4.6f, -12.f}, {6.f, 1.7f, 4.f}})
      .Sound(5.3f, "alarm")
      .Sound(7.2f, "rhino_crying");
  CallThePolice(script, owner, {7.7f, 9.9f});
  return script.Finish();
}

// Robbers tiptoe past a guard into the bank, set off its bell, and run out with the money.
Director& BankRobbery(const Venue& venue) {
  Script script(venue, "StealMoney", 9.9f);
  AddModel(script.stage, BankStreet());
  constexpr Vec3 kBeforeDoor = OnPavement(0.f, 1.f);
  constexpr Vec3 kInDoor = kBankDoor - kForward * 0.3f;

  Performer& car = script.Car(Cars::RedCriminalsCar(), OnRoad(-6.4f), kRightward);
  Performer& guard = script.Figure(kPandaGuard, OnPavement(3.2f), Right, "reads_standing_newspaper");
  float delay = 0.f;
  for (const auto& [skin, x] : {std::pair(kRaccoonRobber, -3.f), {kWolfRobber, -4.4f}}) {
    Performer& robber = script.Figure(skin, OnPavement(x), Right, "sneak");
    // Vanishes shrinks the raccoon from 2.45 to 2.7, as he passes through the door. The wolf is
    // gone by 3.1, just before the bells ring at 3.2.
    robber.Moves({0.f, 1.7f + delay}, kBeforeDoor).Moves({1.7f + delay, 2.6f + delay}, kInDoor).Vanishes(2.7f + delay);
    // They turn round and take up the sack at 4, while they can't be seen, and so come out with it
    // at 4.2.
    robber.Faces(4.f, Left)
        .Acts(4.f, "runWithSack")
        .Appears(4.2f + delay)
        .Moves({4.2f + delay, 4.6f + delay}, kBeforeDoor);
    robber.Moves({4.6f + delay, 5.3f + delay}, OnPavement(-3.8f, -0.5f));
    Board(robber, car, 5.3f + delay);
    delay += 0.4f;
  }
  script.Shot({0.f, 3.2f}, {{-3.f, 6.f, -17.f}, {-1.f, 3.4f, 7.f}}, {{0.f, 3.4f, -9.5f}, {0.3f, 2.7f, 7.f}})
      .Sound(0.2f, "sneak");

  static const ModelMeshes kGold = GoldHeap();
  // The heap shrinks from 3.35 to 3.6, behind the coins that burst out at 3.3.
  script.Prop("Gold", kGold, kBankDoor).Vanishes(3.6f);
  static const ModelMeshes kBell = AlarmBell();
  // 2.55 is midway between the porch's columns at 1.9 and 3.2, and 3.75 is just above 3.7, where
  // its beam begins.
  for (const float x : {-2.55f, 2.55f}) {
    script.Prop("Bell", kBell, kBankDoor + Vec3(x, 3.75f, -1.5f)).Shakes({3.2f, 6.8f}, 28.f);
  }
  guard.Faces(3.4f, Left).Acts(3.4f, "surprised", "handsUp").Hops({3.4f, 3.8f}, guard.Place(), 0.8f);
  script.Shot({3.2f, 4.8f}, {{0.5f, 2.8f, -4.5f}, {0.6f, 2.2f, 7.f}}, {{0.3f, 3.f, -6.f}, {0.4f, 2.1f, 7.f}})
      .Sound(3.2f, "bank alarm")
      .Sound(4.9f, "bank alarm")
      .Sound(4.2f, "money_sound")
      .Effect(3.3f, Effects::CoinFountain(), kInDoor - kForward * 1.4f);

  script.Figure(kBankClerk, kInDoor, Left, "run")
      .Appears(5.6f)
      .Moves({5.6f, 6.3f}, OnPavement(1.2f, 0.4f))
      .Acts(6.3f, "sad");
  GetAway(script, car, 6.5f);
  script.Shot({4.8f, 7.7f}, {{-3.f, 4.4f, -11.f}, {-2.8f, 1.9f, 5.f}}, {{-0.5f, 4.8f, -13.f}, {0.5f, 2.f, 5.f}})
      .Sound(6.f, "panda_happiness");
  CallThePolice(script, guard, {7.7f, 9.9f});
  return script.Finish();
}

}  // namespace Content::Police
