#pragma once

#include <vector>

#include "engine/render/gradient.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_renderer.h"

/// Sparks, smoke, spray and confetti. It draws on a random stream of its own, so it never changes the course of play.
/// Disabling it or its object removes every particle.
class ParticleSystem final : public Renderer {
 public:
  /// Each particle draws its own value from between the two.
  struct Range {
    constexpr Range(float value = 0.f) : low(value), high(value) {}
    constexpr Range(float low, float high) : low(low), high(high) {}
    float low;
    float high;
  };

  struct Burst {
    /// Seconds into each cycle.
    float time = 0.f;
    int count = 10;
  };

  /// Where particles are born, and which way they leave.
  enum class Shape {
    /// On a disc of `radius`; along +z, spread by up to `coneAngle`.
    Cone,
    /// Within `radius`; outwards.
    Sphere,
    /// Within a box of `boxSize`; along +z.
    Box,
    /// On the rim of a disc of `radius`; along +z, leaning outwards by `coneAngle` (90 is flat).
    Ring,
  };

  enum class Space {
    /// Particles stay behind when the object moves.
    World,
    /// They move with it.
    Local,
  };

  struct Setup {
    /// One cycle, in seconds.
    float duration = 1.f;
    bool loop = true;
    bool playOnEnable = true;
    bool unscaledTime = false;
    Space space = Space::World;

    /// Particles per second.
    float rate = 10.f;
    std::vector<Burst> bursts;
    int maxParticles = 200;

    Shape shape = Shape::Cone;
    float radius = 0.f;
    float coneAngle = 25.f;
    Vec3 boxSize = kOne;
    /// Turns the shape within the object: (-90, 0, 0) makes it point up.
    Vec3 shapeAngles;

    Range lifetime = 1.f;
    Range speed = 1.f;
    /// A sprite's width, or a mesh's scale. Sizes and speeds grow with the object's scale.
    Range size = 1.f;
    /// Degrees, and degrees per second. A mesh turns about an axis of its own.
    Range rotation;
    Range spin;
    /// Each particle takes one of these; none means white.
    std::vector<Color> colors;

    /// Downwards, in units per second squared. Smoke has a negative one.
    float gravity = 0.f;
    /// The share of its speed that a particle loses per second.
    float drag = 0.f;
    /// Both multiply what the particle was born with.
    Gradient colorOverLife = Colors::kWhite;
    Ramp<float> sizeOverLife = 1.f;

    /// Faces the camera. With neither a sprite nor a mesh, particles are soft dots.
    Sprite sprite;
    /// Lit and opaque, in place of the sprite: far cheaper than large sprites, so let them shrink rather than fade.
    MeshPtr mesh;
    Blend blend = Blend::Alpha;
    /// Above 0 a sprite is a streak, its top leading, longer by the way that it covers in so many seconds.
    float stretch = 0.f;
    QuadStyle style;
  };

  /// Whether a call also reaches the systems of the objects below.
  enum class Reach { WithChildren, Alone };

  explicit ParticleSystem(Setup setup);

  /// Starts a cycle, unless it is emitting already.
  void Play(Reach reach = Reach::WithChildren);
  /// Ends the emission; the particles live out their time.
  void Stop(Reach reach = Reach::WithChildren);
  /// Removes the particles.
  void Clear(Reach reach = Reach::WithChildren);
  /// So many at once, playing or not.
  void Emit(int count);

  bool IsEmitting() const { return _isEmitting; }
  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return _isEmitting || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }

  Bounds LocalBounds() const override;
  Bounds WorldBounds() const override;
  bool IsInWorld() const override { return setup.style.inWorld; }
  bool CanBeCovered() const override { return setup.style.depthTest; }
  void Submit(DrawQueue& queue) const override;

  /// Any of it may be changed at any time.
  Setup setup;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    Color color;
    float age;
    float lifetime;
    float size;
    float rotation;
    float spin;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;

  std::vector<Ref<ParticleSystem>> Reached(Reach reach);
  void AdvanceEmission(float seconds);
  void Spawn(float age);
  void Move(Particle& particle, float seconds) const;
  /// In the shape's own space.
  Ray DrawStart();
  float Draw(Range range) { return _random.Range(range.low, range.high); }
  /// From the space that the particles live in.
  Mat4 ToWorld() const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;
  void SubmitMeshes(DrawQueue& queue) const;
  void SubmitSprites(DrawQueue& queue) const;

  std::vector<Particle> _particles;
  RandomStream _random;
  float _cycleTime = 0.f;
  /// The fraction of a particle that the rate has earned so far.
  float _owed = 0.f;
  bool _isEmitting = false;
};
