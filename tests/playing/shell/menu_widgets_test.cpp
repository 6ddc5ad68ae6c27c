/*
 * Checks two small menu widgets on bare objects, without loading a scene: a fader that changes its
 * skin at each showing, and a button that is enabled late and pulsates. Frames are run by hand.
 */
#include "game/shell/menu/menu_widgets.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/shell/garage/button_pulsation.h"
#include "tests/support/frames.h"

namespace {

TEST(MenuWidgets, TheFaderNeverWearsTheSameSkinTwiceInARow) {
  GameObject& fader = GameObject::Create("Fader");
  Image& indicator = fader.CreateChild("Indicator").Add<Image>();
  fader.Add<FaderImageChanger>(FaderImageChanger::Setup{
      .faderImage = fader.Add<Image>(),
      .labelImage = fader.CreateChild("Label").Add<Image>(),
      .endlessIndicators = {indicator},
      .skins = {{.EndlessIndicatorColor = Colors::kRed}, {.EndlessIndicatorColor = Colors::kBlue}}});
  // Switching off and on makes a new showing. Ten in a row leave a blind random pick between two
  // skins little chance to pass.
  for (int showing = 0; showing < 10; ++showing) {
    const Color before = indicator.GetColor();
    fader.SetActive(false);
    fader.SetActive(true);
    EXPECT_NE(indicator.GetColor(), before);
  }
}

TEST(MenuWidgets, AButtonIsHeldBackAndPulsatesWhileTheGameStandsStill) {
  // With time at scale 0, both the delay and the pulse have to run on unscaled time.
  Time::SetScale(0.f);
  GameObject& object = GameObject::Create("Button");
  Button& button = object.Add<Button>();
  object.Add<QuickTools::EnableAfterDelay>(QuickTools::EnableAfterDelay::Setup{1.f, button});
  object.Add<ButtonPulsationAnimation>();

  const auto scaleAfter = [&object](int frames) {
    RunFrames(frames);
    return object.transform.LocalScale().x;
  };
  // The looks fall on frames 15, 120 and 225: a beat, the rest, and a beat again.
  EXPECT_NEAR(scaleAfter(15), 1.2f, 0.01f);
  EXPECT_FALSE(button.Enabled());
  EXPECT_FLOAT_EQ(scaleAfter(105), 1.f) << "it rests after three beats";
  EXPECT_TRUE(button.Enabled());
  EXPECT_NEAR(scaleAfter(105), 1.2f, 0.01f) << "and begins again";
}

}  // namespace
