#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "framework/core/scenes/loadables/loadable.h"
#include "framework/core/scenes/offers/scene_offer.h"

namespace Lumo {

/// A loadable that can be started at once, left to the next scene change, or tied to the scenes that need it.
/// Make it with `std::make_shared`, and schedule it only after its constructor has returned.
class LoadableObject : public ILoadable, public ISceneOffer, public std::enable_shared_from_this<LoadableObject> {
 public:
  enum class LoadMode { NotLoad = 0, LoadAsync = 1, LoadForNextScene = 2 };
  class LoadableEnumerator;

  /// Such as "1.5/3.25 Mb".
  static std::string BytesToString(std::int64_t current, std::int64_t total);
  static Routine WaitUntilDone(std::shared_ptr<const ILoadable> loadable);

  /// Starts now. A scene change waits for it only if it is queued as well.
  LoadableObject& LoadAsync();
  LoadableObject& LoadForNextScene();
  LoadableObject& Preload() { return LoadForNextScene(); }
  LoadableObject& SetNecessaryAll() { return LoadForNextScene(); }
  /// Queues it, and after the start-up scene also starts it.
  LoadableObject& LoadOnZeroScene();
  /// The first transition to one of these scenes runs it; with none given, the first to any other scene.
  LoadableObject& SetNecessaryFor(SceneNames necessary_for_scenes);
  LoadableObject& ClearNecessaryAll();

  /// Runs `GetInstruction` and marks the loadable done. A failure is logged and disposes of it.
  Routine GetDefaultLoader();
  /// Whether the identifier is a well-formed HTTPS address.
  bool IsValidURL() const;

  std::string Identifier() const override { return identifier; }
  bool IsDone() const override { return isDone; }
  std::string GetProgressBytesString() const override;
  Routine GetEnumerator() override;
  void Dispose() override { isDone = true; }

  bool IsEmpty() override { return false; }
  bool IsValid() override { return !isDone && dependent_scenes.has_value(); }
  int Priority() const override { return 40; }
  OfferReply TryShow(const std::string& current_scene, const std::string& target_scene) override;
  SceneNames ScenesList() const override { return dependent_scenes.value_or(SceneNames{}); }
  std::string OfferScene() const override { return {}; }

 protected:
  explicit LoadableObject(std::string name) : identifier(std::move(name)) {}

  /// The work itself. The loadable is kept alive while it runs.
  virtual Routine GetInstruction() = 0;

  std::string identifier;
  bool isDone = false;
  LoadMode loadMode = LoadMode::NotLoad;
  /// Loading has begun. Clear it, with `isDone`, to start over.
  bool loadPrepared = false;
  std::optional<SceneNames> dependent_scenes;
  /// In bytes; 0 when unknown.
  std::int64_t content_length = 0;

 private:
  static Routine Load(std::shared_ptr<LoadableObject> self);
};

/// Any routine as a loadable. Having no measure of its progress, it shows a ramp that repeats.
class LoadableObject::LoadableEnumerator final : public LoadableObject {
 public:
  LoadableEnumerator(Routine instruction, std::string name)
      : LoadableObject(std::move(name)), _instruction(std::move(instruction)) {}

  float Progress() const override;

 private:
  Routine GetInstruction() override { return std::move(_instruction); }

  Routine _instruction;
};

}  // namespace Lumo
