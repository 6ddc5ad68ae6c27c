/*
 * Collects the container's renderable people once and then, each frame, updates those that report
 * themselves rendered.
 */
#include "game/world/people/characters_controller.h"

void CharactersController::Start() {
  if (std::exchange(inited, true)) return;
  _renderableCharacters = _setup.charactesContainer->gameObject.GetAllInChildren<IRenderableObject>();
  charactersCount = static_cast<int>(_renderableCharacters.size());
}

void CharactersController::Update() {
  for (const Ref<IRenderableObject> handle : _renderableCharacters) {
    // The list is never refreshed, so a handle may outlive its character and is checked first.
    IRenderableObject* character = handle.Get();
    if (character && character->IsObjectRendered()) character->UpdateRenderableObject();
  }
}

Vec3 CharactersController::GetRotationForDirection(Direction newDirection) const {
  // W and E get a yaw of 90 degrees with x and z from `lastRotation`; other directions give zero
  // angles.
  if (newDirection != Direction::W && newDirection != Direction::E) return kZero;
  return {_setup.lastRotation.x, 90.f, _setup.lastRotation.z};
}
