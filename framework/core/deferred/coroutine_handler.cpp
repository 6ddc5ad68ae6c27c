#include "framework/core/deferred/coroutine_handler.h"

#include "framework/core/diagnostics/catched_exception.h"

namespace Lumo {
namespace {

Ref<CoroutineHandler::ForThisScene> coroutinesOnScene;

Component& SceneHost() {
  // What is started while a scene closes or the next one wakes belongs to that next one.
  if (!coroutinesOnScene || coroutinesOnScene->gameObject.IsDoomed()) {
    coroutinesOnScene = GameObject::Create("CoroutineOnScene").Add<CoroutineHandler::ForThisScene>();
  }
  return *coroutinesOnScene;
}

}  // namespace

RoutineHandle CoroutineHandler::Start(Routine routine, bool bindOnScene) {
  Component& host = bindOnScene ? SceneHost() : CheckAgent();
  return host.StartRoutine(std::move(routine));
}

RoutineHandle CoroutineHandler::Start(Wait instruction, Action<> callback, bool bindOnScene, bool repeating) {
  return Start(InstructionCallback(std::move(instruction), std::move(callback), repeating), bindOnScene);
}

void CoroutineHandler::StopAllOnScene() {
  if (coroutinesOnScene) coroutinesOnScene->StopAllRoutines();
}

Routine CoroutineHandler::InstructionCallback(Wait instruction, Action<> callback, bool repeating) {
  do {
    // A condition that already holds takes a frame too, or a repeating call would never give the frame back.
    const Wait wait = instruction.await_ready() ? NextFrame() : instruction;
    co_await wait;
    Utils::Try("CoroutineHandler", callback);
  } while (repeating);
}

RoutineHandle CoroutineExtensions::OnComplete(const RoutineHandle& target, Action<> complete, bool bindOnScene) {
  return CoroutineHandler::Start(target.operator co_await(), std::move(complete), bindOnScene);
}

}  // namespace Lumo
