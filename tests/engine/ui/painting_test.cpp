/*
 * Draws scenes into an offscreen picture of 320 by 180 and checks the colour of single pixels. The
 * fixture supplies the picture, a canvas board and a camera; a test adds its objects, calls Draw
 * and then reads points whose colour follows from the geometry. Rows count upwards, so a larger y
 * is higher on the screen. Points are often chosen where a mirrored, unclipped or wrongly ordered
 * picture would give another colour.
 */
#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "tests/engine/render/props.h"
#include "tests/engine/ui/board.h"
#include "tests/support/log_capture.h"
#include "tests/support/offscreen.h"

namespace {

using namespace Colors;

/// Red on the left half and blue on the right.
Sprite TwoTone() {
  Pixmap picture = Pixmap::Filled(32, 32, kRed);
  // The index runs through the right half row by row: 17, for example, gives column 16 + 1 = 17 in
  // row 1, and 511 gives column 31 in row 31.
  for (int index = 0; index < 16 * 32; ++index) picture.Set(16 + index % 16, index / 16, kBlue);
  return Sprite::Of(Texture::Create(picture));
}

class Painting : public testing::Test {
 protected:
  Painting() { AddCamera(); }

  Image& AddImage(GameObject& parent, Vec2 centre, Vec2 size, Color color = kWhite, Sprite sprite = {}) {
    return Area(parent, centre, size).gameObject.Add<Image>(sprite, color);
  }

