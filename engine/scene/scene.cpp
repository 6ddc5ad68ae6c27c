/*
 * Keeps scene recipes by name and queues requests to load or unload scenes. `AdvanceOperations`
 * looks at the front request alone and finishes at most one per call, which then opens or closes
 * scenes in the world and raises the events. Each operation handle shares its state with the
 * queue, so a caller can follow the progress or hold back the activation while the request waits.
 */
#include "engine/scene/scene.h"

#include <cctype>
#include <deque>

#include "engine/scene/world.h"

struct SceneOperation::State {
  std::function<void()> perform;
  float progress = 0.f;
  bool isAllowed = true;
  bool isDone = false;
};

float SceneOperation::Progress() const { return _state ? _state->progress : 1.f; }
bool SceneOperation::IsDone() const { return !_state || _state->isDone; }

void SceneOperation::AllowActivation(bool allow) const {
  if (_state) _state->isAllowed = allow;
}

Wait SceneOperation::operator co_await() const {
  // The copied handle shares ownership of the state, so the wait outlives a temporary operation.
  return Until([operation = *this] { return operation.IsDone(); });
}

namespace SceneManager {
namespace {

constexpr float kReadyProgress = 0.9f;

struct Recipe {
  std::string name;
  std::function<void()> build;
};

std::vector<Recipe> recipes;
std::deque<std::shared_ptr<SceneOperation::State>> operations;

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  // Letters are taken as unsigned because `tolower` is undefined for negative values other than
  // EOF.
  return std::ranges::equal(a, b, {}, lower, lower);
}

Recipe* FindRecipe(std::string_view name) {
  const auto found =
      std::ranges::find_if(recipes, [name](const Recipe& recipe) { return SameName(recipe.name, name); });
  return found == recipes.end() ? nullptr : &*found;
}

template <class... Args>
void Announce(const Event<const Args&...>& event, const Args&... args) {
  Guarded(typeid(Scene), [&] { event(args...); });
}

void Close(Scene& scene) {
  const std::string name = scene.Name();
  World::Get().CloseScene(scene);
  Announce(OnSceneUnloaded, name);
}

void Open(const Recipe& recipe, LoadMode mode) {
  World& world = World::Get();
  const Ref<Scene> previous = world.activeScene;
  const std::string previousName = previous->Name();
  // Listed before the new scene opens, or that one would be closed with the rest. An additive load
  // leaves the list empty.
  const std::vector<Ref<Scene>> replaced = mode == LoadMode::Single ? OpenScenes() : std::vector<Ref<Scene>>();
  Scene& scene = world.OpenScene(recipe.name);

  // The active scene goes last, and stays active while it is being taken down.
  for (const Ref<Scene> old : replaced) {
    if (old != previous) Close(*old);
  }
  if (mode == LoadMode::Single) {
    world.CloseScene(*previous);
    // Set before the event, so that listeners asking for the active scene get the new one and not
    // the closed one.
    world.activeScene = scene;
    Announce(OnSceneUnloaded, previousName);
    Time::MarkSceneLoad();
  }

  // An additive load makes its scene active just while the recipe runs, so that new objects go
  // into it; the previous scene is put back before `OnSceneLoaded`.
  world.activeScene = scene;
  Guarded(typeid(Scene), [&] { world.BuildAsleep(recipe.build); });
  if (mode == LoadMode::Single) {
    Announce(OnActiveSceneChanged, previousName, scene.Name());
  } else {
    world.activeScene = previous;
  }
  Announce(OnSceneLoaded, scene.Name());
}

SceneOperation Enqueue(std::function<void()> perform, float progress) {
  return SceneOperation(operations.emplace_back(std::make_shared<SceneOperation::State>(std::move(perform), progress)));
}

SceneOperation EnqueueLoad(std::string_view name, LoadMode mode, float progress) {
  const Recipe* recipe = FindRecipe(name);
  // The recipe is copied into the request, since a later registration may move the vector's
  // elements or replace the build function.
  if (recipe) return Enqueue([recipe = *recipe, mode] { Open(recipe, mode); }, progress);
  Log::Warning("There is no scene \"{}\"", name);
  return {};
}

}  // namespace

void Register(std::string name, std::function<void()> build) {
  if (Recipe* recipe = FindRecipe(name)) {
    // Replacing in place keeps the recipe's position, and with it which scene comes first.
    recipe->build = std::move(build);
  } else {
    recipes.push_back({std::move(name), std::move(build)});
  }
}

std::vector<std::string> RegisteredNames() {
  std::vector<std::string> names;
  for (const Recipe& recipe : recipes) names.push_back(recipe.name);
  return names;
}

bool CanLoad(std::string_view name) { return FindRecipe(name) != nullptr; }
SceneOperation LoadAsync(std::string_view name, LoadMode mode) { return EnqueueLoad(name, mode, 0.f); }
SceneOperation Load(std::string_view name, LoadMode mode) { return EnqueueLoad(name, mode, kReadyProgress); }

bool LoadNow(std::string_view name) {
  const Recipe* recipe = FindRecipe(name);
  // Opened from a copy, because the build function may itself register scenes and so move the
  // element that `recipe` points to.
  if (recipe) Open(Recipe(*recipe), LoadMode::Single);
  return recipe != nullptr;
}

SceneOperation UnloadAsync(Ref<Scene> scene) {
  if (!scene || OpenScenes().size() < 2) return {};
  return Enqueue(
      [scene] {
        std::vector<Ref<Scene>> others = OpenScenes();
        // Checked again when the request runs: operations ahead of it in the queue may have closed
        // this scene or all the others.
        if (std::erase(others, scene) == 0 || others.empty()) return;
        if (scene == Active()) SetActive(*others.front());
        Close(*scene);
      },
      kReadyProgress);
}

Scene& CreateScene(std::string name) { return World::Get().OpenScene(std::move(name)); }
Scene& Active() { return *World::Get().activeScene; }

void SetActive(Scene& scene) {
  const Ref<Scene> previous = std::exchange(World::Get().activeScene, scene);
  if (previous != scene) Announce(OnActiveSceneChanged, previous->Name(), scene.Name());
}

std::vector<Ref<Scene>> OpenScenes() {
  std::vector<Ref<Scene>> scenes;
  for (const auto& scene : World::Get().OpenScenes()) scenes.emplace_back(*scene);
  return scenes;
}

Ref<Scene> FindOpen(std::string_view name) {
  for (const Ref<Scene> scene : OpenScenes()) {
    if (SameName(scene->Name(), name)) return scene;
  }
  return {};
}

void AdvanceOperations() {
  if (operations.empty()) return;
  const auto operation = operations.front();
  // The exchange returns the progress from before this call. `LoadAsync` starts at 0, so the first
  // call at the front raises it to 0.9 and returns, and the second may perform it; `Load` starts
  // at 0.9 and may run on the first. A disallowed operation stays at the front and blocks the
  // rest.
  if (std::exchange(operation->progress, kReadyProgress) < kReadyProgress || !operation->isAllowed) return;
  operations.pop_front();
  // Moved out before the call, so what the function captured is released afterwards even if
  // handles keep the state alive.
  std::exchange(operation->perform, {})();
  operation->progress = 1.f;
  operation->isDone = true;
}

}  // namespace SceneManager
