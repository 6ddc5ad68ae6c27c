/*
 * Shows the animated figures in two ways: as a crowd standing in the world, and as three
 * dispatchers talking on an interface canvas.
 */
#include "content/figures/figures.h"
#include "engine/ui/canvas.h"
#include "tools/preview/subject.h"

namespace {

using namespace Content::Figures;

/// Every skin in the world, each at another animation.
const Subject kCrowd("figures", [](GameObject& root) {
  constexpr size_t kPerRow = 11;
  const SkeletonData& animal = Animal();
  for (size_t index = 0; index < animal.skins.size(); ++index) {
    // The remainder starts the animations over when there are more skins than animations.
    const Look look{animal.skins[index].name, animal.animations[index % animal.animations.size()].name};
    // Skin 12 stands in column 1 of row 1, at (2.2, 0, -4).
    AddFigure(root, look).transform.SetLocalPosition({2.2f * (index % kPerRow), 0.f, -4.f * (index / kPerRow)});
  }
});

const Subject kDispatchers("dispatchers", [](GameObject& root) {
  root.Add<Canvas>().SetReferenceResolution({1280, 720});
  // The dispatchers stand at -440, -90 and 260, which leaves the right side to the finger at 460.
  float x = -440.f;
  for (const char* skin : {Skins::kTaxiDispatcher, Skins::kPoliceDispatcher, Skins::kFireDispatcher}) {
    AddInterfaceFigure(root, {.skin = skin, .animation = "talk1", .height = 420.f}, {x, -300.f});
    x += 350.f;
  }
  AddInterfaceFinger(root.CreateChild("Hint", {460.f, 200.f, 0.f}));
});

}  // namespace
