/*
 * Simulates free bodies in a Bullet world of their own and copies the result to their transforms.
 * A Body exists only while the component is active and not kinematic; the setters and switching on
 * or off all go through Refresh, which makes or drops it and applies the settings. The transform
 * is read once, when the Body is made. After that StepAll overwrites it at each step, so moving
 * the transform does not move a free body.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"

namespace {

constexpr float kGravity = -9.81f;
constexpr float kMass = 1.f;

/// A few bodies meet at a time. Bullet sets aside room for thousands of meetings, and takes more from the heap if ever
/// they are all in use.
btDefaultCollisionConstructionInfo SmallPools() {
  constexpr int kMeetings = 64;
  btDefaultCollisionConstructionInfo info;
  info.m_defaultMaxPersistentManifoldPoolSize = kMeetings;
  info.m_defaultMaxCollisionAlgorithmPoolSize = kMeetings;
  return info;
}

// Each member is built from those above it, so the order of declaration matters.
struct Dynamics {
  btDefaultCollisionConfiguration configuration{SmallPools()};
  btCollisionDispatcher dispatcher{&configuration};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// Made with the first free body: most runs never have one.
Dynamics* dynamics = nullptr;

btDiscreteDynamicsWorld& DynamicsWorld() {
  if (!dynamics) dynamics = new Dynamics;
  return dynamics->world;
}

btVector3 InertiaOf(const btBoxShape& shape) {
  btVector3 inertia;
  shape.calculateLocalInertia(kMass, inertia);
  return inertia;
}

}  // namespace

struct Rigidbody::Body {
  Body(Transform& owner, Vec3 size, Vec3 centre)
      : shape(ToBullet(glm::abs(size * owner.WorldScale()) * 0.5f)),
        body(kMass, nullptr, &shape, InertiaOf(shape)),
        offset(centre * owner.WorldScale()),
        transform(owner) {
    body.setCenterOfMassTransform(ToBullet(owner.TransformPoint(centre), owner.Rotation()));
    // Bullet would otherwise put a slow body to sleep, and a force applied to a sleeping body does
    // not wake it.
    body.setActivationState(DISABLE_DEACTIVATION);
    // Has to come before addRigidBody, which would otherwise replace the body's gravity with the
    // world's. Refresh sets it for each body instead.
    body.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body.setUserPointer(this);
    DynamicsWorld().addRigidBody(&body);
  }
  ~Body() { DynamicsWorld().removeRigidBody(&body); }

  // Must stay above `body`, which is built with its address and its inertia.
  btBoxShape shape;
  btRigidBody body;
  // From the transform to the box's centre, scaled but not rotated. With centre (0, 1, 0) and
  // scale 2 it is (0, 2, 0), so an unturned body at height 5 puts its transform at height 3.
  Vec3 offset;
  Transform& transform;
};

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

void Rigidbody::SetKinematic(bool kinematic) {
  _isKinematic = kinematic;
  Refresh();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  Refresh();
}

void Rigidbody::SetSolid(bool solid) {
  _isSolid = solid;
  Refresh();
}

void Rigidbody::AddExplosionForce(float force, Vec3 centre, float radius) {
  if (!_body) return;
  const Vec3 away = FromBullet(_body->body.getCenterOfMassPosition()) - centre;
  // A blast at the very centre of the body has no direction, so it pushes up.
  const Vec3 direction = Normalized(away) == kZero ? kUp : Normalized(away);
  // Falls off in a straight line: at distance 1 of radius 4, three quarters of the force are left.
  // Without a positive radius it does not fall off.
  const float falloff = radius > 0.f ? 1.f - Clamp01(Length(away) / radius) : 1.f;
  // The blast meets the body at the point nearest to it, which sets it spinning.
  btVector3 min, max;
  _body->body.getAabb(min, max);
  const Vec3 point = glm::clamp(centre, FromBullet(min), FromBullet(max));
  // Bullet wants the point relative to the centre of mass, which is `centre + away`.
  _body->body.applyForce(ToBullet(direction * force * falloff), ToBullet(point - centre - away));
}

void Rigidbody::Refresh() {
  // Dropping the body loses its velocity: set free again, it starts at rest from the transform's
  // pose.
  if (_isKinematic || !IsActiveAndEnabled()) return _body.reset();
  if (!_body) {
    // The collider is read only when the body is made, so a later change of its size does not
    // reach it. Without one the body is a unit cube.
    const Ref<Collider> collider = gameObject.Get<Collider>();
    _body =
        std::make_unique<Body>(transform, collider ? collider->Size() : kOne, collider ? collider->Centre() : kZero);
  }
  _body->body.setGravity({0.f, _useGravity ? kGravity : 0.f, 0.f});
  _body->body.setCollisionFlags(_isSolid ? 0 : btCollisionObject::CF_NO_CONTACT_RESPONSE);
}

void Rigidbody::StepAll() {
  if (!dynamics || dynamics->world.getNumCollisionObjects() == 0) return;
  // With 0 substeps Bullet takes the whole time as a single step instead of cutting it into steps
  // of its own.
  dynamics->world.stepSimulation(Time::kPhysicsStepSeconds, 0);
  const btCollisionObjectArray& objects = dynamics->world.getCollisionObjectArray();
  for (int index = 0; index < objects.size(); ++index) {
    const Body& body = *static_cast<Body*>(objects[index]->getUserPointer());
    const Quat rotation = FromBullet(body.body.getOrientation());
    body.transform.SetRotation(rotation).SetPosition(FromBullet(body.body.getCenterOfMassPosition()) -
                                                     rotation * body.offset);
  }
}
