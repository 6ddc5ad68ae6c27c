#pragma once

#include <memory>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

struct CollisionProxy;

/// A trigger volume that follows its object. Overlaps are reported at physics steps, once on entering and once on
/// leaving, to the components of the two colliders' own objects. A collider that is switched off sends no exit.
class Collider : public Component {
 public:
  ~Collider() override;

  bool HasTag(std::string_view tag) const { return gameObject.HasTag(tag); }

  Vec3 Centre() const { return _centre; }
  Vec3 Size() const { return _size; }
  void SetCentre(Vec3 centre);
  void SetSize(Vec3 size);

  /// Two colliders that are both scenery never report each other. They may still be moved.
  Collider& MarkAsScenery();

 protected:
  enum class Shape { Box, Sphere };
  Collider(Shape shape, Vec3 size, Vec3 centre);

 private:
  friend struct CollisionProxy;

  void OnEnable() final;
  void OnDisable() final;
  void OnMoved() final;

  Shape _shape;
  Vec3 _size;
  Vec3 _centre;
  std::unique_ptr<CollisionProxy> _proxy;
};

class BoxCollider final : public Collider {
 public:
  explicit BoxCollider(Vec3 size = kOne, Vec3 centre = kZero) : Collider(Shape::Box, size, centre) {}
};

class SphereCollider final : public Collider {
 public:
  explicit SphereCollider(float radius = 0.5f, Vec3 centre = kZero)
      : Collider(Shape::Sphere, Vec3(2.f * radius), centre) {}
};
