#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/action.h"
#include "engine/scene/transform.h"

class Component;
class Scene;

/// Whether a search looks at inactive objects.
enum class Include { Active, Inactive };

/// A named thing in a scene: a transform and the components that give it behaviour.
/// References to objects and components are good until the end of the frame; keep a `Ref` for longer.
class GameObject final : public Object {
 public:
  /// A new, active root of the active scene.
  static GameObject& Create(std::string name);
  /// The first active object of that name in the open scenes, the kept objects last.
  static Ref<GameObject> Find(std::string_view name);

  ~GameObject() override;

  /// A new, active last child on the same layer.
  GameObject& CreateChild(std::string name, Vec3 localPosition = kZero);

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  const std::string& Tag() const { return _tag; }
  bool HasTag(std::string_view tag) const { return _tag == tag; }
  GameObject& SetTag(std::string tag);
  /// From 0 to 31. Contacts, rays and cameras choose by layer.
  int Layer() const { return _layer; }
  GameObject& SetLayer(int layer);
  Scene& GetScene() const;

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const { return _activeInHierarchy; }
  /// Wakes, enables or disables the components below inside the call, parents first.
  void SetActive(bool active);
  /// Whether `Destroy` was called on it or on an ancestor.
  bool IsDoomed() const { return _isDoomed; }

  /// On an active object the component wakes and is enabled inside the call, unless a scene or template is being built.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return AddAs(Ref<T>(), std::forward<Args>(args)...);
  }

  /// Adds the component that a reserved handle was promised.
  template <class T, class... Args>
  T& AddAs(Ref<T> reserved, Args&&... args) {
    AnnounceComponent(reserved.Id());
    T* component = new T(std::forward<Args>(args)...);
    Adopt(component);
    return *component;
  }

  /// The first component that is a `T`, which may be an interface; empty when there is none.
  template <class T>
  Ref<T> Get() const {
    for (const auto& component : _components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return {};
  }

  template <class T>
  T& GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? *found : Add<T>();
  }

  /// Looks at the object itself, then depth first below it.
  template <class T>
  Ref<T> GetInChildren(Include include = Include::Active) const {
    if (const Ref<T> own = Get<T>()) return own;
    for (const Transform* child : transform.Children()) {
      if (include == Include::Active && !child->gameObject._activeSelf) continue;
      if (const Ref<T> found = child->gameObject.GetInChildren<T>(include)) return found;
    }
    return {};
  }

  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Include include = Include::Active) const {
    std::vector<Ref<T>> found;
    VisitComponents(include, [&found](Component& component) {
      if (T* match = dynamic_cast<T*>(&component)) found.push_back(match);
    });
    return found;
  }

  /// Looks at the object itself, then up the hierarchy.
  template <class T>
  Ref<T> GetInParent() const {
    for (const Transform* node = &transform; node; node = node->Parent()) {
      if (const Ref<T> found = node->gameObject.Get<T>()) return found;
    }
    return {};
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Delivers an engine notice to each woken component of this object, disabled ones too, each guarded by itself.
  void Notify(const std::function<void(Component&)>& notice);

  Transform transform{*this};

 private:
  friend class Component;
  friend class Transform;
  friend class World;

  GameObject(std::string name, Scene* scene, Transform* parent);

  void AnnounceComponent(ObjectId reserved);
  void Adopt(Component* component);
  void VisitComponents(Include include, const std::function<void(Component&)>& visit) const;
  void RefreshActivity();

  std::string _name;
  std::string _tag;
  std::vector<std::unique_ptr<Component>> _components;
  Scene* _scene;  // Only a root's is kept up to date.
  int _layer = 0;
  bool _activeSelf = true;
  bool _activeInHierarchy = true;
  bool _isDoomed = false;
};

/// Disables the object's or the component's behaviour now and destroys it at the end of the frame; handles to it work
/// until then. An empty handle is ignored. With a delay, all of that happens after so many scaled seconds.
void Destroy(Ref<GameObject> object, float delay = 0.f);
void Destroy(Ref<Component> component, float delay = 0.f);

/// Makes the object a root that scene loads leave alone.
void KeepAcrossScenes(GameObject& object);

/// The roots of the open scenes, then the kept ones.
std::vector<GameObject*> RootObjects();

/// Every component that is a `T`. It walks all objects: not for every frame.
template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::Active) {
  std::vector<Ref<T>> found;
  for (const GameObject* root : RootObjects()) {
    if (include == Include::Active && !root->ActiveSelf()) continue;
    for (const Ref<T> component : root->GetAllInChildren<T>(include)) found.push_back(component);
  }
  return found;
}

template <class T>
Ref<T> FindComponent(Include include = Include::Active) {
  const std::vector<Ref<T>> found = FindComponents<T>(include);
  return found.empty() ? Ref<T>() : found.front();
}
