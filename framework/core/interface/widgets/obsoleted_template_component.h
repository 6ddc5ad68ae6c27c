#pragma once

#include <string>

#include "engine/scene/component.h"
#include "framework/core/scenes/scene_loader_base.h"

namespace Lumo {

/// Marks an object that should no longer be used: it complains and switches the object off.
class ObsoletedTemplateComponent final : public Component {
 public:
  explicit ObsoletedTemplateComponent(std::string comment) : _comment(std::move(comment)) {}

 private:
  void Start() override {
    Log::Error("Game object {} on scene {} are obsoleted: {}", gameObject.Name(),
               SceneLoaderBase::GetCurrentSceneName(), _comment);
    gameObject.SetActive(false);
  }

  std::string _comment;
};

}  // namespace Lumo
