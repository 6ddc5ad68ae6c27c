/*
 * Draws small scenes into an offscreen picture and checks single pixels, along with counts of draw
 * calls and triangles. The fixture supplies the screen and a camera; a test places squares,
 * sprites or particles, calls Draw and then reads colours through Seen, which turns a world point
 * into a pixel. Most expected colours are pure, so that a wrong order, side or blend stands out.
 * The counts show what was left out, which the pixels alone could not tell.
 */
#include "engine/render/atmosphere.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/light.h"
#include "engine/render/particle_system.h"
#include "engine/render/quality.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/world_bend.h"
#include "tests/engine/render/props.h"
#include "tests/support/frames.h"
#include "tests/support/offscreen.h"

namespace {

using namespace Colors;

/// Red at the top left, green at the top right, blue below.
std::shared_ptr<Texture> Flag() {
  Pixmap pixels = Pixmap::Filled(16, 16, kBlue);
  pixels.Paste(0, 0, Pixmap::Filled(8, 8, kRed));
  pixels.Paste(8, 0, Pixmap::Filled(8, 8, kGreen));
  return Texture::Create(pixels);
}

class Drawing : public testing::Test {
 protected:
  // Projects with the camera as it stands now, so read before moving it or draw again first. The
  // world bend is not applied: for bent things, pass the place where they end up.
  Color Seen(Vec3 point) const { return screen.At(camera.WorldToScreenPoint(point)); }

