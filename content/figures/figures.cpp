/*
 * Puts animated animals and tapping fingers on game objects. A SkeletonAnimation is added first
 * and then passed to the component that draws it, a SkeletonRenderer in the world or a
 * SkeletonGraphic in the interface. The height asked for, divided by the drawing's height in
 * pixels, gives the scale. Callers get the animation back, to steer the figure with.
 */
#include "content/figures/figures.h"

#include "content/figures/rig.h"
#include "engine/animation/skeleton_graphic.h"
#include "engine/animation/skeleton_renderer.h"
#include "engine/render/blob_shadow.h"

namespace Content::Figures {
namespace {

constexpr float kFingerHeightPixels = 240.f;

SkeletonAnimation& AddTappingFinger(GameObject& parent) {
  return parent.CreateChild("Finger").Add<SkeletonAnimation>(
      SkeletonAnimation::Setup{.data = &Finger(), .animation = "Tap_Down", .unscaledTime = true});
}

}  // namespace

// At the default height of 2, a pixel of the drawing becomes 2 / 480, about 0.0042 units, and the
// depth bias is 0.3.
SkeletonAnimation& MakeFigure(GameObject& object, const Look& look) {
  auto& figure =
      object.Add<SkeletonAnimation>(SkeletonAnimation::Setup{&Animal(), look.skin, look.animation, look.unscaledTime});
  // The bias keeps the ground from cutting off a toe, and a wall from cutting into a waving arm.
  object.Add<SkeletonRenderer>(figure, look.height / kAnimalHeightPixels).style = {.lit = true,
                                                                                   .depthBias = 0.15f * look.height};
  // The shadow's size follows the height: 0.84 by 0.6 for a height of 2.
  if (look.hasShadow) {
    object.CreateChild("Shadow").Add<BlobShadow>(BlobShadow::Setup{.size = Vec2(0.42f, 0.3f) * look.height});
  }
  return figure;
}

SkeletonAnimation& AddFigure(GameObject& parent, const Look& look) {
  return MakeFigure(parent.CreateChild("Figure"), look);
}

// `look.hasShadow` has no effect here.
SkeletonAnimation& AddInterfaceFigure(GameObject& parent, const Look& look, Vec2 position) {
  GameObject& object = parent.CreateChild("Figure");
  auto& figure =
      object.Add<SkeletonAnimation>(SkeletonAnimation::Setup{&Animal(), look.skin, look.animation, look.unscaledTime});
  object.Add<SkeletonGraphic>(figure, look.height / kAnimalHeightPixels).rectTransform.SetAnchoredPosition(position);
  return figure;
}

SkeletonAnimation& AddFinger(GameObject& parent, float height) {
  SkeletonAnimation& finger = AddTappingFinger(parent);
  auto& renderer = finger.gameObject.Add<SkeletonRenderer>(finger, height / kFingerHeightPixels);
  renderer.style.depthTest = false;
  renderer.sortingOrder = 1;
  return finger;
}

// A height of 240 would give a scale of 1; the default of 220 gives about 0.92.
SkeletonAnimation& AddInterfaceFinger(GameObject& parent, float height) {
  SkeletonAnimation& finger = AddTappingFinger(parent);
  finger.gameObject.Add<SkeletonGraphic>(finger, height / kFingerHeightPixels);
  return finger;
}

}  // namespace Content::Figures
