#include "content/city/districts/district.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
namespace {

Model Hill(float radius, float height, Color grass) {
  const Model mound = Lathe(
      {{radius, -0.5f}, {radius * 0.75f, height * 0.5f}, {radius * 0.42f, height * 0.88f}, {0.f, height}}, grass, 12);
  return mound.Graded(kDarkGrass, grass) + Fir().At(radius * 0.3f, height * 0.85f, 0.f) +
         DistantTree().At(-radius * 0.4f, height * 0.62f, radius * 0.45f);
}

}  // namespace

District Woods() {
  const Model fir = Fir();
  const Model tree = DistantTree();
  const Model birch = DistantTree(kLightLeaf);
  const std::vector<Plot> thickets{
      fir.Scaled(1.3f).At(-3.f, 0.f, -2.f) + fir.At(3.f, 0.f, 3.f) + tree.At(2.5f, 0.f, -3.f),
      tree.Scaled(1.3f).At(-2.f, 0.f, 2.5f) + fir.Scaled(1.15f).At(3.f, 0.f, -2.f),
      birch.Scaled(1.15f).At(2.5f, 0.f, 2.f) + fir.Scaled(1.4f).At(-2.5f, 0.f, -2.5f) +
          fir.Scaled(0.8f).At(-3.f, 0.f, 3.f)};
  return {.ground = Lerp(kGrass, kDarkGrass, 0.5f), .frontages = thickets, .backyards = thickets};
}

std::vector<Plot> Hills() {
  return {Hill(17.f, 7.f, kLightGrass), Hill(14.f, 5.f, kGrass), Hill(19.f, 10.f, kLightGrass)};
}

}  // namespace Content::Districts
