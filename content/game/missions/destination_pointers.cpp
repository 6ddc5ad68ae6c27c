/*
 * Models two pins, one with taxi chequers and one with a flame, through a shared builder that
 * takes a name, a colour and an emblem. The root can be placed freely, since the bouncing and
 * turning happen on the model below it.
 */
#include "content/game/missions/destination_pointers.h"

#include "content/models/kit/kit.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

using namespace Palette;
using Outlines::Drop;

constexpr float kHeadRadius = 1.5f;
constexpr float kHeadHeight = 2.6f;
constexpr float kThickness = 0.6f;

/// Bounces above its parent with its face to the camera.
class Bobbing final : public Component {
  void LateUpdate() override {
    // Runs from 3 to 3.9 above the root. The absolute sine gives a sharp rebound at the bottom,
    // about once a second (pi / 3.2).
    transform.SetLocalPosition(kUp * (3.f + 0.9f * std::abs(std::sin(3.2f * Time::Now()))));
    if (const Ref<Camera> camera = Camera::Main()) transform.LookAt(camera->transform.Position());
  }
};

GameObject& BuildPointer(std::string name, Color color, const Model& emblem) {
  const auto pin = [](float radius, float depth, Color paint) {
    return Extrusion(Drop(radius, radius * kHeadHeight / kHeadRadius), depth, paint, 0.1f).Rolled(180.f);
  };
  const Model face = Disc(1.05f, kWhite, 24) + emblem.OnFront(0.f);
  // The ink pin is 0.16 larger in radius but half as deep, so it shows as a rim round the coloured
  // one.
  const Model model = pin(kHeadRadius + 0.16f, kThickness / 2.f, kInk) + pin(kHeadRadius, kThickness, color) +
                      face.OnFront(kThickness / 2.f);

  GameObject& pointer = GameObject::Create(std::move(name));
  pointer.SetActive(false);
  AddPart(pointer, "Pin", model.Raised(kHeadHeight).Glowing(0.8f)).Add<Bobbing>();
  return pointer;
}

}  // namespace

GameObject& BuildTaxiPointer() { return BuildPointer("TaxiPointer", kTaxi, Chequers(0.46f, 3, 3, kInk, kWhite)); }

GameObject& BuildFirePointer() {
  const Model flame = Decal(Drop(0.55f, 1.1f), kOrange) + Decal(Drop(0.3f, 0.6f), kYellow).Raised(-0.12f).OnFront(0.f);
  return BuildPointer("FirePointer", kFire, flame.Raised(-0.22f));
}

}  // namespace Content
