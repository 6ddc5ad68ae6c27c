/*
 * Creates, finds, switches and destroys the objects of the scene tree. The World makes the
 * objects, and a new child takes its layer, activity and doom from its parent. A change of
 * activity first updates the flags of the branch, then hands the affected components to the World.
 * Instantiating builds and places a template inside one BuildAsleep() block. Destruction goes
 * through the World's Doom(), at once or from a timed call.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "engine/time/scheduler.h"

namespace {

template <class Test>
Ref<GameObject> FindActive(GameObject& object, const Test& matches) {
  // An inactive or doomed object hides its whole branch. Its own flag is enough, because the
  // ancestors were tested on the way down.
  if (!object.ActiveSelf() || object.IsDoomed()) return {};
  if (matches(object)) return object;
  for (Transform* child : object.transform.Children()) {
    if (const Ref<GameObject> found = FindActive(child->gameObject, matches)) return found;
  }
  return {};
}

template <class Test>
Ref<GameObject> FindActive(const Test& matches) {
  for (GameObject* root : RootObjects()) {
    if (const Ref<GameObject> found = FindActive(*root, matches)) return found;
  }
  return {};
}

template <class T>
void DestroyAfter(Ref<T> target, float delay) {
  if (!target) return;
  if (delay <= 0.f) return World::Get().Doom(*target);
  // Owned by the transform, where a component's `CancelInvoke` does not reach it.
  const Transform& owner = target->transform;
  // The lambda keeps the handle and not a reference, so Destroy() tests it again when the time is
  // up.
  Scheduler::AddTimedCall(
      owner, [target] { Destroy(target); }, delay, 0.f);
}

GameObject& Clone(const Template& recipe, const std::function<void(Transform&)>& place) {
  if (!recipe) throw std::invalid_argument("The template to instantiate is empty");
  GameObject& root = GameObject::Create(recipe.name + "(Clone)");
  BuildAsleep([&] {
    recipe.build(root);
    // Placing follows building, so the caller has the last word over any pose the recipe gives the
    // root.
    place(root.transform);
  });
  return root;
}

}  // namespace

GameObject::GameObject(std::string name, Scene* scene, Transform* parent) : _name(std::move(name)), _scene(scene) {
  if (parent) {
    transform._parent = parent;
    // Copied once: SetLayer() on the parent later does not reach its children.
    _layer = parent->gameObject._layer;
    _activeInHierarchy = parent->gameObject._activeInHierarchy;
    _isDoomed = parent->gameObject._isDoomed;
  }
  transform.Siblings().push_back(&transform);
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name) { return World::Get().NewObject(std::move(name), nullptr); }

GameObject& GameObject::CreateChild(std::string name, Vec3 localPosition) {
  GameObject& child = World::Get().NewObject(std::move(name), &transform);
  child.transform.SetLocalPosition(localPosition);
  return child;
}

Ref<GameObject> GameObject::Find(std::string_view name) {
  return FindActive([name](const GameObject& object) { return object._name == name; });
}

GameObject& GameObject::SetTag(std::string tag) {
  _tag = std::move(tag);
  return *this;
}

GameObject& GameObject::SetLayer(int layer) {
  constexpr int kLastLayer = 31;
  // Layers are bits of a camera's 32-bit culling mask, so 40 becomes 31 and -1 becomes 0.
  _layer = Clamp(layer, 0, kLastLayer);
  return *this;
}

// Climbs to the root, whose `_scene` counts for the whole branch.
Scene& GameObject::GetScene() const { return transform._parent ? transform._parent->gameObject.GetScene() : *_scene; }

void GameObject::SetActive(bool active) {
  _activeSelf = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // The whole branch changes first, so that every callback sees the finished state.
  std::vector<Component*> affected;
  const auto refresh = [&affected](const auto& self, GameObject& object) -> void {
    const Transform* parent = object.transform._parent;
    const bool active = object._activeSelf && (!parent || parent->gameObject._activeInHierarchy);
    // Where the state stays the same the descent ends, as nothing below can have changed either. A
    // child that is switched off itself stays inactive when its parent is activated, and so does
    // its branch.
    if (std::exchange(object._activeInHierarchy, active) == active) return;
    for (const auto& component : object._components) {
      if (!active) component->StopAllRoutines();
      affected.push_back(component.get());
    }
    for (Transform* child : object.transform._children) self(self, child->gameObject);
  };
  refresh(refresh, *this);
  for (Component* component : affected) World::Get().Admit(*component);
}

void GameObject::Adopt(Component* component) {
  _components.emplace_back(component);
  // Doomed before it is admitted, because Reconcile() does not wake a doomed component.
  if (_isDoomed) World::Get().Doom(*component);
  World::Get().Admit(*component);
}

void GameObject::VisitComponents(Include include, const std::function<void(Component&)>& visit) const {
  // The starting object is visited even when it is inactive; `include` only decides about the
  // children.
  for (const auto& component : _components) visit(*component);
  for (const Transform* child : transform._children) {
    if (include == Include::Inactive || child->gameObject._activeSelf)
      child->gameObject.VisitComponents(include, visit);
  }
}

void GameObject::Notify(const std::function<void(Component&)>& notice) {
  // A notice may add components, which would invalidate iterators. Going by index up to the count
  // taken at the start survives that, and the newcomers do not get this notice.
  for (std::size_t index = 0, count = _components.size(); index < count; ++index) {
    Component& component = *_components[index];
    if (component._isAwake && !component._isDoomed) Guarded(typeid(component), [&] { notice(component); });
  }
}

void Destroy(Ref<GameObject> object, float delay) { DestroyAfter(object, delay); }
void Destroy(Ref<Component> component, float delay) { DestroyAfter(component, delay); }
void KeepAcrossScenes(GameObject& object) { World::Get().KeepAcrossScenes(object); }

std::vector<GameObject*> RootObjects() {
  std::vector<GameObject*> roots;
  const auto collect = [&roots](const Scene& scene) {
    for (Transform* root : scene.Roots()) roots.push_back(&root->gameObject);
  };
  // Open scenes come before the kept one, so Find() prefers their objects when names are equal.
  for (const auto& scene : World::Get().OpenScenes()) collect(*scene);
  collect(World::Get().keptScene);
  return roots;
}

GameObject& Instantiate(const Template& recipe, Ref<Transform> parent) {
  return Clone(recipe, [parent](Transform& root) { root.SetParent(parent, Transform::Keep::LocalPose); });
}

GameObject& Instantiate(const Template& recipe, Vec3 position, Quat rotation, Ref<Transform> parent) {
  return Clone(recipe, [&](Transform& root) {
    // The parent comes first: attaching keeps the local pose, so a position set earlier would be
    // shifted by the parent's own.
    root.SetParent(parent, Transform::Keep::LocalPose);
    root.SetPosition(position).SetRotation(rotation);
  });
}

void BuildAsleep(const std::function<void()>& build) { World::Get().BuildAsleep(build); }
