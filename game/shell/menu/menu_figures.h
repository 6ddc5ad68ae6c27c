#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/tween.h"
#include "game/world/people/character.h"

class Animator;
class RandomSkeletonAnimation;

/// One of the menu's figures that greet the player. Its object has the animator.
class MenuSpeakerPerson final : public Component {
 public:
  enum class MenuPersonType { TaxiDriver, Fireman, Policeman };
  explicit MenuSpeakerPerson(MenuPersonType type) : PersonType(type) {}

  void InitSpeakerPerson();
  void PlayRandomAnimation(float normalizedTime);
  /// Lasts as long as the phrase.
  Routine Speak(std::string_view key);

  const MenuPersonType PersonType;

 private:
  Ref<Animator> _animator;
  std::vector<std::string> _clips;
};

/// For a speaker's idle states: on leaving one it draws which way the animator goes next.
struct MenuRandomAnimationBehaviour {
  static void OnStateExit(Animator& animator);
};

/// A figure that strolls through three points and back, without end.
class MenuCharacter final : public Character {
 public:
  struct Setup {
    Ref<RandomSkeletonAnimation> randomAnimation;
    Ref<Transform> firstPoint;
    Ref<Transform> secondPoint;
    Ref<Transform> thirdPoint;
    /// Whether the figure is mirrored on its way out to the second point, and to the third.
    bool firstFlip = false;
    bool secondFlip = false;
    /// Seconds for each leg.
    float movingTime = 10.f;
  };
  explicit MenuCharacter(Setup setup) : Character(CharacterType::Walking), _setup(setup) {}

  void ContinueMoving() { _movingTween.Play(); }
  void StopMoving() { _movingTween.Pause(); }
  void SetNewRotation(float x, float y, float z) { transform.SetEulerAngles({x, y, z}); }

 private:
  void Start() override;

  void WalkTo(const Transform& point, bool flip, float seconds);
  void StartNextLeg();

  Setup _setup;
  int _state = 0;
  Tween _movingTween;
};
