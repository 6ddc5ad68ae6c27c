/*
 * Dresses a figure at random: a skin that is not ignored, then an animation, then a point in time
 * within it. `Start` can do this once and remove the component afterwards. Others call `Run` for a
 * figure initialised anew, or `RunAndGetName` to change it as it stands.
 */
#include "game/world/people/random_skeleton_animation.h"

#include "engine/animation/skeleton_animation.h"
#include "game/driving/utility/extensions.h"

Ref<SkeletonAnimation> RandomSkeletonAnimation::GetSkeletonAnimation() const {
  return gameObject.Get<SkeletonAnimation>();
}

void RandomSkeletonAnimation::Start() {
  if (_setup.autoStart) {
    Run();
    if (_setup.autoDestroy) Destroy(this);
  }
  if (!_setup.turnOffAnimatorOnAwake) GetSkeletonAnimation()->SetEnabled(true);
}

void RandomSkeletonAnimation::Run() {
  GetSkeletonAnimation()->Initialize(true);
  RunAndGetName();
}

std::string RandomSkeletonAnimation::RunAndGetName() {
  SkeletonAnimation& figure = *GetSkeletonAnimation();
  std::string skin;
  if (_setup.m_RandomizeSkins) {
    std::vector<std::string_view> allowed;
    for (const SkeletonData::Skin& candidate : figure.Data().skins) {
      if (std::ranges::count(_setup.m_IgnoredSkins, candidate.name) == 0) allowed.push_back(candidate.name);
    }
    skin = Extensions::RandomOne(allowed);
    // With no skin drawn, the figure keeps the one it has.
    if (!skin.empty()) figure.skeleton.SetSkin(skin);
  }
  if (_setup.m_RandomizeAnimations && !_setup.m_RandomAnimations.empty()) {
    figure.state.SetAnimation(0, Extensions::RandomOne(_setup.m_RandomAnimations), Playback::Loop);
  }
  // Comes after the animation is set, so that the time falls within the new one: a duration of 2
  // gives a start from 0 to 2.
  if (TrackEntry* playing = figure.state.GetCurrent(0); playing && _setup.m_RandomizeStartFrame) {
    playing->time = Random::Range(0.f, playing->animation->duration);
  }
  return skin;
}
