#pragma once

#include <memory>
#include <string>
#include <variant>

#include "engine/scene/action.h"
#include "engine/scene/scene.h"
#include "framework/core/scenes/loadables/loadable.h"

namespace Platform {
class HttpRequest;
}

namespace Lumo {

/// Something that the engine does in the background, or nothing.
using AsyncOperation = std::variant<std::monostate, SceneOperation, std::shared_ptr<Platform::HttpRequest>>;

/// Lets a scene change wait for an operation. Without one it is done from the start.
class LoadableAsyncOperation final : public ILoadable, public std::enable_shared_from_this<LoadableAsyncOperation> {
 public:
  using Callback = Action<const AsyncOperation&>;

  explicit LoadableAsyncOperation(AsyncOperation operation);

  /// Called on the main thread when the operation ends, or at once when this is disposed of. Throws when empty.
  LoadableAsyncOperation& OnComplete(Callback onComplete);
  LoadableAsyncOperation& LoadForNextScene();
  /// Takes back a `Dispose`.
  void Reset() { _disposed = false; }

  std::string Identifier() const override { return _hashCode; }
  bool IsDone() const override;
  float Progress() const override;
  std::string GetProgressBytesString() const override { return {}; }
  Routine GetEnumerator() override;
  void Dispose() override { _disposed = true; }

 private:
  AsyncOperation _operation;
  bool _disposed;
  std::string _hashCode;
};

namespace LoadableExtensions {

/// Calls back when the operation ends; inside the call when it already has. Throws for an empty callback.
std::shared_ptr<LoadableAsyncOperation> OnComplete(AsyncOperation operation, LoadableAsyncOperation::Callback callback);

}  // namespace LoadableExtensions
}  // namespace Lumo
