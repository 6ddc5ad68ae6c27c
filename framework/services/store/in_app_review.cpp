/*
 * Runs the store's review flow and turns its outcome into actions queued for the next frame, in
 * this order: the store page if the flow did not complete, the panel hidden, the caller answered.
 */
#include "framework/services/store/in_app_review.h"

#include "framework/core/deferred/next_frame_call.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/interface/views/warning_panel.h"
#include "framework/core/settings/const_settings.h"
#include "platform/services/store.h"

namespace Lumo::InAppReview {
namespace {

/// Hears the end of one review flow, on any thread, and so touches nothing but the next-frame queue.
struct InAppReviewAndroid {
  void operator()(bool completed) const {
    if (!completed) NextFrameCall::Add(&OpenBrowser);
    // The panel and the callback are copied into the queued actions, as the listener itself may be
    // gone when they run.
    NextFrameCall::Add([panel = progressPanel] {
      if (panel) panel->HideMessage();
    });
    if (callback) NextFrameCall::Add([answer = callback] { answer(); });
  }

  Action<> callback;
  Ref<WarningPanel> progressPanel;
};

}  // namespace

void Launch(Action<> callback) {
  const InAppReviewAndroid listener{std::move(callback), WarningPanel::ShowPleaseWait(true, true)};
  const auto launch = [&listener] { Platform::AppReview::Get().Launch(listener); };
  if (!LumoDebugExtensions::Try(LumoDebug::SceneLoader, "Launch In-App review failed", launch)) listener(false);
}

void OpenBrowser() {
  // An address of one character or none counts as not set and opens nothing.
  if (const std::string url = ConstSettings::GetApplicationMarketURL(); url.size() > 1) Platform::OpenLink(url);
}

}  // namespace Lumo::InAppReview
