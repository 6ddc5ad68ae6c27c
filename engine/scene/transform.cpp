/*
 * Stores local poses and derives world poses from them on demand. A change of the local pose marks
 * the transform and its descendants stale, and recomputing one pulls in its parent's world pose
 * first. Setters in world space convert to the parent's space and go through the local setters.
 * Sibling lists belong to the parent or, for a root, to the scene, and reparenting moves the
 * transform between them.
 */
#include "engine/scene/transform.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace {

// An axis squashed flat has no inverse; it reads as 0.
Vec3 Divided(Vec3 value, Vec3 by) {
  const auto divide = [](float a, float b) { return b == 0.f ? 0.f : a / b; };
  return {divide(value.x, by.x), divide(value.y, by.y), divide(value.z, by.z)};
}

}  // namespace

Transform& Transform::SetLocalPosition(Vec3 position) {
  if (std::exchange(_localPosition, position) != position) Invalidate();
  return *this;
}

Transform& Transform::SetLocalRotation(Quat rotation) {
  if (rotation == _localRotation) return *this;
  _localRotation = glm::normalize(rotation);
  Invalidate();
  return *this;
}

Transform& Transform::SetLocalScale(Vec3 scale) {
  if (std::exchange(_localScale, scale) != scale) Invalidate();
  return *this;
}

Transform& Transform::SetPosition(Vec3 position) {
  return SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Transform& Transform::SetRotation(Quat rotation) {
  return SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up) {
  if (const Vec3 direction = Normalized(point - Position()); direction != kZero)
    SetRotation(LookRotation(direction, up));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
  const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
  // Undoes translation, rotation and scale in that order; the conjugate is the inverse because the
  // rotation is kept normalised. With local position 1 and scale 2 on an axis and no rotation, 5
  // becomes 4, then 2.
  return Divided(glm::conjugate(_localRotation) * (inParent - _localPosition), _localScale);
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
  if (parent.Get() == _parent) return;
  // `IsChildOf` also holds for the transform itself, so becoming its own parent is refused too.
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("\"{}\" cannot become a child of its own descendant", gameObject.Name());
    return;
  }

  const Pose pose = WorldPose();
  // Must come before the parent link changes: a child's own scene pointer may be out of date, and
  // `Siblings` relies on it once there is no parent.
  gameObject._scene = &gameObject.GetScene();
  std::erase(Siblings(), this);
  _parent = parent.Get();
  Siblings().push_back(this);
  Invalidate();
  if (keep == Keep::WorldPose) {
    SetPosition(pose.matrix[3]).SetRotation(pose.rotation);
    SetLocalScale(_parent ? Divided(pose.scale, _parent->WorldScale()) : pose.scale);
  }

  // Goes by index because a callback may add components, which can invalidate iterators.
  for (std::size_t index = 0; index < gameObject._components.size(); ++index) {
    Component& component = *gameObject._components[index];
    Guarded(typeid(component), [&component] { component.OnParentChanged(); });
  }
  gameObject.RefreshActivity();
}

Ref<Transform> Transform::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (Transform* child : _children) {
    if (child->gameObject.Name() != path.substr(0, slash) || child->gameObject.IsDoomed()) continue;
    if (slash == std::string_view::npos) return child;
    // A failed search below one child goes on to its next sibling of the same name, so "a/b" is
    // found under a second "a".
    if (const Ref<Transform> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

int Transform::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void Transform::SetSiblingIndex(int index) {
  std::vector<Transform*>& siblings = Siblings();
  std::erase(siblings, this);
  // The size is taken after the removal, so the largest index means last: moving A to 2 in A, B, C
  // gives B, C, A.
  siblings.insert(siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size())), this);
}

void Transform::Recompute() const {
  _world.matrix = Compose(_localPosition, _localRotation, _localScale);
  _world.rotation = _localRotation;
  _world.scale = _localScale;
  if (_parent) {
    // Bringing the parent up to date first keeps the rule that `Invalidate` relies on: a fresh
    // transform has no stale ancestor.
    const Pose& above = _parent->WorldPose();
    _world.matrix = above.matrix * _world.matrix;
    _world.rotation = above.rotation * _localRotation;
    _world.scale *= above.scale;
  }
  ++_world.revision;
  _isStale = false;
}

void Transform::Invalidate() {
  // Everything below a stale transform is stale already.
  if (std::exchange(_isStale, true)) return;
  if (_reportsMoves) {
    for (const auto& component : gameObject._components) component->OnMoved();
  }
  for (Transform* child : _children) child->Invalidate();
}

std::vector<Transform*>& Transform::Siblings() const {
  return _parent ? _parent->_children : gameObject._scene->_roots;
}