  Offscreen screen;
  Camera& camera = AddCamera();
};

TEST_F(Drawing, EastIsOnTheRightWhenLookingNorth) {
  AddSquare({5, 0, 10}, kRed);
  AddSquare({0, 4, 10}, kGreen);
  screen.Draw();
  // Columns 238 and 82 lie 78 pixels to either side of the middle at 160. That is where something
  // 5 units to the side falls at a depth of 10.
  EXPECT_THAT(screen.At({238, 90}), LooksLike(kRed));
  EXPECT_THAT(screen.At({82, 90}), LooksLike(kBlack));
  // Screen rows count from the bottom but picture rows from the top, so the green square above the
  // middle is found at the small row 28.
  EXPECT_THAT(screen.Picture().At(160, 28), LooksLike(kGreen)) << "a picture's rows run from the top";
}

TEST_F(Drawing, OnlyFrontsShowAlsoInAMirror) {
  AddSquare({-6, 0, 10}).transform.SetEulerAngles({0, 180, 0});
  // A negative scale on one axis reverses the winding of the triangles, which would make the front
  // count as a back and vanish.
  AddSquare({-2, 0, 10}).transform.SetLocalScale({-1, 1, 1});
  MeshData mirrored;
  // The same mirroring, this time baked into the vertices, where no transform is left at draw time
  // to reveal it.
  mirrored.Append(Square(), Compose(kZero, kNoRotation, {-1, 1, 1}));
  AddSquare({2, 0, 10}).mesh = Mesh::Create(mirrored);
  MeshRenderer& twoSided = AddSquare({6, 0, 10});
  twoSided.transform.SetEulerAngles({0, 180, 0});
  twoSided.material->twoSided = true;
  screen.Draw();
  EXPECT_THAT(Seen({-6, 0, 10}), LooksLike(kBlack));
  for (const float x : {-2.f, 2.f, 6.f}) EXPECT_THAT(Seen({x, 0, 10}), LooksLike(kWhite)) << x;
}

TEST_F(Drawing, CopiesOfAMeshShareACallAndWhatIsOutOfSightCostsNothing) {
  AddSquare({0, 0, 20}, kRed);
  AddSquare({0, 0, 10}, kGreen);
  AddSquare({4, 0, 10}, kBlue);
  // This square and the next two are left out for different reasons: behind the camera, 50 away
  // with a draw distance of 40, and on a layer the camera does not show. The three that remain
  // make 3 x 2 = 6 triangles in one call, each with its own colour.
  AddSquare({0, 0, -10});
  AddSquare({-4, 0, 50}).drawDistance = 40.f;
  AddSquare({-4, 0, 10}).gameObject.SetLayer(3);
  camera.cullingMask = ~(1u << 3);
  screen.Draw();
  EXPECT_THAT(Seen({0, 0, 10}), LooksLike(kGreen));
  EXPECT_THAT(Seen({4, 0, 10}), LooksLike(kBlue));
  EXPECT_EQ(screen.Statistics().drawCalls, 1);
  EXPECT_EQ(screen.Statistics().triangles, 6);
}

TEST_F(Drawing, AMeshThatReplacesAnotherIsNotMistakenForIt) {
  MeshRenderer& square = AddSquare({0, 0, 10});
  for (const Color color : {kRed, kGreen, kBlue}) {
    const MeshData data = Square({.color = color});
    // Letting go of the old mesh first means the new one may land at the same address. Anything
    // remembered by address alone would then show the previous colour.
    square.mesh = nullptr;
    square.mesh = Mesh::Create(data);
    screen.Draw();
    EXPECT_THAT(Seen({0, 0, 10}), LooksLike(color));
  }
}

TEST_F(Drawing, InTheDarkOnlyLampsAndLitWindowsShine) {
  Atmosphere::Current().ambientColor = kBlack;
  Light& sun = ObjectAt(kZero).Add<Light>();
  sun.color = kRed;
  ObjectAt({-4, 0, 10}).Add<MeshRenderer>(Mesh::Create(Square()));
  ObjectAt({0, 0, 10}).Add<MeshRenderer>(Mesh::Create(Square({.color = kGreen, .glow = 1.f})));
  ObjectAt({4, 0, 10}).Add<MeshRenderer>(Mesh::Create(Square({.color = kBlue, .nightGlow = 1.f})));
  screen.Draw();
  EXPECT_GT(Seen({-4, 0, 10}).r, 0.3f) << "the sun is behind the camera";

  // The sun now shines on the backs and the ambient light is black, so only what glows by itself
  // can be seen. The window with a night glow stays dark until the night lights are there.
  sun.transform.SetEulerAngles({0, 180, 0});
  screen.Draw();
  EXPECT_THAT(Seen({-4, 0, 10}), LooksLike(kBlack));
  EXPECT_THAT(Seen({0, 0, 10}), LooksLike(kGreen));
  EXPECT_THAT(Seen({4, 0, 10}), LooksLike(kBlack));

  const NightLights& lights = sun.gameObject.Add<NightLights>();
  // Runs for the whole fade, so that the window has the full colour of the lights, which replaces
  // its own blue.
  RunSeconds(lights.fadeInSeconds);
  screen.Draw();
  EXPECT_THAT(Seen({4, 0, 10}), LooksLike(lights.color));
  EXPECT_THAT(Seen({-4, 0, 10}), LooksLike(kBlack));
}

TEST_F(Drawing, FogIsLinearAndNothingIsDrawnBeyondIt) {
  Atmosphere::Current() = {.fog = true, .fogColor = kBlue, .fogStart = 10.f, .fogEnd = 30.f};
  AddSquare({-4, 0, 9}, kRed);
  AddSquare({0, 0, 15}, kRed);
  AddSquare({10, 0, 31}, kRed);
  screen.Draw();
  EXPECT_THAT(Seen({-4, 0, 9}), LooksLike(kRed));
  // At 15 the fog is (15 - 10) / (30 - 10) = 0.25 of the way in, so a quarter of the red gives way
  // to blue.
  EXPECT_THAT(Seen({0, 0, 15}), LooksLike(Color{0.75f, 0.f, 0.25f}));
  // Two squares of two triangles each: the one at 31 lies past the end of the fog and is not
  // drawn.
  EXPECT_EQ(screen.Statistics().triangles, 4);
}

TEST_F(Drawing, FarThingsMeltIntoTheSkyBehindThem) {
  camera.background = Camera::Background::Sky;
  camera.backgroundColor = kGreen;
  Atmosphere::Current() = {.fog = true, .fogColor = kBlue, .fogStart = 10.f, .fogEnd = 30.f};
  // Just short of the end of the fog, and high up, where the sky is no longer plain fog colour.
  // The square must match the sky beside it at the same height, not the flat fog colour.
  AddSquare({0, 12, 29.9f}, kRed);
  screen.Draw();
  EXPECT_THAT(screen.At({10, 10}), LooksLike(kBlue));
  EXPECT_THAT(screen.At({10, 179}), LooksLike(kGreen));
  EXPECT_THAT(Seen({0, 12, 29.9f}), LooksLike(Seen({10, 12, 29.9f})));
}

TEST_F(Drawing, TheBendLowersMeshesAndSpritesAlikeAndCullingAllowsForIt) {
  WorldBend& bend = camera.gameObject.Add<WorldBend>();
  bend.flatRadius = 10.f;
  // The drop is the curvature times the square of the distance past the flat radius: 0.04 x 20 x
  // 20 = 16.
  bend.curvature = 0.04f;
  bend.groundHeight.reset();
  // At a distance of 30 things drop by 16: into the view from above, or out of it.
  AddSquare({0, 22, 30}, kRed);
  // Sinks from -8 to -24, below the view, so it must be left out. Culling by the unbent place
  // would wrongly keep it and lose the red square, which comes down from 22 to 6.
  AddSquare({0, -8, 30});
  ObjectAt({0, 12, 30}).Add<SpriteRenderer>(Sprite::Of(Flag())).pixelsPerUnit = 4.f;
  screen.Draw();
  EXPECT_THAT(Seen({0, 6, 30}), LooksLike(kRed));
  // The sprite is 4 units high and sinks from 12 to -4, so -5 falls in its blue lower half.
  EXPECT_THAT(Seen({0, -5, 30}), LooksLike(kBlue));
  EXPECT_EQ(screen.Statistics().triangles, 4);

  bend.SetEnabled(false);
  screen.Draw();
  EXPECT_THAT(Seen({0, 6, 30}), LooksLike(kBlack));
  EXPECT_THAT(Seen({0, -8, 30}), LooksLike(kWhite));
}

TEST_F(Drawing, LeavingOutWhatIsBehindTheHorizonChangesNoPixel) {
  camera.transform.SetPosition({3, 15, -25}).LookAt({0, 0, 7});
  WorldBend& bend = ObjectAt(kZero).Add<WorldBend>();
  RandomStream random;
  for (int x = -200; x <= 200; x += 10) {
    for (int z = -20; z <= 200; z += 10) {
      // Pitched by 90 degrees to lie flat, these tiles form the ground, and the upright squares of
      // random height stand along it. Some of those peep over the horizon, which is where careless
      // culling would show.
      AddSquare(Vec3(x, 0, z), kGreen).transform.SetEulerAngles({90, 0, 0}).SetLocalScale(5.f);
      const float height = random.Range(0.5f, 8.f);
      AddSquare(Vec3(x, height, z), {random.Value(), 0, 1}).transform.SetLocalScale({2, height, 1});
    }
  }
  screen.Draw();
  const Pixmap culled = screen.Picture();
  const int culledTriangles = screen.Statistics().triangles;

  // Without a ground height there is no horizon to cull by, so this second picture is the complete
  // one to compare with.
  bend.groundHeight.reset();
  screen.Draw();
  EXPECT_TRUE(culled.pixels == screen.Picture().pixels);
  // Guards against passing by leaving out nothing: at least a third of the triangles must have
  // been saved.
  EXPECT_LT(culledTriangles, screen.Statistics().triangles * 2 / 3);
}

TEST_F(Drawing, PicturesStandTheRightWayRound) {
  // At 8 pixels a unit the 16 pixel picture is 2 units wide, so points half a unit from its centre
  // lie well inside each coloured part.
  ObjectAt({-3, 0, 5}).Add<SpriteRenderer>(Sprite::Of(Flag())).pixelsPerUnit = 8.f;
  AddSquare({3, 0, 5}).material->texture = Flag();
  screen.Draw();
  for (const float x : {-3.f, 3.f}) {
    EXPECT_THAT(Seen({x - 0.5f, 0.5f, 5}), LooksLike(kRed)) << x;
    EXPECT_THAT(Seen({x + 0.5f, 0.5f, 5}), LooksLike(kGreen)) << x;
    EXPECT_THAT(Seen({x, -0.5f, 5}), LooksLike(kBlue)) << x;
  }
}

TEST_F(Drawing, MeshesOfAnySizeKeepTheirOwnShape) {
  // Past 65,536 vertices two bytes no longer reach them all.
  const std::array<std::size_t, 2> paddings{0, 70'000};
  const std::array<float, 2> places{-2.f, 2.f};
  for (std::size_t index = 0; index < paddings.size(); ++index) {
    MeshData padded;
    // No triangle uses these vertices; they only push the indices of the square up.
    padded.vertices.resize(paddings[index]);
    padded.Append(Square(Vertex{.color = kRed}));
    MeshRenderer& square = AddSquare({places[index], 0, 5});
    square.mesh = Mesh::Create(padded);
    // With the padding this index is 70,003. Cut down to two bytes it would be 4,467, one of the
    // padding vertices, and the square would lose its shape.
    EXPECT_EQ(square.mesh->Index(5), paddings[index] + 3);
  }
  screen.Draw();
  for (const float x : places) {
    EXPECT_THAT(Seen({x + 0.5f, 0.5f, 5}), LooksLike(kRed)) << x;
    EXPECT_THAT(Seen({x + 1.5f, 0.5f, 5}), LooksLike(kBlack)) << x;
  }
}

TEST_F(Drawing, WhatBlendsIsPaintedByOrderAndThenFromTheBack) {
  const Sprite white = Sprite::Of(Texture::Create(Pixmap::Filled(100, 100, kWhite)));
  ObjectAt({0, 0, 5}).Add<SpriteRenderer>(white, kRed.WithAlpha(0.5f));
  AddSquare({0, 0, 6}, kGreen.WithAlpha(0.5f));
  SpriteRenderer& farthest = ObjectAt({0, 0, 7}).Add<SpriteRenderer>(white, kBlue);
  screen.Draw();
  // From the back: blue, then half green gives 0, 0.5, 0.5, then half red gives 0.5, 0.25, 0.25.
  // The order of creation is different, so it cannot give this result by chance.
  EXPECT_THAT(Seen({0, 0, 5}), LooksLike(Color{0.5f, 0.25f, 0.25f}));

  AddSquare({0, 0, 6.5f});
  // A higher order paints the blue sprite last, but it still lies behind the opaque wall at 6.5.
  // Over that white, half green and then half red give 0.75, 0.5, 0.25.
  farthest.sortingOrder = 1;
  screen.Draw();
  EXPECT_THAT(Seen({0, 0, 5}), LooksLike(Color{0.75f, 0.5f, 0.25f})) << "a wall hides it whatever its order";

  // Without the depth test the wall no longer hides it, and being last and opaque it covers
  // everything.
  farthest.style.depthTest = false;
  screen.Draw();
  EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kBlue));
}

