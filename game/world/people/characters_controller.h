#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/driving/roads/direction.h"

/// Something that is worth updating only while it is on screen.
class IRenderableObject {
 public:
  virtual bool IsObjectRendered() const = 0;
  virtual void UpdateRenderableObject() = 0;

 protected:
  ~IRenderableObject() = default;
};

/// Updates those of the city's people that are on screen, and hides them all for cut-scenes.
class CharactersController final : public Component {
 public:
  struct Setup {
    /// Only the people who are active in it at the start are ever updated.
    Ref<Transform> charactesContainer;
    Vec3 lastRotation = kZero;
  };
  explicit CharactersController(Setup setup) : _setup(setup) {}

  static inline Ref<CharactersController> instance;

  void EnableCharacters() { _setup.charactesContainer->gameObject.SetActive(true); }
  void DisableCharacters() { _setup.charactesContainer->gameObject.SetActive(false); }
  /// Euler angles for somebody who waits beside the road.
  Vec3 GetRotationForDirection(Direction newDirection) const;
  /// Of those that are updated.
  int CharactersCount() const { return charactersCount; }

 private:
  void Awake() override { instance = this; }
  void Start() override;
  void Update() override;

  Setup _setup;
  std::vector<Ref<IRenderableObject>> _renderableCharacters;
  int charactersCount = 0;
  /// The list is made once, whatever is added to the container later.
  bool inited = false;
};
