/*
 * Checks pictures in memory first, then sprites loaded from an atlas, which is a JSON index and a
 * PNG of the same name under Pictures. The fixture points Resources at a temporary folder, so a
 * test writes its atlas there before it loads a path such as "menu/cars/taxi": the file's name,
 * then the key in its index. Rendering is judged by reading pixels back from an offscreen screen.
 */
#include "engine/render/sprite.h"

#include "engine/render/quad_list.h"
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "platform/files.h"
#include "tests/engine/render/props.h"
#include "tests/support/log_capture.h"
#include "tests/support/offscreen.h"
#include "tests/support/temporary_home.h"

namespace {

/// Red above, half-transparent blue below.
Pixmap Sample() {
  Pixmap sample = Pixmap::Filled(16, 32, Colors::kBlue.WithAlpha(0.5f));
  sample.Paste(0, 0, Pixmap::Filled(16, 16, Colors::kRed));
  return sample;
}

TEST(Pixmap, SurvivesPngExactlyAndJpegNearly) {
  EXPECT_EQ(Pixmap::Decode(Sample().EncodePng()).value().pixels, Sample().pixels);
  // JPEG is lossy and stores no alpha, so colours are compared loosely and at points well away
  // from the border at row 16.
  const Pixmap jpeg = Pixmap::Decode(Sample().EncodeJpeg()).value();
  EXPECT_THAT(jpeg.At(8, 4), LooksLike(Colors::kRed));
  EXPECT_THAT(jpeg.At(8, 28), LooksLike(Colors::kBlue));
}

TEST(Pixmap, ShrinksSmoothlyAndKeepsTheColourOfWhatIsClear) {
  // Clear pixels keep a colour so that a picture's edge does not darken where it is blended with them.
  Pixmap sample = Pixmap::Filled(24, 24, Colors::kBlue.WithAlpha(0.f));
  sample.Paste(0, 0, Pixmap::Filled(24, 12, Colors::kRed));
  const Pixmap shrunk = sample.Resized(16, 16);
  ASSERT_EQ(Vec2(shrunk.width, shrunk.height), Vec2(16, 16));
  EXPECT_THAT(shrunk.At(8, 2), LooksLike(Colors::kRed));
  EXPECT_EQ(shrunk.At(8, 2).a, 1.f);
  EXPECT_THAT(shrunk.At(8, 14), LooksLike(Colors::kBlue));
  EXPECT_EQ(shrunk.At(8, 14).a, 0.f);
  // The edge at row 12 of 24 falls at row 8 of 16, so a smooth filter must mix opaque and clear
  // pixels there.
  EXPECT_GT(shrunk.At(8, 8).a, 0.f);
  EXPECT_LT(shrunk.At(8, 8).a, 1.f);

  // A picture may carry a size without pixels. Resizing it changes the size alone, and a width of
  // 0 is raised to 1.
  const Pixmap sizeOnly = Pixmap{.width = 4, .height = 4}.Resized(0, 2);
  EXPECT_EQ(sizeOnly.width, 1);
  EXPECT_TRUE(sizeOnly.pixels.empty());
}

TEST(Pixmap, RefusesWhatIsNotAWholePictureOfASaneSize) {
  const std::string png = Sample().EncodePng();
  // The last one is a valid PNG, refused for its width of 9000 alone.
  for (const std::string& bytes : {std::string(), std::string("<html>"), png.substr(0, png.size() / 2),
                                   Pixmap::Filled(9000, 1, Colors::kRed).EncodePng()}) {
    EXPECT_FALSE(Pixmap::Decode(bytes)) << bytes.size();
  }
  // At x = 1 a picture of the same width sticks out by one column.
  EXPECT_THROW(Sample().Paste(1, 0, Sample()), std::out_of_range);
}

class Atlases : public testing::Test {
 protected:
  static constexpr char kIndex[] = R"({"sprites": {"cars/taxi":
      {"x": 2, "y": 16, "width": 8, "height": 12, "pivot": [0.5, 0], "border": [1, 2, 3, 4]}}})";

  Atlases() { Resources::SetFolder(_home.Path()); }

  // Both files take the same name, which becomes the first part of the sprite's path.
  void Write(const std::string& name, std::string_view index, std::string_view picture) {
    Platform::Files::Write(_home.Path() + "/Pictures/" + name + ".json", index);
    Platform::Files::Write(_home.Path() + "/Pictures/" + name + ".png", picture);
  }

 private:
  TemporaryHome _home;
};

