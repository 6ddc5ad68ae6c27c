#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/object.h"
#include "engine/time/routine.h"
#include "platform/device.h"

namespace Lumo {

class WarningPanel;

/// Waits until the network can be used in an allowed way, and meanwhile shows a panel that says why.
class WaitAllowInternet {
 public:
  /// An empty one counts as true.
  using Predicate = std::function<bool()>;

  /// Forbids mobile data. Not stored.
  static inline bool isUseWiFiOnly = false;

  static std::string LangTextWaitNetworcConnection();
  static void WarningMessageCancel() { isUseWiFiOnly = false; }

  WaitAllowInternet(Predicate isStillWaitReachable, Predicate isDisplayDialog)
      : _isStillWaitReachable(std::move(isStillWaitReachable)), _isDisplayDialog(std::move(isDisplayDialog)) {}

  /// One frame of the wait. False when it is over.
  bool Step();
  void HideMessage();

 private:
  void ShowMessage(Platform::Reachability reachability);

  Predicate _isStillWaitReachable;
  Predicate _isDisplayDialog;
  /// Stays set when the player closes the panel, so that it does not come straight back.
  bool _dialogVisible = false;
  std::optional<Platform::Reachability> _currentReachability;
  Ref<WarningPanel> _panel;
};

namespace NetworkReachabilityHandler {

inline bool& isUseWiFiOnly = WaitAllowInternet::isUseWiFiOnly;

/// A `WaitAllowInternet` as a routine to await.
Routine WaitAllowLoading(WaitAllowInternet::Predicate isStillWaitReachable = {},
                         WaitAllowInternet::Predicate isDisplayDialog = {});
/// In the language of the texts that are loaded, which may still differ from the one chosen.
std::string LangTextWaitNetworcConnection();

}  // namespace NetworkReachabilityHandler
}  // namespace Lumo
