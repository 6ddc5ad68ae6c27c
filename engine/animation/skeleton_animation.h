#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/animation/skeleton_state.h"
#include "engine/scene/component.h"

/// A skeletal figure. A `SkeletonRenderer` on the same object draws it in the world and sends the visibility notices; a
/// `SkeletonGraphic` draws it in the interface.
///
///     figure->skeleton.SetSkin("policeman");
///     figure->skeleton.scaleX = -1.f;
///     figure->state.SetAnimation(0, "wave", Playback::Once);
///     figure->state.AddAnimation(0, "Idle", Playback::Loop);
///
/// It can be used from the moment it is made. While disabled it stands still and raises nothing, but is still drawn.
/// Enabled and unseen it only keeps time: a pose is worked out when it is drawn.
class SkeletonAnimation final : public Component {
 public:
  /// An object that takes a bone's local pose: that is how a figure made of solid models is moved.
  struct Puppet {
    int bone = 0;
    Ref<Transform> target;
  };

  struct Setup {
    const SkeletonData* data = nullptr;  ///< Must outlive the component.
    std::string skin;                    ///< Empty for the first.
    std::string animation;               ///< Loops on track 0 from the start; empty for none.
    bool unscaledTime = false;
    std::vector<Puppet> puppets;
  };

  explicit SkeletonAnimation(Setup setup);

  /// With `overwrite` the skin, facing, tint and tracks go back to how the figure was made; listeners stay. Without it
  /// nothing is lost, and there is nothing to do.
  void Initialize(bool overwrite);

  const SkeletonData& Data() const { return skeleton.Data(); }
  /// The pictures of the present pose, from back to front.
  std::vector<Skeleton::Piece> Pieces() const;

  Skeleton skeleton;
  AnimationState state;

 private:
  void Animate() override;
  void MovePuppets() const;

  Setup _setup;
};
