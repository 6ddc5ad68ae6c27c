/*
 * Simulates particles and hands them to the draw queue as meshes or as quads that face the camera.
 * Animate moves and ages the living, drops the expired and then lets AdvanceEmission bear new ones
 * through Spawn. Positions and velocities stay in the space that setup names; ToWorld takes them
 * from there to the world for bounds and drawing. Play, Stop and Clear change only the emission
 * state and the particle list that these steps share.
 */
#include "engine/render/particle_system.h"

#include "engine/render/draw_queue.h"

namespace {

/// Keeps a looping system of no duration from cycling for ever within a frame.
constexpr float kShortestCycleSeconds = 0.01f;

/// Each system scatters in its own way, and in the same way on every run.
std::uint64_t NextSeed() {
  // The seed depends only on how many systems were built before this one, so a different order of
  // construction gives each another scatter.
  static std::uint64_t count = 0;
  return ++count;
}

// A particle has a single size, so an uneven scale counts by its longest axis: (1, -3, 2) gives 3.
float UniformScale(const Transform& transform) {
  const Vec3 scale = glm::abs(transform.WorldScale());
  return std::max({scale.x, scale.y, scale.z});
}

}  // namespace

ParticleSystem::ParticleSystem(Setup setup) : setup(std::move(setup)), _random(NextSeed()) {}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  // Alone, because systems on the objects below decide by their own playOnEnable when they are
  // enabled.
  if (setup.playOnEnable) Play(Reach::Alone);
}

