#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "framework/core/agents/agent_object.h"

class CanvasGroup;
class Image;

namespace Lumo {

class IFadeCallbackReceiver {
 public:
  virtual ~IFadeCallbackReceiver() = default;
  virtual void OnScreenBeganToGetDark() = 0;
  virtual void OnScreenBecameFullyVisible() = 0;
};

/// The overlay that covers the screen between scenes, on real time. Its template's root is active and has a
/// `CanvasGroup` and an `Image`; the root's children are the loading indicators.
class ServiceFade final : public AgentObject<ServiceFade> {
 public:
  static constexpr std::string_view template_path = "FadeScreen";

  /// Takes `duration` from whatever opacity the overlay has. A fade that is still running is cut short and its callback
  /// called. Transparent black means the overlay's own colour. Without a template the callback comes at once.
  static RoutineHandle FadeScreen(float target_alpha, float duration, Action<> callback = {},
                                  Color background_color = Colors::kClear);
  static RoutineHandle SceneTransition(bool open, Action<> callback, float fade_time);
  /// Does nothing, and never calls back: only the overlay's own group can be faded.
  static void SceneTransition(bool /*open*/, const Action<>& /*callback*/, CanvasGroup& /*group*/,
                              float /*fade_time*/) {}
  /// Neither shows nor hides the overlay's object, and tells no receiver.
  static void SetAlpha(float target_alpha);
  static void ShowLoadingUI();
  static void HideLoadingUI();

  /// The receiver is not owned: remove it before it is freed. One that is an engine object drops out by itself.
  static void AddReceiver(IFadeCallbackReceiver& receiver);
  static void RemoveReceiver(const IFadeCallbackReceiver& receiver);
  template <class T>
  static void RemoveReceiver() {
    for (const IFadeCallbackReceiver* receiver : Receivers()) {
      if (dynamic_cast<const T*>(receiver)) RemoveReceiver(*receiver);
    }
  }
  template <class T>
  static T* FindReceiver() {
    for (IFadeCallbackReceiver* receiver : Receivers()) {
      if (T* match = dynamic_cast<T*>(receiver)) return match;
    }
    return nullptr;
  }

 private:
  struct FadeJob;

  static std::vector<IFadeCallbackReceiver*> Receivers();
  static void Tell(void (IFadeCallbackReceiver::*notice)());
  static void CallEventBeganToGetDark() { Tell(&IFadeCallbackReceiver::OnScreenBeganToGetDark); }
  static void CallEventBecameFullyVisible() { Tell(&IFadeCallbackReceiver::OnScreenBecameFullyVisible); }
  static void FinishJob();
  static void SetLoadingUI(bool visible);
  static Routine RunJob(Ref<ServiceFade> overlay, std::shared_ptr<FadeJob> job);

  void Awake() override;
  RoutineHandle FadeAction(float target_alpha, float duration, Action<> callback, Color background_color);
  /// Ends a fade: hides the overlay when it is clear.
  void Arrive(float alpha);

  static inline std::shared_ptr<FadeJob> fadeJob;

  Ref<CanvasGroup> _fadeGroup;
  Ref<Image> _background;
  std::vector<Ref<GameObject>> _children;
  Color _defaultColor;
};

}  // namespace Lumo
