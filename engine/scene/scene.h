#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/event.h"
#include "engine/time/routine.h"

class Transform;

/// An open scene.
class Scene final : public Object {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  const std::vector<Transform*>& Roots() const { return _roots; }

 private:
  friend class GameObject;
  friend class Transform;
  friend class World;

  std::string _name;
  std::vector<Transform*> _roots;
};

/// A scene load or unload under way. It advances at the start of each frame; a routine may await it.
class SceneOperation {
 public:
  struct State;

  SceneOperation() = default;
  explicit SceneOperation(std::shared_ptr<State> state) : _state(std::move(state)) {}

  /// False for a request that was refused. Such an operation counts as done.
  explicit operator bool() const { return _state != nullptr; }

  /// 0, then 0.9 for at least one whole frame, then 1 when done.
  float Progress() const;
  /// True once the new scene has woken.
  bool IsDone() const;
  /// While false the load stays at 0.9 and the old scene stays open. Later operations wait behind it.
  void AllowActivation(bool allow) const;

  Wait operator co_await() const;

 private:
  std::shared_ptr<State> _state;
};

namespace SceneManager {

enum class LoadMode {
  /// Closes every open scene and makes the new one active.
  Single,
  Additive,
};

/// `build` makes the scene's objects; then they wake in the order in which their components were added.
void Register(std::string name, std::function<void()> build);
/// In order of registration; the first is the one that the application starts with.
std::vector<std::string> RegisteredNames();
/// Scene names are compared without regard to case.
bool CanLoad(std::string_view name);

/// Refused, with a warning, for an unknown name.
SceneOperation LoadAsync(std::string_view name, LoadMode mode = LoadMode::Single);
/// Like `LoadAsync`, but done at the start of the next frame.
SceneOperation Load(std::string_view name, LoadMode mode = LoadMode::Single);
/// Loads inside the call. Only between frames: for the first scene.
bool LoadNow(std::string_view name);
/// Refused for the only open scene.
SceneOperation UnloadAsync(Ref<Scene> scene);

/// Opens an empty scene beside the others.
Scene& CreateScene(std::string name);
/// New objects go into it. Before the first load it is an empty scene without a name.
Scene& Active();
void SetActive(Scene& scene);
std::vector<Ref<Scene>> OpenScenes();
Ref<Scene> FindOpen(std::string_view name);

// After a load these are raised once the scene has woken and before any of it starts.
inline Event<const std::string& /*previous*/, const std::string& /*next*/> OnActiveSceneChanged;
inline Event<const std::string&> OnSceneLoaded;
inline Event<const std::string&> OnSceneUnloaded;

}  // namespace SceneManager
