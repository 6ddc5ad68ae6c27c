/*
 * Models the water barrel and builds the inactive item around it, with a shadow, a scenery
 * collider and a WaterBarrel that is given the transform of the model rather than of the root.
 */
#include "content/fire/barrel.h"

#include "content/models/kit/kit.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/water_barrel.h"

namespace Content::Fire {
namespace {

using namespace Palette;

constexpr float kRadius = 0.9f;
constexpr float kHeight = 1.9f;

/// Open and full to the brim, with a drop on each side. It leans, so that it wobbles as it spins.
Model Barrel() {
  constexpr float kRim = 0.74f;
  // Nine points make eight bands with a colour each, so a point added here needs a colour too. The
  // last two turn inward and down to form the lip.
  const Model staves = BandedLathe({{kRim, 0.f},
                                    {0.82f, 0.2f},
                                    {0.88f, 0.38f},
                                    {kRadius, kHeight / 2.f},
                                    {0.88f, 1.52f},
                                    {0.82f, 1.7f},
                                    {kRim, kHeight},
                                    {0.62f, kHeight},
                                    {0.62f, kHeight - 0.1f}},
                                   {kBlue, kWhite, kBlue, kBlue, kWhite, kBlue, kWhite, kWhite}, 12);
  // A little wider than the opening of 0.62, so that no gap shows around it, and at 1.78 just
  // below the brim.
  const Model water = Disc(0.64f, kShallows).OnTop(kHeight - 0.12f);
  const Model drop = Decal(Outlines::Drop(0.27f, 0.6f, 8), kWhite).Raised(kHeight / 2.f - 0.16f).OnFront(kRadius);
  return (staves + water + drop.Around(4)).Rolled(9.f).Glowing(0.55f).Glossy();
}

void BuildBarrel(GameObject& root) {
  // Made when the first barrel is built, then shared by the later ones.
  static const ModelMeshes kModel = Barrel();
  root.SetTag(Tags::kItem).SetLayer(Layers::kItems).SetActive(false);
  root.Add<BlobShadow>(BlobShadow::Setup{.size = Vec2(1.6f), .opacity = 0.3f, .groundHeight = 0.f});
  // Spans heights from -0.5 to 1.7, and is wider than the staves.
  root.Add<SphereCollider>(1.1f, kUp * 0.6f).MarkAsScenery();
  root.Add<WaterBarrel>(WaterBarrel::Setup{.barrelVisual = AddPart(root, "Model", kModel).transform});
}

}  // namespace

Template BarrelTemplate() { return {"WaterBarrel", BuildBarrel}; }

}  // namespace Content::Fire
