/*
 * Turns four wheels by the same amount each frame and sets both sides' rods from one shared crank
 * angle. The rods are placed anew from the rest positions read at start, so rounding errors do not
 * add up.
 */
#include "game/world/traffic/locomotive_controller.h"

namespace {

constexpr float kCrankRadius = 0.3f;
constexpr float kMainRodPitch = 353.f;
constexpr float kMainRodSwing = 9.f;

}  // namespace

void locomotiveController::Start() {
  // `FindRods` reads the position of each part it looks up, so it must not run for a model without
  // rods.
  if (!transform.Find("lodL1")) useLod = false;
  if (useLod) {
    lods_left = FindRods('L');
    lods_right = FindRods('R');
  }
  wheels = {transform.Find("wheelL1"), transform.Find("wheelL2"), transform.Find("wheelR1"), transform.Find("wheelR2")};
}

locomotiveController::Rods locomotiveController::FindRods(char side) const {
  const auto find = [&](int number) {
    const Ref<Transform> part = transform.Find(fmt::format("lod{}{}", side, number));
    return Rod{part, part->LocalPosition()};
  };
  return {find(1), find(2), find(3)};
}

void locomotiveController::Update() {
  const float turn = speed * Time::Delta();
  // At 500 degrees per second, a frame of 0.02 s turns by 10, and the angle goes from 0 to 350.
  deg = Repeat(deg - turn, 360.f);
  for (std::size_t index = 0; index < wheels.size(); ++index) {
    wheels[index]->Rotate({0.f, 0.f, index < wheels.size() / 2 ? -turn : turn});
  }
  if (!useLod) return;
  MoveRods(lods_left);
  MoveRods(lods_right);
}

void locomotiveController::MoveRods(const Rods& rods) const {
  const float sine = std::sin(Radians(deg));
  const float cosine = std::cos(Radians(deg));
  const auto place = [](const Rod& rod, Vec2 onCrank) {
    rod.part->SetLocalPosition({Vec2(rod.rest) + onCrank * kCrankRadius, rod.part->LocalPosition().z});
  };
  const auto& [main, coupling, piston] = rods;
  // The rest position is the bottom of the crank's circle: at 270 degrees the offset is zero, at
  // 90 it is 0.6 up.
  place(main, {cosine, 1.f + sine});
  main.part->SetLocalEulerAngles({kMainRodPitch + kMainRodSwing * sine, 90.f, 90.f});
  place(coupling, {cosine, 1.f + sine});
  place(piston, {cosine, 0.f});
}
