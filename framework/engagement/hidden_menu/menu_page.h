#pragma once

#include "engine/scene/scene.h"
#include "framework/core/interface/canvas_constructor.h"
#include "platform/events.h"

namespace Lumo::Utility {

/// A page of the hidden menu. It fills the interface object that it is added to, and lives as long as that does.
class MenuPage : public Component, public CanvasConstructor {
 protected:
  explicit MenuPage(std::string name) : CanvasConstructor(std::move(name), RectTransform::Of(gameObject)) {}

  /// On the back key: a page with a way out takes that; one that is part of another page leaves it to that one.
  virtual void GoBack() {}
  void OnEnable() override;
  void OnDisable() override;

  /// Gives the labels below `area` one size, as far as they fit, and some room from their edges.
  static void EvenOutLabels(const RectTransform& area, float fontSize);
  /// The scene loader is not involved, so this does its duty of seeing that the scene can be touched.
  static void EnsureInputAfter(SceneOperation load);

 private:
  void OnKeyPressed(Platform::Key key);
};

}  // namespace Lumo::Utility
