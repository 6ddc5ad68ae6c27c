/*
 * Owns the scenes and objects, and takes components through waking, starting, stepping and
 * destruction. A component comes in through `Admit`; `Enlist` first queues it for its start and
 * afterwards gives it a slot in the step lists that `Run` walks. Destruction has two phases:
 * `Doom` marks and queues, and `DestroyDoomed` later tells the components and frees everything.
 * Callbacks may add or remove entries at almost any point, so lists are walked by index, copied or
 * taken over whole.
 */
#include "engine/scene/world.h"

#include "engine/time/scheduler.h"

World& World::Get() {
  // Never freed: at exit, components must not outlive the statics that they use. See `DestroyAllObjects`.
  static auto& world = *new World;
  return world;
}

World::World() { activeScene = OpenScene(""); }

Scene& World::OpenScene(std::string name) { return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name))); }

void World::CloseScene(Scene& scene) {
  // What is being destroyed may leave new objects behind.
  while (!scene._roots.empty()) {
    for (Transform* root : std::vector(scene._roots)) {
      // The walk uses a copy of the roots, so a root may have moved to another scene since, as
      // `KeepAcrossScenes` does. It is then spared.
      if (&root->gameObject.GetScene() == &scene) Doom(root->gameObject);
    }
    DestroyDoomed();
  }
  // This frees the scene, so the caller's reference must not be used afterwards.
  std::erase_if(_scenes, [&scene](const auto& open) { return open.get() == &scene; });
}

GameObject& World::NewObject(std::string name, Transform* parent) {
  std::unique_ptr<GameObject> object(
      new GameObject(std::move(name), activeScene ? activeScene.Get() : &keptScene, parent));
  // The object's address is the key, which lets `Free` find the owning entry from the object
  // alone.
  const GameObject* key = object.get();
  return *_objects.emplace(key, std::move(object)).first->second;
}

void World::KeepAcrossScenes(GameObject& object) {
  // Detaching comes first, so that a child becomes a root and the erase below finds it. An object
  // that is kept already is erased and added again, not listed twice.
  object.transform.SetParent({});
  std::erase(object._scene->_roots, &object.transform);
  object._scene = &keptScene;
  keptScene._roots.push_back(&object.transform);
}

void World::BuildAsleep(const std::function<void()>& build) {
  ++_buildDepth;
  // An exception is held back until the depth is restored and the sleepers are woken; otherwise a
  // failed build would leave the world building forever.
  std::exception_ptr failure;
  try {
    build();
  } catch (...) {
    failure = std::current_exception();
  }
  if (--_buildDepth == 0) {
    // Only the outermost build wakes anything. The list is taken over whole, so a component may
    // build asleep again while it wakes, and those destroyed in the meantime are skipped.
    for (const Ref<Component> component : std::exchange(_asleep, {})) {
      if (component) component->Reconcile();
    }
  }
  if (failure) std::rethrow_exception(failure);
}

void World::Admit(Component& component) {
  if (IsBuilding()) {
    _asleep.emplace_back(component);
  } else {
    component.Reconcile();
  }
}

void World::Enlist(Component& component) {
  // Before its start a component gets no step slots. `RunStarts` sets the flag and calls this
  // again to fill them.
  if (!component._isStarted) {
    _unstarted.emplace_back(component);
    return;
  }
  for (std::size_t step = 0; step < Component::kStepCount; ++step) {
    if (component._stepSlots[step] != Component::kUnlisted) continue;
    component._stepSlots[step] = static_cast<int>(_steps[step].size());
    _steps[step].push_back(&component);
  }
}

void World::Delist(Component& component) {
  for (std::size_t step = 0; step < Component::kStepCount; ++step) Delist(component, static_cast<Step>(step));
}

void World::Delist(Component& component, Step step) {
  const auto list = static_cast<std::size_t>(step);
  int& slot = component._stepSlots[list];
  if (slot < 0) return;
  // The entry is nulled, not erased, because `Run` may be walking this list and the later slots
  // must stay valid. With slots 0, 1 and 2, delisting 1 leaves a hole, and the next `Run` moves
  // the last component to slot 1.
  _steps[list][static_cast<std::size_t>(slot)] = nullptr;
  _hasGaps[list] = true;
  slot = Component::kUnlisted;
}

