/*
 * Checks how interface rectangles get their place and size: from anchors and the screen, from a
 * new parent, from tweens, from layout groups and from the text inside them. Each test puts
 * rectangles on a board and compares them with numbers that can be worked out by hand. Layout is
 * settled by the frame, so a RunFrame has to stand between a change and the expectation about it.
 * The text tests at the end ask the text or the parser directly and need no frame.
 */
#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/tweens.h"
#include "tests/engine/ui/board.h"

namespace {

TEST(RectTransform, FollowsTheScreenInPixelsAndKeepsWhatTheTransformWasGiven) {
  GameObject& board = Board();
  board.Get<Canvas>()->SetReferenceResolution({640, 360});
  RectTransform& corner = Area(board, {-10, -20}).SetAnchors({1, 1}, {1, 1});
  RectTransform& sheet = Area(board, {}).Stretch({5, 5});
  // On a screen of 1280 by 720 the reference size gives a scale of 2, so the corner lies at 1280 -
  // 2 * 10 = 1260 and 720 - 2 * 20 = 680.
  EXPECT_THAT(corner.transform.Position(), IsAt(1260, 680));

  // A position in pixels is turned back into canvas units: (1200 - 1280) / 2 = -40 and (620 - 720)
  // / 2 = -50.
  corner.transform.SetPosition({1200, 620, 0});
  EXPECT_THAT(corner.AnchoredPosition(), IsAt(-40, -50));

  // Being inactive must not stop the corner from following the screen. At 640 by 480 the scale is
  // 1, so the offset of -40, -50 gives 600, 430, and the sheet loses 5 units on each side.
  corner.gameObject.SetActive(false);
  Screen::SetSize(640, 480);
  RunFrame();
  EXPECT_THAT(corner.transform.Position(), IsAt(600, 430));
  EXPECT_THAT(sheet.Size(), IsAt(630, 470));
}

TEST(RectTransform, ANewParentKeepsThePlaceOnScreenOrElseTheAnchoredPosition) {
  GameObject& board = Board();
  RectTransform& holder = Area(board, {300, 300});
  RectTransform& moved = Area(board, {10, 20});
  RectTransform& adopted = Area(board, {10, 20});
  // The holder's lower left corner is at 250, 250. Staying at 10, 20 therefore takes an offset of
  // -240, -230, while LocalPose keeps the offset and moves the object to 260, 270.
  moved.transform.SetParent(holder.transform);
  adopted.transform.SetParent(holder.transform, Transform::Keep::LocalPose);
  EXPECT_THAT(moved.transform.Position(), IsAt(10, 20));
  EXPECT_THAT(moved.AnchoredPosition(), IsAt(-240, -230));
  EXPECT_THAT(adopted.transform.Position(), IsAt(260, 270));
}

TEST(RectTransform, AnAnchoredMoveLandsExactlyAndIsKilledThroughTheTransform) {
  RectTransform& finger = Area(Board(), {});
  Tweens::AnchoredMove(finger, {0.1f, 200.3f}, 0.1f);
  RunSeconds(0.2f);
  Tweens::AnchoredMove(finger, {500.f, 0.f}, 0.1f);
  // The tween was started on the RectTransform but is killed through its transform, before any
  // frame has run, so the first target must remain, exact to the last bit.
  Tweens::Kill(finger.transform);
  RunSeconds(0.2f);
  EXPECT_EQ(finger.AnchoredPosition(), Vec2(0.1f, 200.3f));
}

TEST(Layout, ARowSharesItsWidthAndFollowsOrderAndActivity) {
  RectTransform& row = Area(Board(), {170, 50}, {340, 100});
  row.gameObject.Add<LayoutGroup>(LayoutGroup::Setup{.spacing = 10, .padding = Padding::All(10)});
  RectTransform& fixed = Area(row.gameObject, {});
  fixed.gameObject.Add<LayoutElement>(LayoutElement::Setup{.preferredWidth = 40, .flexibleWidth = 0});
  RectTransform& second = Area(row.gameObject, {});
  RectTransform& third = Area(row.gameObject, {});
  // Padding and two gaps leave 340 - 20 - 20 = 300 units. The fixed child takes 40 and the others
  // share 260, so the third spans 200 to 330.
  RunFrame();
  EXPECT_THAT(fixed.WorldCentre(), IsAt(30, 50));
  EXPECT_THAT(third.WorldCentre(), IsAt(265, 50));
  EXPECT_THAT(third.Size(), IsAt(130, 80));

  second.gameObject.SetActive(false);
  third.transform.SetAsFirstSibling();
  // With the second child inactive there is one gap: 320 - 10 - 40 = 270 for the third, now first
  // in the row, and the fixed child spans 290 to 330.
  RunFrame();
  EXPECT_THAT(third.Size(), IsAt(270, 80));
  EXPECT_THAT(fixed.WorldCentre(), IsAt(310, 50));

  third.SetAnchoredPosition({7, 7});  // Nothing that the row depends on has changed, so a tween may do this.
  RunFrame();
  EXPECT_THAT(third.AnchoredPosition(), IsAt(7, 7));
}

TEST(Layout, AFittedColumnGrowsWithItsWrappedTextInOneFrame) {
  RectTransform& column = Area(Board(), {}, {150, 0});
  column.gameObject.Add<LayoutGroup>(LayoutGroup::Setup{.direction = LayoutGroup::Direction::Column});
  column.gameObject.Add<ContentSizeFitter>(ContentSizeFitter::Setup{.height = true});
  Text& text = column.gameObject.CreateChild("Text").Add<Text>("street");
  RunFrame();
  const float lineHeight = column.Size().y;
  ASSERT_GT(lineHeight, text.FontSize());

  // Two words do not fit in a width of 150, so each gets its own line. The width has to reach the
  // text before its height is taken, all within one frame.
  text.SetText("street street street");
  RunFrame();
  EXPECT_THAT(column.Size(), IsAt(150, 3 * lineHeight));
  EXPECT_THAT(text.rectTransform.Size(), IsAt(150, 3 * lineHeight));
}

TEST(Text, BestFitTakesTheLargestSizeThatBreaksNoWord) {
  Text& text = Area(Board(), {}, {120, 400}).gameObject.Add<Text>("Пожалуйста").SetBestFit(5, 60);
  const float fitted = text.FittedSize();
  EXPECT_LE(text.SetFontSize(fitted).PreferredSize(0), 120.f);
  // One unit more must overflow the width, otherwise the fitted size was not the largest.
  EXPECT_GT(text.SetFontSize(fitted + 1).PreferredSize(0), 120.f);
  EXPECT_EQ(text.SetBestFit(5, 60).SetText("7").FittedSize(), 60.f);
}

TEST(Text, MarksStyleLettersAndAnythingElseIsShownAsWritten) {
  // In the last case a broken sequence costs one question mark, however many bytes it has, and the
  // valid letter after the first broken byte is kept.
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a<b>Ж</b><color=#FF0000>€</color>", U"aЖ€"},
      {"1 < 2 </b><color=plaid><color=", U"1 < 2 </b><color=plaid><color="},
      {"\xD0x\x80\xE2\x82", U"?x??"},
  };
  for (const auto& [text, expected] : cases) {
    std::u32string shown;
    for (const Letter& letter : ParseLetters(text, true)) shown += letter.character;
    EXPECT_EQ(shown, expected) << text;
  }
  const std::vector<Letter> letters = ParseLetters(cases[0].first, true);
  EXPECT_TRUE(!letters[0].bold && letters[1].bold && !letters[2].bold);
  EXPECT_TRUE(!letters[1].color && letters[2].color == Colors::kRed);
  // With marks turned off, the tag counts as three ordinary letters.
  EXPECT_EQ(ParseLetters("<b>", false).size(), 3u);
}

}  // namespace
