/*
 * Builds the park: paths, beds, a playground and a balloon cart as still plots, and a pond, a
 * carousel and a big wheel as landmarks that also move. For those, the plot's model holds what
 * stands still, and the function beside it adds the turning part to the game object. Park() puts
 * the plots together and finally has GrowTufts fill in grass. Ducks serve twice, as a family on
 * the pond and as the carousel's mounts.
 */
#include "content/city/districts/district.h"
#include "content/city/landmarks.h"

namespace Content::Districts {
using namespace Palette;
using namespace Props;
using namespace Buildings;
using namespace Landmarks;
namespace {

Model Duck() {
  const Model head = Sphere(0.32f, kYellow, 6) + Block({0.26f, 0.1f, 0.3f}, kOrange).At(0.f, -0.08f, 0.36f);
  return Dome(0.5f, kYellow, 6).Scaled({1.f, 1.f, 1.35f}) + head.At(0.f, 0.68f, 0.35f);
}

Model Pond() {
  // The surface is flat, and its middle ring at 3.4 is there for the colour: vertices at 4.7
  // become shallows, those at 3.4 and the centre stay deep, and the blend runs between the two
  // rings. The edge at 4.7 just reaches into the sloping rim, so no gap shows.
  const Model water = Lathe({{4.7f, 0.06f}, {3.4f, 0.06f}, {0.f, 0.06f}}, kWater, 14).Painted([](const Vertex& vertex) {
    return Length(vertex.position) > 4.f ? kShallows : kWater;
  });
  const Model lily = Disc(0.5f, kLeaf, 6).OnTop(0.08f) + Flower(kPink);
  return water + Lathe({{5.4f, 0.f}, {5.05f, 0.3f}, {4.6f, 0.f}}, kPavement, 14) + lily.Row(2, {1.f, 0.f, 0.9f}) +
         Rock().At(-4.6f, 0.f, -3.8f) + Bush().At(4.6f, 0.f, -4.2f) + Bush(kBlossom).At(4.9f, 0.f, 4.6f);
}

// The spinner turns about the pond's centre, so ducks moved out to 2.9 swim in a circle. The
// ducklings are turned after they are moved, which swings them along that circle to 38 and 66
// degrees behind the big one. The lift of 0.06 is the water's height.
void AddDucks(GameObject& plot) {
  static const ModelMeshes kFamily = [] {
    const Model duck = Duck();
    const Model duckling = duck.Scaled(0.8f).At(-2.9f, 0.f, 0.f);
    return duck.Scaled(1.4f).At(-2.9f, 0.f, 0.f) + duckling.Turned(-38.f) + duckling.Turned(-66.f);
  }();
  Motion::AddSpinner(plot, kFamily, kUp * 0.06f, kUp, 16.f);
}

void AddCarousel(GameObject& plot) {
  static const ModelMeshes kCarousel = [] {
    const Model canopy = WedgedLathe({{3.9f, 3.f}, {3.9f, 3.45f}, {1.5f, 4.3f}, {0.f, 5.4f}}, {kPink, kWhite}, 16);
    Model carousel = canopy + Sphere(0.35f, kGold, 6).Raised(5.5f) + Post(0.8f, 3.2f, kButter, 8).LitAtNight() +
                     BandedLathe({{3.7f, 0.f}, {3.7f, 0.4f}, {0.f, 0.4f}}, {kPurple, kCream}, 16);
    const Model mount = Duck().Scaled(1.3f).Raised(0.9f);
    // Five mounts at 72 degrees fill the circle, and kToys must hold at least five colours. Moving
    // comes before turning; the other way round, all would land on the same spot.
    for (int i = 0; i < 5; ++i) {
      carousel += (mount.Painted(kToys[i]) + Post(0.07f, 3.f, kGold, 3)).At(-2.8f, 0.f, 0.f).Turned(72.f * i);
    }
    return carousel;
  }();
  Motion::AddSpinner(plot, kCarousel, kZero, kUp, 25.f);
}

Model Slide() {
  const Model tower = Post(0.12f, 3.2f, kYellow, 4).At(0.75f, 0.f, 0.75f).Around(4) +
                      Box({1.8f, 0.2f, 1.8f}, kBlue).Raised(1.6f) +
                      HipRoof({1.6f, 1.1f, 1.6f}, kBlue, 0.25f).Raised(3.1f);
  // Points are given as forward and up. The chute leaves the platform at its edge, 0.9 from the
  // middle, and at its top, 1.6 + 0.2 = 1.8.
  const Outline chute{{0.9f, 1.8f}, {3.f, 0.4f}, {3.9f, 0.25f}, {3.9f, 0.f}, {2.9f, 0.1f}, {0.9f, 1.5f}};
  return tower + Silhouette(chute, 1.1f, kRed).Glossy() + Shadow({3.f, 5.6f}).At(0.f, 0.f, 1.3f);
}

Model Swing() {
  const Model frame = Beam({1.6f, 0.f, 0.9f}, {1.5f, 2.7f, 0.f}, 0.17f, kTeal).Paired().Around(2) +
                      Beam({-1.7f, 2.7f, 0.f}, {1.7f, 2.7f, 0.f}, 0.2f, kOrange);
  return frame + Beam({0.45f, 2.7f, 0.f}, {0.45f, 0.7f, 0.4f}, 0.06f, kWhite).Paired() +
         Block({1.1f, 0.12f, 0.5f}, kRed).At(0.f, 0.6f, 0.4f);
}

// The flowers start at 0.2 and 0.3, below the surface of the mound, so that no stem hangs in the
// air where it slopes.
Model RoundBed(Color petals) {
  return BandedLathe({{2.3f, 0.f}, {2.1f, 0.3f}, {0.f, 0.4f}}, {kPavement, kDarkLeaf}, 10) +
         (Flower(petals).Scaled(1.4f).At(1.5f, 0.f, 0.f).Around(9) +
          Flower(kWhite).Scaled(1.3f).At(0.55f, 0.1f, 0.f).Around(3))
             .Raised(0.2f);
}

Model Picnic() {
  return Chequers(0.7f, 4, 4, kRed, kWhite).OnTop(0.01f) + Block({0.8f, 0.5f, 0.55f}, kWood).Grounded();
}

/// A candy-striped barrow under a little canopy, with a bunch of balloons tied to its mast. It stands along the street.
Model BalloonCart() {
  // The mast's length is worked out from these: 3.3 - 0.5 - 0.8 = 2 on top of the body. Its tip
  // thus stays at kMast, where the balloons are knotted, even if the body or foot changes.
  constexpr Vec3 kBody{1.9f, 0.8f, 1.1f};
  constexpr float kFoot = 0.5f;
  constexpr float kMast = 3.3f;
  const Model stripes = Stripes({kBody.x - 0.3f, kBody.y - 0.22f}, 5, {kPink, kWhite}).Glowing(0.15f);
  const Model body = BevelledBox(kBody, 0.16f, kWhite).Glossy(0.5f) +
                     stripes.Raised(kBody.y / 2).OnFront(kBody.z / 2 + 0.01f).Around(2) +
                     Block({kBody.x + 0.2f, 0.12f, kBody.z + 0.16f}, kPink).Raised(kBody.y);
  const Model canopy = WedgedLathe({{1.35f, 0.f}, {0.7f, 0.4f}, {0.f, 0.55f}}, {kPink, kWhite}, 8)
                           .Scaled({1.f, 1.f, 0.85f})
                           .Raised(2.05f);
  Model cart = body.Raised(kFoot) +
               Wheel(0.5f, 0.16f, kYellow, 7).Turned(90.f).At(0.35f, 0.5f, 0.f).Row(2, kForward * 1.2f) +
               Block({0.12f, kFoot, 0.12f}, kNavy).At(-0.7f, 0.f, 0.f).Row(2, kForward * 0.8f) +
               Beam({-kBody.x / 2, kFoot + 0.5f, 0.f}, {-kBody.x / 2 - 0.6f, kFoot + 1.1f, 0.f}, 0.09f, kNavy) +
               Post(0.05f, kMast - kFoot - kBody.y, kWhite, 3).At(kBody.x / 2 - 0.25f, kFoot + kBody.y, 0.f) +
               Post(0.05f, 2.1f, kWhite, 3).At(-0.6f, kFoot, 0.f) + canopy.At(-0.6f, 0.f, 0.f);
  // Each balloon hangs on its own string from the top of the mast and leans away from the others.
  const Vec3 knot{kBody.x / 2 - 0.25f, kMast, 0.f};
  // The first entry names its type because bare braces there would be taken for those of the array
  // itself.
  const std::array<Vec3, 4> balloons{
      Vec3{-0.1f, 1.5f, 0.f}, {0.5f, 1.1f, 0.4f}, {0.55f, 1.25f, -0.45f}, {-0.35f, 0.9f, 0.5f}};
  for (std::size_t i = 0; i < balloons.size(); ++i) {
    const Vec3 top = knot + balloons[i];
    // The remainder keeps the colour index within kToys. The balloon is stretched before it is
    // raised, and its lower end dips slightly below the end of the string to hide the joint.
    cart += Beam(knot, top, 0.025f, kWhite) +
            Sphere(0.47f, kToys[i * 3 % kToys.size()], 6).Scaled({1.f, 1.18f, 1.f}).Glossy().Raised(0.52f).At(top);
  }
  return cart + Shadow({2.8f, 1.9f});
}

}  // namespace

District Park() {
  const Model tree = RoundTree();
  const Model cherry = RoundTree(kBlossom);
  const Model maple = RoundTree(kOrange);
  // Centred at 3.6 and 4.4 long, the hedges begin 1.4 from the middle and leave an opening of 2.8
  // for the path, which is 2 wide.
  const Model hedges = Hedge(4.4f).At(3.6f, 0.f, 5.4f).Paired();
  const Model paths = Patch({2.f, 7.f}, kSand).At(0.f, 0.f, 2.5f) +
                      Patch(Outlines::Ellipse(Vec2(5.f)), kSand, 1).At(0.f, 0.f, -2.5f) + Bench().At(0.f, 0.f, -3.4f);
  const Model playground = Patch(Outlines::Rounded(Outlines::Rectangle({10.f, 8.f}), 2.5f), kSand) +
                           Slide().Turned(30.f).At(-3.f, 0.f, -1.5f) + Swing().Turned(70.f).At(2.6f, 0.f, 0.f);
  const Model fairground = Patch(Outlines::Ellipse(Vec2(11.f)), kSand);
  District park{
      .ground = kGrass,
      .groundCover = Daisies(),
      .frontages = {paths + hedges + cherry.At(3.6f, 0.f, 2.f) + RoundBed(kYellow).At(-3.5f, 0.f, 1.8f),
                    playground.At(0.f, 0.f, 1.f),
                    tree.Scaled(1.2f).At(-3.f, 0.f, 2.f) + Picnic().Turned(20.f).At(2.f, 0.f, 2.f) +
                        maple.At(3.f, 0.f, -3.f) + FlowerBed(5.f, kRed).At(2.5f, 0.f, 5.2f),
                    paths + hedges + BalloonCart().At(2.6f, 0.f, 3.f) + cherry.At(-3.6f, 0.f, -1.f),
                    RoundBed(kPink).At(0.f, 0.f, 3.f) + Poplar().At(4.2f, 0.f, 3.6f).Paired() +
                        tree.At(0.f, 0.f, -3.f)},
      .backyards = {DistantTree().Row(2, {6.f, 0.f, 3.f}) + DistantTree(kBlossom).At(-2.f, 0.f, 4.f),
                    DistantTree(kLightLeaf).Scaled(1.3f) + Fir().At(4.f, 0.f, 3.f),
                    DistantTree(kOrange).At(2.f, 0.f, -3.f) + DistantTree().Scaled(1.2f).At(-2.f, 0.f, 2.f)},
      .landmarks = {{fairground + BigWheelStand(), AddBigWheel},
                    {Pond(), AddDucks},
                    {fairground + Shadow(5.f), AddCarousel}},
      .clearings = {RoundBed(kRed)},
  };
  // GrowTufts is given a plot's layers and nothing that its motion function will add, so the sand
  // under the carousel is what marks that place as taken.
  GrowTufts(park, kGrass);
  return park;
}

}  // namespace Content::Districts
