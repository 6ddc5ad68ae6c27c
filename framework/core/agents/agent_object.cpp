/*
 * Guards the service container against destruction and looks up service templates, with a warning
 * that names the service and the path when none is found.
 */
#include "framework/core/agents/agent_object.h"

#include "engine/scene/resources.h"
#include "engine/scene/template.h"

namespace Lumo {

void AgentBase::Destroy(Ref<GameObject> object, float delay) {
  // CheckContainer makes the container if there is none, so this comparison can create it.
  if (object.Get() == &ServiceContainer::CheckContainer()) {
    Log::Error("It is impossible to destroy a service container!");
    return;
  }
  ::Destroy(object, delay);
}

const Template* AgentBase::FindTemplate(const std::type_info& service, std::string_view path) {
  const Template* recipe = Resources::Find<Template>(path);
  if (!recipe) Log::Warning("{}: no template was found at the path {}", TypeName(service), path);
  return recipe;
}

}  // namespace Lumo
