#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

/// Owns all scenes and objects, and knows which component is due for what. Internal to the engine.
class World {
 public:
  using Step = Component::Step;

  static World& Get();

  Scene& OpenScene(std::string name);
  /// Destroys the scene's objects inside the call.
  void CloseScene(Scene& scene);
  const std::vector<std::unique_ptr<Scene>>& OpenScenes() const { return _scenes; }

  /// A root of the active scene when `parent` is null.
  GameObject& NewObject(std::string name, Transform* parent);
  void KeepAcrossScenes(GameObject& object);

  void BuildAsleep(const std::function<void()>& build);
  bool IsBuilding() const { return _buildDepth > 0; }
  /// Wakes a new component now, or when the building is over.
  void Admit(Component& component);

  void Enlist(Component& component);
  void Delist(Component& component);
  void Delist(Component& component, Step step);

  void RunStarts();
  /// Runs the pending starts, then the step of every enabled component.
  void Run(Step step);

  void Doom(GameObject& object);
  void Doom(Component& component);
  /// Destroys and frees what is doomed. Only where no callback is running.
  void DestroyDoomed();

  Ref<Scene> activeScene;
  Scene keptScene{"Kept"};

 private:
  World();

  static void MarkDoomed(GameObject& object, std::vector<Ref<Component>>& components);
  void Free(GameObject& object);
  static void Free(Component& component);

  std::vector<std::unique_ptr<Scene>> _scenes;
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> _objects;
  std::array<std::vector<Component*>, Component::kStepCount> _steps;  // Null where one has left since the last pass.
  std::array<bool, Component::kStepCount> _hasGaps{};
  std::vector<Ref<Component>> _unstarted;
  std::vector<Ref<Component>> _asleep;
  std::vector<Ref<GameObject>> _doomedObjects;
  std::vector<Ref<Component>> _doomedComponents;
  int _buildDepth = 0;
};

namespace SceneManager {
/// For the frame: takes the oldest load or unload one step further.
void AdvanceOperations();
}  // namespace SceneManager
