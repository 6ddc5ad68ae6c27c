/*
 * Registers a loadable whose routine starts the store's check and then waits frame by frame, while
 * the store's callbacks fill the atomic fields that the progress methods read, or end the wait
 * through `Dispose`.
 */
#include "framework/services/store/in_app_update.h"

#include "engine/math/scalar.h"
#include "framework/core/diagnostics/lumo_debug.h"
#include "framework/core/scenes/loadables/loadable_object.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "platform/services/store.h"

namespace Lumo {

void InAppUpdate::Init() { SceneLoaderBase::AddLoadable(std::make_shared<InAppUpdateLoadable>()); }

void InAppUpdateLoadable::OnBeginLoadUpdate(std::int64_t totalBytes) {
  _loadedBytes = kNotReported;
  _totalBytes = totalBytes;
}

float InAppUpdateLoadable::Progress() const {
  // Before the first report the count is -1: with a total of 1000 the ratio is -0.001, which is
  // clamped to 0.
  const auto total = static_cast<double>(_totalBytes);
  return total > 0.0 ? Clamp01(static_cast<float>(static_cast<double>(_loadedBytes) / total)) : 0.f;
}

std::string InAppUpdateLoadable::GetProgressBytesString() const {
  // Read once, so that the value compared is also the value printed if the store reports in
  // between.
  const std::int64_t loaded = _loadedBytes;
  return loaded == kNotReported ? "..." : LoadableObject::BytesToString(loaded, _totalBytes);
}

Routine InAppUpdateLoadable::GetEnumerator() {
  if (!IsDone() &&
      !LumoDebugExtensions::Try(LumoDebug::SceneLoader, "Check app version", [this] { CheckForUpdates(); }))
    Dispose();
  while (!IsDone()) co_await NextFrame();
}

void InAppUpdateLoadable::CheckForUpdates() {
  // Each callback shares ownership of the loadable, which must therefore be held by a
  // `shared_ptr`, as in `Init`.
  const auto self = shared_from_this();
  Platform::AppUpdate::Get().Check({
      .skipped = [self] { self->Dispose(); },
      .downloadBegan = [self](std::int64_t totalBytes) { self->OnBeginLoadUpdate(totalBytes); },
      .downloadProgressed = [self](std::int64_t loadedBytes) { self->OnLoadProgressChanged(loadedBytes); },
  });
}

}  // namespace Lumo
