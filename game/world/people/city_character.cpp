/*
 * Gathers the updatable components on a figure's object and runs them in turn when
 * `CharactersController` calls, which it does only while the visibility callbacks have the figure
 * marked as seen.
 */
#include "game/world/people/city_character.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/utility/core_extensions.h"
#include "game/world/people/character.h"

void CityCharacter::Awake() {
  for (const auto& component : gameObject.Components()) {
    if (auto* updatable = dynamic_cast<IUpdatableComponent*>(component.get())) {
      // The order found here is also the order of the later updates.
      _updatebleComponents.push_back(updatable);
      updatable->InitComponent();
    }
  }
  // Virtual, so it is called here and not in the base constructor, where the derived kind's
  // version could not be reached.
  InitCharacterAnimations();
  SetEnabled(false);
}

void CityCharacter::UpdateRenderableObject() {
  for (const Ref<IUpdatableComponent> component : _updatebleComponents) component->UpdateComponent();
}

std::string CityCharacter::GetAnimationName() const { return Game::CoreExtensions::GetRandomItem(avaliableAnimations); }

void CityCharacter::SetVisible(bool visible) {
  _animationController->SetEnabled(visible);
  SetEnabled(visible);
  _isVisible = visible;
}

void StandingCityCharacter::InitCharacterAnimations() {
  avaliableAnimations = {kIdleAnimations.begin(), kIdleAnimations.end()};
}

void SittingCityCharacter::InitCharacterAnimations() { avaliableAnimations = {"Idle", "standIdle", "sitIdle2"}; }

void WalkingCityCharacter::InitCharacterAnimations() {
  avaliableAnimations = {kWalkAnimations.begin(), kWalkAnimations.end()};
}
