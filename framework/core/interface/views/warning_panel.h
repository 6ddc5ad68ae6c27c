#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/ui/event_system.h"
#include "framework/core/agents/agent_object.h"
#include "framework/core/interface/views/ordered_views_manager.h"

class Animator;
class Button;
class Image;
class Text;
class Toggle;

namespace Lumo {

/// A modal message, set up by chained calls. Each `Show` makes a new panel, which becomes the current one; earlier ones
/// stay until they are closed. Without a template the panel is inert, so that callers never have to check.
class WarningPanel final : public AgentObject<WarningPanel>, public IOrderedView, public IPointerClickHandler {
 public:
  static constexpr std::string_view template_path = "WarningPanel";

  /// The parts are authored inactive; each is activated by the call that sets it.
  struct Setup {
    /// Optional, with the triggers "Show" and "Hide".
    Ref<Animator> animator;
    Ref<RectTransform> panel;
    Ref<Text> tigle_text;
    Ref<Text> warning_text;
    Ref<Toggle> toggle;
    Ref<Text> toggle_text;
    Ref<Image> image;
    Ref<Image> process_indicator;
    Ref<Button> accept_button;
    Ref<Button> cancel_button;
  };
  explicit WarningPanel(Setup setup) : _setup(setup) {}
  /// An inert one.
  WarningPanel() : _isEmptyTemplate(true) {}

  /// Only a panel below the fade can be an ordered view.
  static WarningPanel& Show(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& Show(std::string message, bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowUpdateApplication();
  /// When there is a current panel, answers that one and shows nothing.
  static WarningPanel& ShowWarningTryLater(bool layer_above_fade, bool isOrderedView);
  static WarningPanel& ShowPleaseWait(bool layer_above_fade, bool externalLink);
  static WarningPanel& ShowNoConnection(bool layer_above_fade, bool isOrderedView);
  /// Closes the current panel.
  static void Hide();
  static bool IsShown() { return static_cast<bool>(agent); }

  WarningPanel& SetTitle(std::string title);
  WarningPanel& SetMessage(std::string message);
  /// An empty message hides the check box.
  WarningPanel& SetToggle(std::string toggle_message, Action<bool> on_toggle, bool def_value);
  /// A click on the picture presses the accept button.
  WarningPanel& SetImage(const Sprite& sprite, bool isBlinking);
  WarningPanel& OnAccept(Action<> on_accept, bool close_on_accept);
  WarningPanel& OnCancel(Action<> on_cancel, bool cloase_on_cancel);
  WarningPanel& OnFadeClick(Action<> on_fade_click, bool close_on_click);
  WarningPanel& SetEndlessProgress(bool with_rotation);
  /// Closes it after so many real seconds; -10 or less means never.
  WarningPanel& HideMessage(float delay);

  /// None on an inert panel.
  std::optional<bool> TryGetToggleValue() const;
  void SetProgress(float percent);
  void HideProgressIndicator();
  /// Closes it now. The object lives on for half a second, for its animation.
  void HideMessage();

  void OnVisibilityChanged(bool visible) override;
  void OnPointerClick(const PointerEvent&) override { _clickOnFade(); }

 private:
  void Update() override;

  Action<> Closer();
  void Trigger(std::string_view name);
  void StopEndlessProgress();
  Routine EndlessIndicatorAction();

  Setup _setup;
  Event<> _clickOnFade;
  bool _isEmptyTemplate = false;
  bool _endlessProcessEnabled = false;
  float _closeDelay = -20.f;
  bool _disposed = false;
};

}  // namespace Lumo
