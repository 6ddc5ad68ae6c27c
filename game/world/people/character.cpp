/*
 * Turns a figure toward the main camera, while visibility callbacks on the figure switch its
 * animation and the `Character` above it on and off together.
 */
#include "game/world/people/character.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/render/camera.h"
#include "game/driving/utility/core_extensions.h"

using Game::CoreExtensions::GetRandomItem;

void Character::Awake() { animationController = transform.Child(0).gameObject.Get<SkeletonAnimation>(); }

void Character::Update() {
  if (const Ref<Camera> camera = Camera::Main()) transform.LookAt(camera->transform.Position());
}

std::string_view Character::GetAnimationName() const {
  switch (characterType) {
    case CharacterType::Standing: return GetRandomItem(kIdleAnimations);
    case CharacterType::Walking: return GetRandomItem(kWalkAnimations);
    // Seated people get this fixed name, without a draw.
    default: return "Idle";
  }
}

void CharacterAnimationDisabler::Awake() {
  _skeletonAnimation = gameObject.Get<SkeletonAnimation>();
  _character = gameObject.GetInParent<Character>();
  _skeletonAnimation->Initialize(false);
  // Both start off and stay so until the figure is reported visible.
  OnInvisible();
}

void CharacterAnimationDisabler::SetRunning(bool running) {
  _skeletonAnimation->SetEnabled(running);
  _character->SetEnabled(running);
}
