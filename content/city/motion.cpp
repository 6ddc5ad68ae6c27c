/*
 * Adds moving parts to scenery: spinners, swingers, hangers and smoke. The turning ones all go
 * through AddTurner(), which creates a child part and gives it a Turner, and differ only in the
 * function from time to rotation that they pass. Rotations are worked out afresh from the clock
 * and never added up, so slow frames cause no drift.
 */
#include "content/city/motion.h"

#include "content/models/kit/solids.h"
#include "engine/render/particle_system.h"

namespace Content::Motion {
namespace {

/// Gives its object the local rotation that is due at each moment.
class Turner final : public Component {
 public:
  explicit Turner(std::function<Quat(double seconds)> rotationAt) : _rotationAt(std::move(rotationAt)) {}

 private:
  void Update() override { transform.SetLocalRotation(_rotationAt(Time::PreciseNow())); }

  std::function<Quat(double)> _rotationAt;
};

GameObject& AddTurner(GameObject& parent, const ModelMeshes& model, Vec3 position,
                      std::function<Quat(double)> rotationAt) {
  GameObject& part = AddPart(parent, "Mover", model, position);
  // Sets the first pose before the first update, and has to come before the function is moved away
  // below.
  part.transform.SetLocalRotation(rotationAt(0.));
  part.Add<Turner>(std::move(rotationAt));
  return part;
}

/// From 0 to 1, exact however long the game has run.
float Phase(double turns) { return static_cast<float>(turns - std::floor(turns)); }

}  // namespace

GameObject& AddSpinner(GameObject& parent, const ModelMeshes& model, Vec3 position, Vec3 axis, float degreesPerSecond,
                       Quat rotation) {
  return AddTurner(parent, model, position, [=](double seconds) {
    // With `rotation` on the left, the axis is one of the part's own and is turned along with it.
    return rotation * AngleAxis(360.f * Phase(seconds * degreesPerSecond / 360.), axis);
  });
}

GameObject& AddSwinger(GameObject& parent, const ModelMeshes& model, Vec3 position, Vec3 axis, float angle,
                       float periodSeconds, Quat rotation) {
  // Parents 100 apart in z are 1.3 periods apart, so they do not sway as one. It is read once, so
  // the parent must be in its place already.
  const float outOfStep = parent.transform.Position().z * 0.013f;
  return AddTurner(parent, model, position, [=](double seconds) {
    return rotation * AngleAxis(angle * std::sin(2.f * kPi * Phase(seconds / periodSeconds + outOfStep)), axis);
  });
}

GameObject& AddHanger(GameObject& parent, const ModelMeshes& model, Vec3 position) {
  const Ref<Transform> carrier = parent.transform;
  // Undoes the parent's own local rotation only, yaw included; turns further up still carry
  // through.
  return AddTurner(parent, model, position, [carrier](double) { return glm::inverse(carrier->LocalRotation()); });
}

void AddSmoke(GameObject& parent, Vec3 position) {
  static const ModelMeshes kPuff = Sphere(0.5f, Palette::kWhite, 8).Glowing(0.35f);
  // At 1.8 a second for 3 seconds about 5 puffs live at once, under the limit of 8. Each shrinks
  // to nothing before it ends, so none pops out of sight.
  parent.CreateChild("Smoke", position)
      .Add<ParticleSystem>(ParticleSystem::Setup{.rate = 1.8f,
                                                 .maxParticles = 8,
                                                 .coneAngle = 14.f,
                                                 .shapeAngles = {-72.f, 90.f, 0.f},
                                                 .lifetime = 3.f,
                                                 .speed = 1.4f,
                                                 .size = {1.7f, 2.3f},
                                                 .sizeOverLife = {{0.f, 0.4f}, {0.6f, 1.f}, {1.f, 0.f}},
                                                 .mesh = kPuff.solid});
}

}  // namespace Content::Motion
