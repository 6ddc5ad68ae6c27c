#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/world/set_pieces/crossroad_monsters_controller.h"

class SkeletonAnimation;

/// What the three monsters share: the wait at the roadside, the leap, and an end when a "Death" animation completes.
class CrossroadMonster : public Component {
 public:
  struct Setup {
    CrossroadMonstersController::Monster type;
    /// One of its animations has the events "StartJump" and "EndJump".
    Ref<SkeletonAnimation> skeletonAnimation;
    int coinsBonus = 50;
  };
  explicit CrossroadMonster(Setup setup);

  void Init();
  void InitPathableLine() { passableLine = Line::Right; }
  void OnMonsterPassed() {}

  virtual void InitMonster() = 0;
  /// `onComplete` runs at the landing.
  virtual void RunAppearAnimation(Action<> onComplete) = 0;
  virtual void OnMonsterHitted() = 0;

  const CrossroadMonstersController::Monster type;
  const int coinsBonus;
  Line passableLine = Line::Left;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  void WaitAtRoadside();
  /// Plays "Jump" and then "Idle1".
  void PlayJump();
  /// Moves the monster onto the road between the jump's two events, and then blocks the lanes.
  void Leap(Action<> onComplete);
  void Play(std::string_view animation);
  void PlayNext(std::string_view animation);
  void PlayAnyIdle();

  virtual void OnIdleComplete() = 0;
  virtual void OnSkeletonEvent(std::string_view /*name*/) {}

 private:
  void OnAnimationComplete(std::string_view name);
  float TimeOfEvent(std::string_view name) const;

  Ref<SkeletonAnimation> _skeletonAnimation;
};

class CookieMonster final : public CrossroadMonster {
 public:
  enum class Anim { CollisionLeft, CollisionRight, DeathLeft, DeathRight, Idle1, Idle2, Idle3, Idle4, Jump };
  using CrossroadMonster::CrossroadMonster;

  void InitMonster() override;
  void RunAppearAnimation(Action<> onComplete) override;
  void OnMonsterHitted() override;

 private:
  void OnIdleComplete() override;
  void OnSkeletonEvent(std::string_view name) override;

  bool _waitingForAppearance = true;
  std::vector<std::string> _animationsSequance{"Idle1", "Idle2", "Idle1", "Idle3", "Idle1", "Idle4"};
  int _lastAnimation = -1;
};

/// The giant lizard.
class GodzillaMonster final : public CrossroadMonster {
 public:
  enum class Anim { Death, Idle1, Idle2, Jump };
  using CrossroadMonster::CrossroadMonster;

  void InitMonster() override { WaitAtRoadside(); }
  void RunAppearAnimation(Action<> onComplete) override;
  void OnMonsterHitted() override { Play("Death"); }

 private:
  void OnIdleComplete() override { PlayAnyIdle(); }
  void OnSkeletonEvent(std::string_view name) override;
};

class RobotMonster final : public CrossroadMonster {
 public:
  enum class Anim { Death, Idle1, Idle2, Jump };
  using CrossroadMonster::CrossroadMonster;

  void InitMonster() override;
  void RunAppearAnimation(Action<> onComplete) override;
  void OnMonsterHitted() override;

 private:
  void OnEnable() override;
  void OnIdleComplete() override;

  bool _isDeath = false;
};