void ParticleSystem::OnDisable() {
  // Play passes over a system that is still emitting, so this must be reset for the next enabling
  // to start a new cycle.
  _isEmitting = false;
  _particles.clear();
  Renderer::OnDisable();
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(Reach reach) {
  if (reach == Reach::Alone) return {this};
  return gameObject.GetAllInChildren<ParticleSystem>(Include::Inactive);
}

void ParticleSystem::Play(Reach reach) {
  for (const Ref<ParticleSystem> system : Reached(reach)) {
    // Reached also returns inactive objects, which must not start. A system that is emitting keeps
    // its place in the cycle.
    if (system->_isEmitting || !system->gameObject.ActiveInHierarchy()) continue;
    system->_isEmitting = true;
    system->_cycleTime = 0.f;
    system->_owed = 0.f;
  }
}

void ParticleSystem::Stop(Reach reach) {
  for (const Ref<ParticleSystem> system : Reached(reach)) system->_isEmitting = false;
}

void ParticleSystem::Clear(Reach reach) {
  for (const Ref<ParticleSystem> system : Reached(reach)) system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
  // The cap only shortens the loop, as Spawn refuses whatever exceeds the limit. A negative count
  // emits nothing.
  for (count = std::min(count, setup.maxParticles); count > 0; --count) Spawn(0.f);
}

void ParticleSystem::Animate() {
  const float seconds = setup.unscaledTime ? Time::UnscaledDelta() : Time::Delta();
  if (!IsPlaying() || seconds <= 0.f) return;
  for (Particle& particle : _particles) Move(particle, seconds);
  // This comes before the emission, so that the dead make room under maxParticles, and new
  // particles are not moved twice in one frame.
  std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  AdvanceEmission(seconds);
}

void ParticleSystem::AdvanceEmission(float seconds) {
  const float duration = std::max(setup.duration, kShortestCycleSeconds);
  while (_isEmitting && seconds > 0.f) {
    const bool endsCycle = _cycleTime + seconds >= duration;
    // The duration may have been cut to less than the time already run. The step is then 0, and
    // the cycle starts again without taking any of the frame.
    const float step = endsCycle ? std::max(duration - _cycleTime, 0.f) : seconds;
    for (const Burst& burst : setup.bursts) {
      // The start of the step counts and its end does not, so a burst on the border between two
      // steps goes off once.
      if (burst.time >= _cycleTime && burst.time < _cycleTime + step) Emit(burst.count);
    }
    // Each is born at its own moment of the step, so that a fast stream does not come in clumps.
    for (_owed += std::max(setup.rate, 0.f) * step; _owed >= 1.f; _owed -= 1.f) Spawn((_owed - 1.f) / setup.rate);

    seconds -= step;
    _cycleTime = endsCycle ? 0.f : _cycleTime + step;
    // Without looping this also ends the while loop, and the rest of the frame emits nothing.
    if (endsCycle) _isEmitting = setup.loop;
  }
}

Ray ParticleSystem::DrawStart() {
  const float turn = _random.Range(0.f, 2.f * kPi);
  const Vec3 outwards(std::cos(turn), std::sin(turn), 0.f);
  // The share runs from 0 at the centre to 1 at the rim and sets both distance and lean: at 0.5 a
  // cone of 25 degrees sends a particle off at 12.5.
  const auto leaning = [&](float share) {
    const float lean = Radians(setup.coneAngle) * share;
    return Ray{outwards * (setup.radius * share), outwards * std::sin(lean) + kForward * std::cos(lean)};
  };
  switch (setup.shape) {
    // Area grows with the square of the distance, so the root spreads births evenly over the disc
    // instead of crowding them at the centre.
    case Shape::Cone: return leaning(std::sqrt(_random.Value()));
    case Shape::Ring: return leaning(1.f);
    case Shape::Sphere: {
      const Vec3 point = _random.InsideUnitSphere();
      // The direction comes from the point before scaling, so a radius of 0 still throws particles
      // to all sides.
      return {point * setup.radius, Normalized(point)};
    }
    case Shape::Box: return {(Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f) * setup.boxSize};
  }
  return {};
}

void ParticleSystem::Spawn(float age) {
  // What the rate has earned is spent even when the system is full, so no backlog bursts out once
  // there is room.
  if (ParticleCount() >= setup.maxParticles) return;
  const Ray start = DrawStart();
  const Quat aim = Euler(setup.shapeAngles);
  const int colorCount = static_cast<int>(setup.colors.size());
  // Members are initialised in this order, and most draw from the random stream, so reordering
  // them changes the scatter.
  Particle particle{.position = aim * start.origin,
                    .velocity = aim * start.direction * Draw(setup.speed),
                    .axis = setup.mesh ? Normalized(_random.InsideUnitSphere()) : kForward,
                    .color = colorCount > 0 ? setup.colors[_random.Range(0, colorCount)] : Colors::kWhite,
                    .age = 0.f,
                    .lifetime = Draw(setup.lifetime),
                    .size = Draw(setup.size),
                    .rotation = Draw(setup.rotation),
                    .spin = Draw(setup.spin)};
  // World particles leave the object at birth and must take its scale with them. Local ones get it
  // when they are drawn.
  if (setup.space == Space::World) {
    const float scale = UniformScale(transform);
    particle.position = transform.TransformPoint(particle.position);
    particle.velocity = transform.Rotation() * particle.velocity * scale;
    particle.size *= scale;
  }
  // Move comes after the change of space, since it applies gravity in the particle's own space.
  // The test then drops those that would already have died, and lifetimes of 0, by which SizeOf
  // and ColorOf would divide.
  Move(particle, age);
  if (particle.age < particle.lifetime) _particles.push_back(particle);
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  // The conjugate undoes the object's rotation, so local particles also fall downwards in the
  // world when the object is tilted.
  const Vec3 up = setup.space == Space::World ? kUp : glm::conjugate(transform.Rotation()) * kUp;
  const Vec3 before = particle.velocity;
  // Held at 0, because a drag of 3 over half a second would give -0.5 and turn the particle round.
  particle.velocity = (before - up * (setup.gravity * seconds)) * std::max(1.f - setup.drag * seconds, 0.f);
  // The mean of the old and new velocity makes a fall independent of the frame rate: from rest, a
  // gravity of 10 moves it 5 units in one second.
  particle.position += (before + particle.velocity) * (seconds / 2.f);
  particle.rotation += particle.spin * seconds;
  particle.age += seconds;
}

Mat4 ParticleSystem::ToWorld() const { return setup.space == Space::World ? Mat4(1.f) : transform.LocalToWorld(); }

float ParticleSystem::SizeOf(const Particle& particle) const {
  return particle.size * setup.sizeOverLife.At(particle.age / particle.lifetime);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  return particle.color * setup.colorOverLife.At(particle.age / particle.lifetime);
}

Bounds ParticleSystem::LocalBounds() const { return WorldBounds().Transformed(glm::inverse(transform.LocalToWorld())); }

Bounds ParticleSystem::WorldBounds() const {
  if (_particles.empty()) return {transform.Position(), transform.Position()};
  const Bounds model = setup.mesh ? setup.mesh->LocalBounds() : Bounds{};
  // A mesh may turn about any axis, so its farthest possible corner counts: extents of 3, 4 and 0
  // reach 5.
  const float reachPerSize = setup.mesh ? Length(glm::max(-model.min, model.max)) : 1.f;
  Bounds bounds{_particles.front().position, _particles.front().position};
  float reach = 0.f;
  for (const Particle& particle : _particles) {
    bounds.Include(particle.position);
    reach = std::max(reach, SizeOf(particle) * reachPerSize + Length(particle.velocity) * setup.stretch);
  }
  // The margin is added before the transform, so that the object's scale enlarges it too.
  return Bounds{bounds.min - reach, bounds.max + reach}.Transformed(ToWorld());
}

void ParticleSystem::Submit(DrawQueue& queue) const {
  if (setup.mesh) {
    SubmitMeshes(queue);
  } else {
    SubmitSprites(queue);
  }
}

void ParticleSystem::SubmitMeshes(DrawQueue& queue) const {
  const Mat4 toWorld = ToWorld();
  const Material material{.inWorld = setup.style.inWorld};
  for (const Particle& particle : _particles) {
    const Mat4 pose = Compose(particle.position, AngleAxis(particle.rotation, particle.axis), Vec3(SizeOf(particle)));
    queue.AddMesh(*setup.mesh, &material, toWorld * pose, ColorOf(particle));
  }
}

void ParticleSystem::SubmitSprites(DrawQueue& queue) const {
  const View& view = queue.GetView();
  const Sprite sprite = setup.sprite ? setup.sprite : Sprite::SoftDot();
  const Mat4 toWorld = ToWorld();
  // World particles took the scale at birth; applying it again would make a scale of 2 count as 4.
  const float scale = setup.space == Space::World ? 1.f : UniformScale(transform);

  QuadList& quads = queue.BlankQuads();
  quads.SetBlend(setup.blend);
  for (const Particle& particle : _particles) {
    Vec3 position = toWorld * Vec4(particle.position, 1.f);
    const Vec3 trail = toWorld * Vec4(particle.velocity * setup.stretch, 0.f);
    const float width = SizeOf(particle) * scale;
    const float height = width * sprite.Size().y / sprite.Size().x;

    const Vec3 facing = view.Towards(position);
    Vec3 across = Normalized(Cross(facing, trail));
    Vec3 up;
    // There is no streak without stretch, or when the motion is straight along the line of sight.
    // Only then does the particle's own rotation show.
    if (across == kZero) {
      const float roll = Radians(particle.rotation);
      across = view.right * std::cos(roll) - view.up * std::sin(roll);
      up = (view.up * std::cos(roll) + view.right * std::sin(roll)) * height;
    } else {
      up = Cross(across, facing) * height + trail;
      // With a central pivot, half the trail back leaves the top edge where an unstretched sprite
      // has it, so the streak lies behind.
      position -= trail * 0.5f;
    }
    across *= width;
    const Vec3 corner = position - across * sprite.pivot.x - up * sprite.pivot.y;
    quads.Add(sprite.texture.get(), SpriteQuad(sprite, corner, across, up, ColorOf(particle)));
  }
  queue.AddQuads(quads, Mat4(1.f), setup.style);
}
