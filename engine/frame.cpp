/*
 * Runs the engine's systems in one fixed order per frame, passes application events to components,
 * and clears the world at the end of the run. A frame goes from answers and starts through
 * physics, input, updates and layout to drawing, then to clean-up and sound.
 */
#include "engine/frame.h"

#include "engine/audio/audio_listener.h"
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "platform/services/service.h"

namespace {

// Gathers the whole tree first, level by level, so a notice that changes the hierarchy does not
// disturb the walk. Activity is tested just before each object's own notice, so an earlier notice
// can still rule it out.
void NotifyActiveObjects(const std::function<void(Component&)>& notice) {
  std::vector<Ref<GameObject>> objects;
  for (GameObject* root : RootObjects()) objects.emplace_back(root);
  // By index, since the body appends to the vector.
  for (std::size_t index = 0; index < objects.size(); ++index) {
    for (Transform* child : objects[index]->transform.Children()) objects.emplace_back(child->gameObject);
  }
  for (const Ref<GameObject> object : objects) {
    if (object->ActiveInHierarchy()) object->Notify(notice);
  }
}

}  // namespace

void RunFrame(const std::function<void()>& draw) {
  using Step = World::Step;
  World& world = World::Get();

  Time::BeginFrame();
  Platform::DeliverAnswers(Time::kFrameSeconds);
  SceneManager::AdvanceOperations();
  world.RunStarts();

  // Runs as often as the clock asks, perhaps not at all. Input advances only afterwards, so fixed
  // steps see the previous frame's.
  while (Time::NextPhysicsStep()) {
    world.Run(Step::Fixed);
    Physics::Step();
    Scheduler::ResumeAfterPhysics();
  }

  Input::Advance();
  Interface::BeginFrame();
  Gestures::DispatchTouches();

  world.Run(Step::Update);
  Scheduler::ResumeAfterUpdate();
  Tweens::Step();
  world.Run(Step::Animate);
  world.Run(Step::Late);
  world.Run(Step::Overlay);
  LayoutController::ArrangeAll();

  Renderer::UpdateVisibility();
  if (draw) draw();

  Scheduler::ResumeAtEndOfFrame();
  world.DestroyDoomed();
  Scheduler::Sweep();
  AudioListener::Advance(Time::kFrameSeconds);
}

void NotifyApplicationFocus(bool focused) {
  NotifyActiveObjects([focused](Component& component) { component.OnApplicationFocus(focused); });
}

void NotifyApplicationPause(bool paused) {
  NotifyActiveObjects([paused](Component& component) { component.OnApplicationPause(paused); });
}

void NotifyApplicationQuit() { NotifyActiveObjects(&Component::OnApplicationQuit); }

void DestroyAllObjects() {
  for (GameObject* root : RootObjects()) Destroy(root);
  // Done here at once, as `RunFrame` does it at the end of a frame.
  World::Get().DestroyDoomed();
  Tweens::KillAll();
}
