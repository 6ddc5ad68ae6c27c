#pragma once

#include <string_view>
#include <vector>

#include "engine/math/vector.h"
#include "engine/scene/object.h"

class GameObject;

/// An object's place in the world and in the hierarchy.
class Transform final : public Object {
 public:
  /// What a change of parent leaves as it is.
  enum class Keep { WorldPose, LocalPose };

  Vec3 LocalPosition() const { return _localPosition; }
  Quat LocalRotation() const { return _localRotation; }
  Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
  Vec3 LocalScale() const { return _localScale; }
  Transform& SetLocalPosition(Vec3 position);
  Transform& SetLocalRotation(Quat rotation);
  Transform& SetLocalEulerAngles(Vec3 angles) { return SetLocalRotation(Euler(angles)); }
  Transform& SetLocalScale(Vec3 scale);
  Transform& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return WorldPose().rotation; }
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  /// The product of the scales up the hierarchy; exact unless a rotated child has an unevenly scaled parent.
  Vec3 WorldScale() const { return WorldPose().scale; }
  Transform& SetPosition(Vec3 position);
  Transform& SetRotation(Quat rotation);
  Transform& SetEulerAngles(Vec3 angles) { return SetRotation(Euler(angles)); }

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Along the world's axes.
  void Translate(Vec3 offset) { SetPosition(Position() + offset); }
  /// About the object's own axes.
  void Rotate(Vec3 angles) { SetLocalRotation(_localRotation * Euler(angles)); }
  /// Does nothing when `point` is where the object is.
  void LookAt(Vec3 point, Vec3 up = kUp);

  const Mat4& LocalToWorld() const { return WorldPose().matrix; }
  Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1.f); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  /// Changes whenever the world pose may have changed, for whoever caches something derived from it.
  std::uint32_t Revision() const { return WorldPose().revision; }
  /// Has the object's components told, through `OnMoved`, when the pose changes after it was last read.
  void ReportMoves() { _reportsMoves = true; }

  /// Null for a root.
  Transform* Parent() const { return _parent; }
  /// The object becomes the last child; with no parent it becomes a root of the scene that it is in.
  void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
  /// Copy the list before re-parenting its members.
  const std::vector<Transform*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform& Child(int index) const { return *_children.at(static_cast<std::size_t>(index)); }
  /// A child by name, or a deeper one by a path such as "Body/Wheel". Inactive ones are found too.
  Ref<Transform> Find(std::string_view path) const;
  /// True for `ancestor` itself too.
  bool IsChildOf(const Transform& ancestor) const;

  int SiblingIndex() const;
  /// An index past the end means last.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }

  GameObject& gameObject;

 private:
  friend class GameObject;
  friend class World;

  struct Pose {
    Mat4 matrix;
    Quat rotation;
    Vec3 scale;
    std::uint32_t revision = 0;
  };

  explicit Transform(GameObject& owner) : gameObject(owner) {}

  const Pose& WorldPose() const {
    if (_isStale) Recompute();
    return _world;
  }
  void Recompute() const;
  void Invalidate();
  std::vector<Transform*>& Siblings() const;

  Vec3 _localPosition = kZero;
  Quat _localRotation = kNoRotation;
  Vec3 _localScale = kOne;
  mutable Pose _world;
  mutable bool _isStale = true;
  bool _reportsMoves = false;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
};