void World::RunStarts() {
  // The list grows while it is walked.
  for (std::size_t index = 0; index < _unstarted.size(); ++index) {
    Component* component = _unstarted[index].Get();
    // Passes over components that are gone, not live now, or queued twice. One that is not live
    // has to be enlisted again to get its start.
    if (!component || !component->_isLive || component->_isStarted) continue;
    // Set before `Enlist`, which would otherwise queue the component again and keep this loop
    // going.
    component->_isStarted = true;
    Enlist(*component);
    Guarded(typeid(*component), [component] { component->Start(); });
  }
  _unstarted.clear();
}

void World::Run(Step step) {
  // The step's number is the index here, so the order must match that of `Step`.
  static constexpr std::array kCallbacks{&Component::FixedUpdate, &Component::Update, &Component::Animate,
                                         &Component::LateUpdate, &Component::OnOverlay};
  RunStarts();

  const auto list = static_cast<std::size_t>(step);
  std::vector<Component*>& components = _steps[list];
  if (std::exchange(_hasGaps[list], false)) {
    std::erase(components, nullptr);
    for (int slot = 0; Component * component : components) component->_stepSlots[list] = slot++;
  }
  // The count is fixed beforehand, so components enlisted during the pass wait for the next one.
  for (std::size_t index = 0, count = components.size(); index < count; ++index) {
    if (Component* component = components[index]) {
      Guarded(typeid(*component), [component, list] { (component->*kCallbacks[list])(); });
    }
  }
}

void World::MarkDoomed(GameObject& object, std::vector<Ref<Component>>& components) {
  object._isDoomed = true;
  for (const auto& component : object._components) components.emplace_back(*component);
  for (Transform* child : object.transform._children) MarkDoomed(child->gameObject, components);
}

void World::Doom(GameObject& object) {
  _doomedObjects.emplace_back(object);
  std::vector<Ref<Component>> components;
  MarkDoomed(object, components);
  // Runs only when the whole subtree is marked, and from a separate list, so changes to the
  // hierarchy cannot disturb the walk.
  for (const Ref<Component> component : components) Doom(*component);
}

void World::Doom(Component& component) {
  // A second call does nothing, so a component is queued, told and freed only once.
  if (std::exchange(component._isDoomed, true)) return;
  _doomedComponents.emplace_back(component);
  component.Reconcile();
  component.StopAllRoutines();
  component.CancelInvoke();
}

void World::DestroyDoomed() {
  while (!_doomedObjects.empty() || !_doomedComponents.empty()) {
    // All are told before any handle goes empty. Telling them may doom more, or give a doomed object new children.
    std::vector<Ref<GameObject>> objects;
    std::vector<Ref<Component>> components;
    do {
      for (const Ref<GameObject> object : std::exchange(_doomedObjects, {})) objects.push_back(object);
      for (const Ref<Component> doomed : std::exchange(_doomedComponents, {})) {
        Component& component = *doomed;
        components.push_back(doomed);
        if (component._isAwake) Guarded(typeid(component), [&component] { component.OnDestroy(); });
      }
      std::vector<Ref<Component>> latecomers;
      // Marks the subtrees again to catch children and components added meanwhile. `Doom` ignores
      // the known ones, so only newcomers cause another turn.
      for (const Ref<GameObject> object : objects) MarkDoomed(*object, latecomers);
      for (const Ref<Component> component : latecomers) Doom(*component);
    } while (!_doomedObjects.empty() || !_doomedComponents.empty());

    // Destroys the locals of ended routines while the doomed components still exist.
    Scheduler::Sweep();
    for (const Ref<Component> component : components) Free(*component);
    for (const Ref<GameObject> object : objects) {
      // An object is already gone if an ancestor freed before took it along.
      if (!object) continue;
      std::erase(object->transform.Siblings(), &object->transform);
      Free(*object);
    }
  }
}

void World::Free(GameObject& object) {
  // The children go first, because erasing the object destroys the list that names them.
  for (Transform* child : object.transform._children) Free(child->gameObject);
  _objects.erase(&object);
}

void World::Free(Component& component) {
  auto& siblings = component.gameObject._components;
  const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
  // Moved into a local, so that the component is off the list during `Retire` but lives until this
  // function returns.
  const std::unique_ptr<Component> owned = std::move(*place);
  siblings.erase(place);
  component.Retire();
}
