/*
 * Decides whether a point lies in a box ahead of a transform, using two marker objects placed at
 * its far corners. Both TestIsInside overloads store the sizes in the public fields, from which
 * Contains reads them.
 */
#include "game/driving/utility/front_zone_contains_tester.h"

#include "game/driving/utility/extensions.h"

bool FrontZoneContainsTester::TestIsInside(float side, float forward, const Transform& main, Vec3 target) {
  lastCustomTarget = main;
  sideDist = side;
  forwardDist = forward;
  return Contains(main, target);
}

bool FrontZoneContainsTester::TestIsInside(float sideSize, float farSize, Vec3 target) {
  sideDist = sideSize;
  forwardDist = farSize;
  return Contains(transform, target);
}

void FrontZoneContainsTester::TryCreateBorders() {
  if (_farRight) return;
  _farRight = GameObject::Create("FarRight").transform;
  _farLeft = GameObject::Create("FarLeft").transform;
}

bool FrontZoneContainsTester::Contains(const Transform& main, Vec3 target) {
  using namespace Extensions;
  TryCreateBorders();
  // `sideDist` is half the width: 10 and 20 make a box 20 wide and 20 long. The markers copy the
  // rotation so that their axes match the box.
  const Vec3 farMiddle = main.Position() + main.Forward() * forwardDist;
  _farRight->SetPosition(farMiddle + main.Right() * sideDist).SetRotation(main.Rotation());
  _farLeft->SetPosition(farMiddle - main.Right() * sideDist).SetRotation(main.Rotation());
  // With those sizes, an origin at zero and forward along z, (10, 0, 5) is inside, but (-10, 0, 5)
  // and (0, 0, 20) are not. Height is not limited.
  return FrontTest(main, target) && TestIsRight(*_farLeft, target) && !FrontTest(*_farRight, target) &&
         !TestIsRight(*_farRight, target);
}