TEST_F(Drawing, AShadowStaysOnTheGroundUnderWhatFlies) {
  camera.transform.SetPosition({0, 10, -10}).LookAt(kZero);
  AddSquare(kZero).transform.SetEulerAngles({90, 0, 0}).SetLocalScale(20.f);
  ObjectAt({0, 30, 0}).Add<BlobShadow>(BlobShadow::Setup{.size = {2, 2}, .opacity = 1.f, .groundHeight = 0.f});
  screen.Draw();
  EXPECT_LT(Seen(kZero).r, 0.95f);
  // The shadow is 2 wide and so reaches 1 from its centre; 2 away the ground must be untouched.
  EXPECT_THAT(Seen({2, 0, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, ParticlesShowAsSpritesStreaksOrMeshes) {
  const auto emit = [](float x, ParticleSystem::Setup setup) {
    // With automatic play off, the single Emit below is the only source of particles. No cone and
    // a pitch of -90 send each one straight up, so its place is known.
    setup.playOnEnable = false;
    setup.coneAngle = 0.f;
    setup.shapeAngles = {-90, 0, 0};
    ObjectAt({x, 0, 10}).Add<ParticleSystem>(setup).Emit(1);
  };
  emit(-4, {.size = 2.f, .colors = {kRed}});
  emit(0, {.size = 2.f, .colorOverLife = kGreen, .stretch = 4.f});
  emit(4, {.colors = {kBlue}, .mesh = Mesh::Create(Square({.glow = 1.f}))});
  screen.Draw();
  EXPECT_THAT(Seen({-4, 0, 10}), LooksLike(kRed));
  EXPECT_THAT(Seen({0, -2, 10}), LooksLike(kGreen)) << "the streak trails behind";
  EXPECT_THAT(Seen({4, 0, 10}), LooksLike(kBlue));
}

TEST_F(Drawing, ALaterCameraDrawsOverAnEarlierOne) {
  AddSquare({0, 0, 3}, kRed);
  AddSquare({0, 0, 20}, kGreen).gameObject.SetLayer(1);
  camera.cullingMask = 0b10;
  camera.background = Camera::Background::Keep;
  Camera& earlier = AddCamera();
  // Depth decides the order, not creation: this camera is added second but draws first.
  earlier.depth = -1.f;
  screen.Draw();
  // The green square is far behind the red one, so it shows only if the later camera does not test
  // against the depth left by the earlier. Its background is set to keep, which is why the red
  // survives around it.
  EXPECT_THAT(Seen({0, 0, 3}), LooksLike(kGreen));
  EXPECT_THAT(Seen({0.7f, 0, 3}), LooksLike(kRed));
}

TEST_F(Drawing, ScreenQuadsAreClippedAndFollowAGrowingTexture) {
  const std::shared_ptr<Texture> texture = Flag();
  Sprite sprite{texture, {{0, 0}, {8, 8}}};
  Graphics::OnDrawScreen.Add({&camera, [&sprite](QuadList& quads) {
                                // The clip ends at 50 across and 20 up, so 49, 19 is the last
                                // pixel inside, and one step either way is outside.
                                quads.SetClip(Rect{{0, 0}, {50, 20}});
                                quads.Add(sprite, {{0, 0}, {100, 100}});
                                quads.SetClip({});
                                // A sprite without a texture is painted as plain colour. Half
                                // white over black gives grey, while the alpha of the picture
                                // itself has to stay 1.
                                quads.Add(Sprite(), {{200, 0}, {10, 10}}, kWhite.WithAlpha(0.5f));
                              }});
  screen.Draw();
  EXPECT_THAT(screen.At({49, 19}), LooksLike(kRed));
  EXPECT_THAT(screen.At({50, 19}), LooksLike(kBlack));
  EXPECT_THAT(screen.At({49, 20}), LooksLike(kBlack));
  EXPECT_THAT(screen.At({205, 5}), LooksLike(kGrey));
  EXPECT_EQ(screen.At({205, 5}).a, 1.f);

  // Growing keeps the old pixels in place. The sprite's rectangle is in pixels, so it still means
  // the same part although that is now a smaller share of the texture.
  texture->Grow(64, 32);
  screen.Draw();
  EXPECT_THAT(screen.At({49, 19}), LooksLike(kRed));
  texture->Write(40, 20, Pixmap::Filled(8, 8, kYellow));
  // The callback holds the sprite by reference, so the new rectangle is used at the next draw.
  sprite.rect.position = {40, 20};
  screen.Draw();
  EXPECT_THAT(screen.At({49, 19}), LooksLike(kYellow));
}

TEST_F(Drawing, APictureLikeTheLastOneIsNotPaintedAgain) {
  MeshRenderer& square = AddSquare({0, 0, 5});
  const std::shared_ptr<Texture> texture = Flag();
  Graphics::OnDrawScreen.Add({&camera, [&texture](QuadList& quads) {
                                quads.Add(Sprite{texture, {{0, 0}, {8, 8}}}, {{0, 0}, {20, 20}});
                              }});
  screen.Draw();
  ASSERT_TRUE(screen.Painted());

  // The changes build on one another, as none is undone. Each must cause exactly one painting: the
  // first draw after it paints and the second, with nothing new, does not.
  const struct {
    const char* change;
    std::function<void()> make;
  } changes[] = {
      {"nothing", [] {}},
      {"a mesh moves",
       [&] {
         square.transform.SetPosition({1, 0, 5});
       }},
      {"a mesh is tinted", [&] { square.tint = kRed; }},
      {"a mesh is added",
       [] {
         AddSquare({1, 0, 4}, kRed);
       }},
      {"the camera turns",
       [&] {
         camera.transform.SetEulerAngles({0, 5, 0});
       }},
      {"a picture on the screen changes", [&] { texture->Write(0, 0, Pixmap::Filled(8, 8, kYellow)); }},
      {"the quality changes", [] { Quality::SetLevel(Quality::kLow); }},
      {"the window lost its picture", [&] { screen.Invalidate(); }},
  };
  for (const auto& [change, make] : changes) {
    make();
    screen.Draw();
    EXPECT_EQ(screen.Painted(), change != std::string_view("nothing")) << change;
    screen.Draw();
    EXPECT_FALSE(screen.Painted()) << change;
  }
  // What was painted last is still there to be read.
  EXPECT_THAT(screen.At({10, 10}), LooksLike(kYellow));
  EXPECT_THAT(Seen({1, 0, 4}), LooksLike(kRed));
}

TEST_F(Drawing, ACoverageTextureIsWhiteAsFarAsItIsCovered) {
  // An odd width, as rows of single bytes may have.
  const std::shared_ptr<Texture> texture = Texture::CreateCoverage(5, 4);
  const Sprite sprite{texture, {{0, 0}, {5, 4}}};
  // Each texel covers 50 by 40 pixels. So 125, 60 is the centre of one in the middle column, which
  // the later write covers, and 25, 140 lies in the first column, which it leaves empty.
  Graphics::OnDrawScreen.Add({&camera, [&sprite](QuadList& quads) { quads.Add(sprite, {{0, 0}, {250, 160}}); }});
  screen.Draw();
  EXPECT_THAT(screen.At({125, 60}), LooksLike(kBlack));

  // Only the alpha counts.
  texture->Write(1, 1, Pixmap::Filled(3, 2, kRed.WithAlpha(0.5f)));
  screen.Draw();
  EXPECT_THAT(screen.At({125, 60}), LooksLike(kGrey));
  EXPECT_THAT(screen.At({25, 140}), LooksLike(kBlack));
  EXPECT_THAT(texture->Pixels().At(2, 2), LooksLike(kWhite));
  EXPECT_NEAR(texture->Pixels().At(2, 2).a, 0.5f, 0.01f);
  // Two pixels from column 4 would need a sixth column, and the texture has five.
  EXPECT_THROW(texture->Write(4, 3, Pixmap::Filled(2, 1, kWhite)), std::out_of_range);
}

/// A software rasteriser would shade every sample, so there the highest quality keeps its reach but not the smoothing.
TEST_F(Drawing, OnlyTheHighestQualitySmoothsEdgesAndOnlyOnAGraphicsDevice) {
  // The tilt makes the edges cut across pixels. All colours here are pure, so a byte other than 0
  // or 255 can only come from smoothing.
  AddSquare({0, 0, 5}).transform.SetEulerAngles({0, 0, 20});
  // Beyond its draw distance, but for the highest quality's detail.
  AddSquare({-12, 0, 50}, kRed).drawDistance = 40.f;
  for (const int level : {Quality::kHigh, Quality::kMiddle, Quality::kLow}) {
    Quality::SetLevel(level);
    screen.Draw();
    const auto isBetween = [](std::uint8_t byte) { return byte > 0 && byte < 255; };
    EXPECT_EQ(std::ranges::any_of(screen.Picture().pixels, isBetween), level == Quality::kHigh && !screen.IsSoftware())
        << level;
    EXPECT_THAT(Seen({0, 0, 5}), LooksLike(kWhite));
    // The red square, more than 50 away, adds its two triangles at the highest level alone.
    EXPECT_EQ(screen.Statistics().triangles, level == Quality::kHigh ? 4 : 2) << level;
    EXPECT_EQ(Quality::Level(), level);
  }
}

}  // namespace
