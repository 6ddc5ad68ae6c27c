#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/core/agents/service_container.h"

namespace Lumo {

/// The part of `AgentObject` that does not depend on the service's type.
class AgentBase : public Component {
 public:
  /// Like the engine's, but refuses the service container.
  static void Destroy(Ref<GameObject> object, float delay = 0.f);
  static void Destroy(Ref<Component> component, float delay = 0.f) { ::Destroy(component, delay); }

 protected:
  /// Null, with a warning, when there is no such template.
  static const Template* FindTemplate(const std::type_info& service, std::string_view path);
};

/// The base of a service that exists once: the first to wake is the instance, and later ones remove themselves.
/// A service that overrides `Awake` calls this one first.
template <class T>
class AgentObject : public AgentBase {
 public:
  /// Never creates the service.
  static Ref<T> Instance() { return agent; }

  /// Creates the service on the container unless it exists.
  static T& CheckAgent() {
    // Assigned here as well, since nothing wakes while a scene is being built.
    if (!agent) agent = ServiceContainer::AddComponent<T>();
    return *agent;
  }

  /// Creates it from a template of the resources unless it exists. False when the template is missing.
  static bool CheckAgent(std::string_view path) {
    if (agent) return true;
    const Template* recipe = FindTemplate(typeid(T), path);
    if (recipe) ServiceContainer::Instantiate(*recipe);
    return recipe != nullptr;
  }

  /// The same, on the service canvas.
  static bool CheckUIAgent(std::string_view path, bool atBeginning) {
    if (agent) return true;
    const Template* recipe = FindTemplate(typeid(T), path);
    if (recipe) ServiceContainer::InstantiateUI(*recipe, atBeginning);
    return recipe != nullptr;
  }

 protected:
  void Awake() override {
    if (!agent) agent = static_cast<T*>(this);
    if (!IsAgent()) ::Destroy(Ref<Component>(this));
  }

  bool IsAgent() const { return agent.Id() == Id(); }

  static inline Ref<T> agent;
};

}  // namespace Lumo
