/*
 * Builds the two notices that the framework shows over a scene: a panel with optional parts and a
 * one-line toast. Each builder lays out its widgets on the given root, then adds the framework's
 * view and hands it the parts to work with. The panel's optional parts start hidden, in a column
 * whose height follows its contents. The animation clips find their targets by object name, so
 * renaming a widget can break them.
 */
#include "content/framework/framework_content.h"
#include "content/framework/toy_town.h"
#include "content/interface/kit.h"
#include "content/palette.h"
#include "engine/animation/animator.h"
#include "framework/core/interface/views/service_message.h"
#include "framework/core/interface/views/warning_panel.h"

namespace Content {
namespace {

using namespace Ui;

constexpr float kBoardWidth = 640.f;
constexpr float kAnswerSize = 108.f;

// Keeps the board's column from placing or counting the widget, so that its own anchor and offset
// hold.
Widget OutOfLine(Widget widget) { return widget.With<LayoutElement>(LayoutElement::Setup{.ignoreLayout = true}); }

/// An optional part of the board, as high as it is now.
Widget Part(Widget widget) {
  // The size is read at once, so it must be final before the call. The empty picture, for one,
  // asks the column for its full 190 by 190 though it has no sprite yet.
  const Vec2 size = widget.rect.Size();
  return widget.With<LayoutElement>(LayoutElement::Setup{.preferredWidth = size.x, .preferredHeight = size.y}).Hidden();
}

/// Words that take as many lines as they need.
Widget Words(Widget parent, std::string name, float fontSize, Color color) {
  const Widget words = Group(parent, std::move(name), {});
  words.Add<Text>().SetFontSize(fontSize).SetBold(true);
  return words.Tinted(color).CatchingTouches(false);
}

/// Makes the widget a column that hugs its contents.
Widget Hugging(Widget widget, Padding padding, bool fitsWidth) {
  return widget
      .With<LayoutGroup>(LayoutGroup::Setup{.direction = LayoutGroup::Direction::Column,
                                            .spacing = 16.f,
                                            .padding = padding,
                                            .alignment = Anchor::MiddleCenter,
                                            .expandWidth = false,
                                            .expandHeight = false})
      .With<ContentSizeFitter>(ContentSizeFitter::Setup{.width = fitsWidth, .height = true});
}

SharedController PopInAndOut() {
  constexpr float kInSeconds = 0.3f;
  constexpr float kOutSeconds = 0.2f;
  // Once it has begun to close it takes no more taps.
  const auto fade = [](bool isOpen) {
    // `isOpen` is captured by value, since the inner function outlives this call inside the clip.
    return [isOpen](GameObject& root, float alpha) {
      // The result is used unchecked, so the root needs its CanvasGroup before the clips run;
      // BuildWarningPanel adds it first.
      CanvasGroup& group = *root.Get<CanvasGroup>();
      group.SetAlpha(alpha);
      group.blocksRaycasts = isOpen;
    };
  };
  // The panel is opaque after 0.15 seconds, half way through, so the overshoot of OutBack is seen
  // at full strength. "Board" is looked up by name, and the empty path is the animator's own
  // object.
  const AnimationClip show = AnimationClip("Show", kInSeconds)
                                 .Scale("Board", {{0.f, Vec3(0.6f)}, {kInSeconds, kOne, Ease::OutBack}})
                                 .Drive("", {{0.f, 0.f}, {kInSeconds / 2.f, 1.f}}, fade(true));
  const AnimationClip hide = AnimationClip("Hide", kOutSeconds)
                                 .Scale("Board", {{0.f, kOne}, {kOutSeconds, Vec3(0.7f)}})
                                 .Drive("", {{0.f, 1.f}, {kOutSeconds, 0.f}}, fade(false));
  return std::make_shared<AnimatorController>(AnimatorController{
      .layers = {{.states = {{.name = "Show", .clip = show}, {.name = "Hide", .clip = hide}},
                  .transitions = {{.to = "Show", .trigger = "Show"}, {.to = "Hide", .trigger = "Hide"}}}}});
}

Widget CheckLine(Widget board) {
  // The toggle belongs to the transparent line, not to the box, so the whole 460 by 64 strip is
  // there to tap. The box takes 60 on the left and the words 380 on the right, which leaves 20
  // between them.
  const Widget line = Plate(board, "Toggle", Colors::kClear).At(0.f, 0.f).Sized({460.f, 64.f});
  const Widget box = Card(line, "Box", Vec2(60.f)).Pin(Anchor::MiddleLeft, {});
  line.Add<Toggle>().SetMarks(Picture(box, "Tick", Icon::kTick, 60.f).At(5.f, 6.f).Tinted(Palette::kLightLeaf));
  Paragraph(line, "Text", {}, 28.f, {380.f, 60.f})
      .Pin(Anchor::MiddleRight, {})
      .Get<Text>()
      .SetAlignment(Anchor::MiddleLeft);
  return line;
}

void BuildWarningPanel(GameObject& root) {
  const Widget screen = Widget(root).Fill().With<CanvasGroup>();
  Backdrop(screen, "Backdrop");

  const Widget board =
      Hugging(Group(screen, "Board", {kBoardWidth, 0.f}), {64.f, 64.f, 64.f, 88.f}, false).At(0.f, -20.f);
  OutOfLine(ToyTaxi(board, false)).At(Anchor::UpperCenter, 0.f, 52.f).object.transform.SetLocalScale(0.6f);
  // Left out of the column and stretched over it, the frame grows with the board as parts appear.
  // It is added before the contents, so that they are drawn over it.
  OutOfLine(Panel(board, "Frame", {})).Fill();

  const Widget title = Words(board, "Title", 36.f, Palette::kPolice).Hidden();
  const Widget image = Part(Picture(board, "Picture", {}, 190.f).CatchingTouches());
  const Widget message = Words(board, "Message", 32.f, Palette::kInk).Hidden();
  const Widget toggle = Part(CheckLine(board));
  const Widget indicator = Part(Ring(board, "Indicator", 96.f));

  const Widget answers = OutOfLine(Row(board, "Answers", 64.f)).At(Anchor::LowerCenter, 0.f, 14.f);
  const Widget cancel = RoundButton(answers, "Cancel", Icon::kClose, Hue::Red, kAnswerSize).Hidden();
  const Widget accept = RoundButton(answers, "Accept", Icon::kTick, Hue::Green, kAnswerSize).Hidden();

  Animator& animator = screen.Add<Animator>(PopInAndOut());
  // Runs on real time, so the panel still opens and closes while the game's clock is stopped.
  animator.SetUnscaled(true);
  screen.Add<Lumo::WarningPanel>(Lumo::WarningPanel::Setup{.animator = animator,
                                                           .panel = board,
                                                           .tigle_text = title,
                                                           .warning_text = message,
                                                           .toggle = toggle,
                                                           .toggle_text = toggle.Child("Text"),
                                                           .image = image,
                                                           .process_indicator = indicator,
                                                           .accept_button = accept,
                                                           .cancel_button = cancel});
}

void BuildServiceMessage(GameObject& root) {
  // The root is placed flush with the screen's edge, so the gap is part of it.
  constexpr float kGap = 10.f;
  // The gap of 10 on each side leaves a pill of 760 by 56, and the label's margins leave 700 by 30
  // for one line of text. A width of 780 fits the narrowest service canvas, which is 800.
  const Widget toast = Widget(root).Sized({780.f, 76.f});
  const Widget pill = Pill(toast, "Pill", {}).Fill(Vec2(kGap));
  const Widget message = Label(pill, "Text", {}, 24.f, {}).Fill({30.f, 13.f});
  toast.Add<Lumo::ServiceMessage>(Lumo::ServiceMessage::Setup{.message = message}).SetPosition(Anchor::LowerCenter);
}

}  // namespace

Template WarningPanelTemplate() { return {"WarningPanel", BuildWarningPanel}; }

Template ServiceMessageTemplate() { return {"ServiceMessage", BuildServiceMessage}; }

}  // namespace Content
