#include "framework/services/localization/sliding_panel.h"

#include "engine/ui/scroll_view.h"
#include "framework/core/deferred/do_smooth_instruction.h"
#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/services/localization/lang_button.h"
#include "framework/services/localization/languages.h"

namespace Lumo::Localization {
namespace {

constexpr float kShownArrowDegrees = 180.f;

}  // namespace

void SlidingPanel::Awake() {
  _slider = RectTransform::Of(gameObject);
  if (!_setup.scroller) _setup.scroller = gameObject.GetInChildren<ScrollView>();
}

void SlidingPanel::Init() {
  if (_setup.scroller) {
    _children = _setup.scroller->Content()->gameObject.GetAllInChildren<LangToggle>();
  } else {
    LumoDebugExtensions::Warning(LumoDebug::Localization, "SlidingPanel have no ScrollRect in childrens");
  }
  if (_setup.Rotator) _setup.Rotator->transform.SetLocalRotation(kNoRotation);
  isMoving = false;
  sliderShown = !_setup.default_hidden;
  if (_setup.default_hidden) transform.SetLocalPosition(GetSlidingTarget(false, *_slider));
}

void SlidingPanel::ShowMenu() {
  // Not only while `isMoving`: the arrow's end clears that, and the slide may be a frame behind it.
  StopAllRoutines();
  sliderShown = !sliderShown;
  if (sliderShown && _setup.scroller) ScrollToLanguageInForce();
  isMoving = true;

  const auto run = [this](DoSmoothInstruction move) {
    StartRoutine(move.OnComplete({this, &SlidingPanel::OnStopMove}).Run());
  };
  if (const Ref<RectTransform> arrow = _setup.Rotator) {
    run({arrow->transform.LocalEulerAngles().z, sliderShown ? kShownArrowDegrees : 0.f, _setup.sliderDeuration,
         [arrow](float degrees) {
           arrow->transform.SetLocalEulerAngles({0.f, 0.f, degrees});
         }});
  }
  run({transform.LocalPosition(),
       GetSlidingTarget(sliderShown, *_slider),
       _setup.sliderDeuration,
       {this, [this](Vec3 position) { transform.SetLocalPosition(position); }}});
}

void SlidingPanel::ScrollToLanguageInForce() {
  const auto active = std::ranges::find_if(
      _children, [](Ref<LangToggle> toggle) { return toggle && toggle->lang == Languages::GetLanguage(); });
  if (active == _children.end()) return;
  const float position = GetScrollPos(static_cast<int>(active - _children.begin()));
  NextFrameCall::Add({this, [this, position] { ScrollToActive(position); }});
}

Vec3 SlidingPanel::GetSlidingTarget(bool show, const RectTransform& t) const {
  return show ? Vec3(t.Size() * _setup.slide_direction, 0.f) : kZero;
}

float SlidingPanel::GetScrollPos(int active_item) const {
  return _children.size() < 2 ? 1.f : static_cast<float>(active_item) / static_cast<float>(_children.size() - 1);
}

void SlidingPanel::ScrollToActive(float pos) {
  if (_setup.scroller->IsVertical()) _setup.scroller->SetVerticalNormalizedPosition(1.f - pos);
  if (_setup.scroller->IsHorizontal()) _setup.scroller->SetHorizontalNormalizedPosition(pos);
}

}  // namespace Lumo::Localization