TEST_F(Atlases, ASpriteIsFoundByItsPath) {
  Write("menu", kIndex, Sample().EncodePng());
  const Sprite taxi = Sprite::Load("menu/cars/taxi");
  // Sprite coordinates rise from the lower left corner while texture rows count down from the top.
  // The lower left corner is therefore at (2, 16 + 12) and the upper right at (2 + 8, 16).
  EXPECT_EQ(taxi.Texel({0, 0}), Vec2(2, 28));
  EXPECT_EQ(taxi.Texel({1, 1}), Vec2(10, 16));
  EXPECT_EQ(taxi.pivot, Vec2(0.5f, 0));
  EXPECT_EQ(taxi.border, Vec4(1, 2, 3, 4));
  EXPECT_EQ(taxi.texture->Pixels().pixels, Sample().pixels);
  EXPECT_EQ(Sprite::Load("menu/cars/taxi").texture, taxi.texture);
}

TEST_F(Atlases, OnALowScreenAPictureIsKeptSmallerAndDrawnJustTheSame) {
  // A red top half on a blue one, the size that a 1080-high screen would show it at.
  Pixmap picture = Pixmap::Filled(256, 256, Colors::kBlue);
  picture.Paste(0, 0, Pixmap::Filled(256, 128, Colors::kRed));
  Write(
      "big",
      R"({"sprites": {"flag": {"x": 0, "y": 0, "width": 256, "height": 256, "pivot": [0.5, 0.5], "border": [0, 0, 0, 0]}}})",
      picture.EncodePng());
  const Sprite flag = Sprite::Load("big/flag");
  ASSERT_TRUE(flag);
  // The size reported stays that of the picture file, however many pixels are kept.
  EXPECT_EQ(flag.texture->Size(), Vec2(256, 256));

  Offscreen screen(320, 180);
  Camera& camera = AddCamera();
  // The quad covers 10 to 170 on both axes with y pointing up, so y = 160 lies in the red half and
  // x = 250 beyond the picture.
  Graphics::OnDrawScreen.Add({&camera, [&flag](QuadList& quads) { quads.Add(flag, {{10, 10}, {160, 160}}); }});
  screen.Draw();
  for (const float x : {20.f, 90.f, 160.f}) {
    EXPECT_THAT(screen.At({x, 160}), LooksLike(Colors::kRed)) << x;
    EXPECT_THAT(screen.At({x, 20}), LooksLike(Colors::kBlue)) << x;
  }
  EXPECT_THAT(screen.At({250, 90}), LooksLike(Colors::kBlack));
}

TEST_F(Atlases, WhatIsMissingOrDamagedIsAnErrorThatNamesIt) {
  const std::string png = Sample().EncodePng();
  Write("good", kIndex, png);
  Write("badIndex", R"({"sprites": {"cars/taxi": {"x": "left"}}})", png);
  Write("badPicture", kIndex, "not a picture");
  Write("cutShort", kIndex, png.substr(0, png.size() / 2));

  LogCapture log;
  for (const char* path : {"good/cars/bus", "good", "none/cars/taxi", "badIndex/cars/taxi", "badPicture/cars/taxi"}) {
    EXPECT_FALSE(Sprite::Load(path)) << path;
    EXPECT_TRUE(log.TakeError(path)) << path;
  }
  EXPECT_TRUE(log.TakeError("badIndex.json"));
  EXPECT_TRUE(log.TakeError("badPicture.png"));
  // Half a PNG still has its header, so the sprite loads, but its pixels come out clear and the
  // error names the picture.
  EXPECT_EQ(Sprite::Load("cutShort/cars/taxi").texture->Pixels().At(0, 0).a, 0.f);
  EXPECT_TRUE(log.TakeError("cutShort.png"));
}

}  // namespace