  // Members are set up in this order and before the constructor's body, so the offscreen picture
  // exists when the board and then the camera are made.
  Offscreen screen{320, 180};
  GameObject& board = Board();
};

TEST_F(Painting, AMeshASpriteAButtonAndCyrillicText) {
  AddSquare({6, 0, 10}, kGreen);
  AddImage(board, {40, 150}, {60, 40}, kWhite, TwoTone());
  Image& face = AddImage(board, {160, 40}, {200, 60}, kBlue);
  face.gameObject.Add<Button>();
  // This letter is a stem on the left and a bar on top; a stand-in box would be closed all round.
  Area(board, {120, 125}).gameObject.Add<Text>("Г").SetFontSize(100).SetColor(kRed);
  screen.Draw();

  // The square's centre is 93 pixels right of the middle, at 160. Its mirror point, 160 - 93 = 67,
  // has to stay black.
  EXPECT_THAT(screen.At({253, 90}), LooksLike(kGreen)) << "east is on the right";
  EXPECT_THAT(screen.At({67, 90}), LooksLike(kBlack));
  EXPECT_THAT(screen.At({20, 150}), LooksLike(kRed));
  EXPECT_THAT(screen.At({60, 150}), LooksLike(kBlue));
  EXPECT_THAT(screen.At({63, 40}), LooksLike(kBlue));

  // Counts exact red only, so blended edges are left out. The scan starts at 75 because the
  // two-tone picture, whose left half is red too, ends at 70.
  const auto inkOnRow = [&](float y) {
    int ink = 0;
    for (float x = 75; x < 165; ++x) ink += screen.At({x, y}) == kRed;
    return ink;
  };
  EXPECT_GT(inkOnRow(159), 35);
  EXPECT_THAT(inkOnRow(92), testing::AllOf(testing::Gt(6), testing::Lt(18)));
  // Equal counts low down and half way up mean one straight stem.
  EXPECT_EQ(inkOnRow(92), inkOnRow(125));

  Finger::Down({160, 40});
  RunSeconds(0.2f);
  screen.Draw();
  // The face spans 60 to 260, so this point is 3 pixels inside its left edge and turns black as
  // soon as the face is drawn a little smaller. The transform's own scale must stay untouched by
  // that.
  EXPECT_THAT(screen.At({63, 40}), LooksLike(kBlack)) << "the button squashes";
  EXPECT_EQ(face.transform.LocalScale(), kOne);
}

TEST_F(Painting, OrderOpacityAndMasks) {
  // This board is made first but has the higher order, so its green must still cover the red bar
  // drawn at the same place.
  AddImage(Board(1), {20, 20}, {20, 20}, kGreen);
  AddImage(board, {60, 20}, {120, 20}, kRed);
  AddImage(board, {60, 20}, {20, 20}, kBlue);
  GameObject& window = Area(board, {200, 100}, {40, 40}).gameObject;
  window.Add<Mask>();
  window.Add<CanvasGroup>().SetAlpha(0.5f);
  // The child spans 150 to 250, but the window only 180 to 220, so 230 is cut off. White at half
  // opacity over black gives the grey at the centre.
  AddImage(window, {20, 20}, {100, 100});
  screen.Draw();

  EXPECT_THAT(screen.At({20, 20}), LooksLike(kGreen));
  EXPECT_THAT(screen.At({60, 20}), LooksLike(kBlue));
  EXPECT_THAT(screen.At({200, 100}), LooksLike(kGrey));
  EXPECT_THAT(screen.At({230, 100}), LooksLike(kBlack));
}

TEST_F(Painting, WaysToFillARectangleWithASprite) {
  // The image spans 10 to 310 by 40 to 140. Undistorted, it shrinks to a square from 110 to 210,
  // which misses all four points. The border keeps 20 columns on the left and 4 on the right, so
  // the stretched centre comes from blue columns. A fill of 0.3 reaches x = 100 sideways and y =
  // 70 upwards. Clockwise it sweeps 108 degrees from the top; the lower right point stays black
  // because the angle is measured as if the rectangle were square, where it lies at about 132.
  const struct {
    const char* name;
    void (*arrange)(Image&);
    std::array<Color, 4> quarters;  // Upper left, upper right, lower left, lower right.
  } cases[] = {
      {"stretched", [](Image&) {}, {kRed, kBlue, kRed, kBlue}},
      {"undistorted", [](Image& image) { image.preserveAspect = true; }, {kBlack, kBlack, kBlack, kBlack}},
      {"sliced",
       [](Image& image) {
         Sprite sprite = TwoTone();
         sprite.border = {20, 0, 4, 0};
         image.SetSprite(sprite);
       },
       {kBlue, kBlue, kBlue, kBlue}},
      {"framed",
       [](Image& image) {
         Sprite sprite = TwoTone();
         sprite.border = {20, 0, 4, 0};
         image.SetSprite(sprite);
         image.fillCenter = false;
       },
       {kBlack, kBlack, kBlack, kBlack}},
      {"sideways", [](Image& image) { image.SetType(Image::Type::Filled); }, {kRed, kBlack, kRed, kBlack}},
      {"upwards",
       [](Image& image) { image.SetFillMethod(Image::FillMethod::BottomToTop); },
       {kBlack, kBlack, kRed, kBlue}},
      {"round",
       [](Image& image) { image.SetFillMethod(Image::FillMethod::Clockwise); },
       {kBlack, kBlue, kBlack, kBlack}},
  };
  const std::array<Vec2, 4> points{{{60, 110}, {260, 110}, {60, 60}, {260, 60}}};
  for (const auto& [name, arrange, quarters] : cases) {
    Image& image = AddImage(board, {160, 90}, {300, 100}, kWhite, TwoTone());
    // Set for every case, but it shows only in those that turn the image into a filled one;
    // choosing a fill method is enough for that.
    image.SetFillAmount(0.3f);
    arrange(image);
    screen.Draw();
    for (std::size_t index = 0; index < 4; ++index)
      EXPECT_THAT(screen.At(points[index]), LooksLike(quarters[index])) << name;
    // Otherwise the stretched picture of the first case would still show around the narrower one
    // of the second.
    Destroy(image.gameObject);
  }
}

TEST_F(Painting, AMissingFontIsNamedOnceAndTheRestIsDrawn) {
  LogCapture log;
  Resources::SetFolder("nowhere");
  Area(AddImage(board, {50, 50}, {100, 100}, kBlue).gameObject, {50, 50}).gameObject.Add<Text>("Play");
  screen.Draw();
  // The second draw shows that the missing font is not reported again.
  screen.Draw();
  EXPECT_THAT(screen.At({50, 50}), LooksLike(kBlue));
  EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("Fonts/")));
}

TEST_F(Painting, AWorldSpaceCanvasStandsInTheSceneAndCatchesNoTouches) {
  GameObject& gauge = ObjectAt({6, 0, 10});
  gauge.Add<Canvas>(RenderMode::WorldSpace).rectTransform.SetSize({2, 2});
  AddImage(gauge, {1, 1}, {2, 2}, kRed);
  screen.Draw();
  EXPECT_THAT(screen.At({253, 90}), LooksLike(kRed));
  // Neither the pixel where the canvas appears nor its place in the scene, read as a pixel, may
  // hit it.
  EXPECT_FALSE(EventSystem::HitTest({253, 90}) || EventSystem::HitTest({6, 0}));
}

}  // namespace
