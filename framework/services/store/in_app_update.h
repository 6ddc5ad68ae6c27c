#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/scenes/loadables/loadable.h"

namespace Lumo {

/// Holds a scene change back while the store downloads a newer version. An update that fails or is cancelled lets it
/// go on; one that succeeds restarts the application. The store may report on any thread.
class InAppUpdateLoadable final : public ILoadable, public std::enable_shared_from_this<InAppUpdateLoadable> {
 public:
  void OnBeginLoadUpdate(std::int64_t totalBytes);
  void OnLoadProgressChanged(std::int64_t loadedBytes) { _loadedBytes = loadedBytes; }

  std::string Identifier() const override { return "Update application version"; }
  bool IsDone() const override { return !_isUpdateInProgress; }
  float Progress() const override;
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;
  void Dispose() override { _isUpdateInProgress = false; }

 private:
  static constexpr std::int64_t kNotReported = -1;

  void CheckForUpdates();

  std::atomic<bool> _isUpdateInProgress = true;
  std::atomic<std::int64_t> _totalBytes = 0;
  std::atomic<std::int64_t> _loadedBytes = kNotReported;
};

namespace InAppUpdate {

/// Where a phone build finds the native update check: its bridge class and the listener interface it calls back.
inline constexpr std::string_view package = "com.lumoplugins.appupdate.";

/// Load-time hook: makes the first scene change wait for the check.
void Init();

}  // namespace InAppUpdate

/// The update needs no button, so one that a scene has hides itself.
class UpdateAppButton final : public Component {
  void Awake() override { gameObject.SetActive(false); }
};

}  // namespace Lumo
