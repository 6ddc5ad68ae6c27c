#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "content/interface/kit.h"
#include "game/missions/dispatcher/operator.h"

namespace Content {
namespace {

using namespace Ui;

/// Its children are bars that dance while somebody speaks.
class LevelMeter final : public Component {
  void Update() override {
    const bool isLoud = IsAnyoneSpeaking();
    for (int index = 0; index < transform.ChildCount(); ++index) {
      Transform& bar = transform.Child(index);
      const float swing = std::abs(std::sin(Time::Now() * (7.f + static_cast<float>(index * 5 % 7))));
      bar.SetLocalScale({1.f, Lerp(bar.LocalScale().y, isLoud ? Lerp(0.3f, 1.f, swing) : 0.25f, 0.4f), 1.f});
    }
  }
};

void AddRadio(Widget window) {
  const Widget radio =
      Picture(window, "Radio", "missions/dispatcher/radio", {250.f, 64.f}).Pin(Anchor::LowerCenter, {});
  const Widget meter = Group(radio, "Meter", {}).At(0.f, 2.f).With<LevelMeter>();
  for (int bar = -3; bar <= 3; ++bar) {
    Picture(meter, "Bar", "missions/dispatcher/level", {9.f, 24.f}).At(14.f * static_cast<float>(bar), 0.f);
  }
}

}  // namespace

// It pops up behind a radio in the lower left corner.
void BuildDispatcher(GameCast& cast) {
  const Widget screen = ScreenCanvas("Dispatcher", -1);
  const Widget window =
      Group(SafeArea(screen), "DispatcherWindow", {250.f, 250.f}).Pin(Anchor::LowerLeft).PoppingIn().Hidden();
  Picture(window, "Porthole", "missions/dispatcher/porthole", 230.f).At(0.f, 6.f);
  // Only the legs are cut off, behind the radio: hat and paws may reach over the rim.
  const Widget booth = Group(window, "Booth", {360.f, 300.f}).Pin(Anchor::LowerCenter, {0.f, 32.f}).With<Mask>();
  const Figures::Look look{.skin = Figures::Skins::kTaxiDispatcher, .animation = "idle", .height = 232.f};
  SkeletonAnimation& figure = Figures::AddInterfaceFigure(booth.object, look, {-2.f, -168.f});
  AddRadio(window);
  screen.object.AddAs(cast.dispatcher, Operator::Setup{.operatorAnimator = figure, .window = window});
}

}  // namespace Content
