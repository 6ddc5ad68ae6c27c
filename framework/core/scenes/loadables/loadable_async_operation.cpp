/*
 * Wraps a scene operation or web request so that a scene change can wait for it. Whether it has
 * ended and how far it is are read from the held variant on each call, and a variant holding
 * nothing counts as ended. Completion callbacks wait in their own routine, apart from the one the
 * loading queue runs.
 */
#include "framework/core/scenes/loadables/loadable_async_operation.h"

#include "framework/core/deferred/coroutine_handler.h"
#include "framework/core/scenes/scene_loader_base.h"
#include "platform/http.h"

namespace Lumo {
namespace {

using WebRequest = std::shared_ptr<Platform::HttpRequest>;

bool HasEnded(const AsyncOperation& operation) {
  if (const auto* load = std::get_if<SceneOperation>(&operation)) return load->IsDone();
  const auto* request = std::get_if<WebRequest>(&operation);
  return !request || (*request)->IsDone();
}

// Counts up so that two operations don't share an identifier, since the queue removes loadables by
// identifier.
std::string NextHashCode() {
  static int count = 0;
  return std::to_string(++count);
}

}  // namespace

// Each initialiser reads a member set before it, so the declaration order in the class matters.
LoadableAsyncOperation::LoadableAsyncOperation(AsyncOperation operation)
    : _operation(std::move(operation)),
      _disposed(std::holds_alternative<std::monostate>(_operation)),
      _hashCode(_disposed ? "" : NextHashCode()) {}

LoadableAsyncOperation& LoadableAsyncOperation::OnComplete(Callback onComplete) {
  if (!onComplete) throw std::invalid_argument("onComplete cannot be null");
  if (_disposed) {
    onComplete(_operation);
  } else {
    // The lambdas copy the operation and not this, so the callback still comes after the loadable
    // is freed, and a later Dispose doesn't bring it forward.
    CoroutineHandler::Start(
        Until([operation = _operation] { return HasEnded(operation); }),
        [operation = _operation, onComplete] { onComplete(operation); }, false);
  }
  return *this;
}

LoadableAsyncOperation& LoadableAsyncOperation::LoadForNextScene() {
  SceneLoaderBase::AddLoadable(shared_from_this());
  return *this;
}

bool LoadableAsyncOperation::IsDone() const { return _disposed || HasEnded(_operation); }

float LoadableAsyncOperation::Progress() const {
  if (const auto* load = std::get_if<SceneOperation>(&_operation)) return load->Progress();
  const auto* request = std::get_if<WebRequest>(&_operation);
  return request ? (*request)->Progress() : 1.f;
}

// Reads this every frame, so whoever runs it must keep the loadable alive. Dispose ends the wait
// at the next check.
Routine LoadableAsyncOperation::GetEnumerator() {
  while (!IsDone()) co_await NextFrame();
}

std::shared_ptr<LoadableAsyncOperation> LoadableExtensions::OnComplete(AsyncOperation operation,
                                                                       LoadableAsyncOperation::Callback callback) {
  if (!callback) throw std::invalid_argument("callback cannot be null");
  // The callback runs before the return here, so it can't count on the caller having the loadable
  // yet.
  if (HasEnded(operation)) {
    callback(operation);
    return std::make_shared<LoadableAsyncOperation>(std::monostate{});
  }
  auto loadable = std::make_shared<LoadableAsyncOperation>(std::move(operation));
  loadable->OnComplete(std::move(callback));
  return loadable;
}

}  // namespace Lumo
