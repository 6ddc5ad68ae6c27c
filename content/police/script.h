#pragma once

#include <deque>
#include <string>

#include "content/models/cars/cars.h"
#include "engine/animation/sequencer.h"
#include "engine/render/particle_system.h"

class Camera;
class SkeletonAnimation;

namespace Content::Police {

/// A stretch of a scene, in seconds from its beginning.
struct Span {
  float from;
  float to;
};

enum class Facing { Left = -1, Right = 1 };

/// Someone or something on the stage, and what it does there. Give the directions of each kind in order of time.
class Performer {
 public:
  Performer(Timeline& timeline, GameObject& stage, std::string name, Vec3 place, float yaw);

  Performer& Moves(Span span, Vec3 to, Ease ease = Ease::Linear);
  Performer& Hops(Span span, Vec3 to, float height = 1.2f);
  Performer& Turns(Span span, float yaw);
  /// Rocks from side to side.
  Performer& Shakes(Span span, float degrees);
  Performer& Squashes(float time);
  /// It is not there before its first appearance.
  Performer& Appears(float time);
  Performer& Vanishes(float time);

  // For figures.

  Performer& Acts(float time, std::string animation);
  /// Once, and then the other.
  Performer& Acts(float time, std::string once, std::string afterwards);
  Performer& Faces(float time, Facing side);
  /// In that gait, facing the way that it goes.
  Performer& Goes(Span span, Vec3 to, std::string gait);

  /// Where the directions so far have left it.
  Vec3 Place() const { return _places.back().value; }
  AnimationClip Clip() const;

  GameObject& object;
  /// What is seen. It leaves the ground in a hop, and the object does not.
  GameObject& body;
  Ref<SkeletonAnimation> figure;

 private:
  Timeline& _timeline;
  Curve<Vec3> _places;
  Curve<Vec3> _headings;
  Curve<Vec3> _sizes;
  Curve<Vec3> _lifts{{0.f, kZero}};
  Curve<Vec3> _tilts{{0.f, kZero}};
  Curve<Vec3> _squashes{{0.f, kOne}};
};

/// Where a scene is played: its director becomes a child of `place`, as the camera is.
struct Venue {
  GameObject& place;
  Camera& camera;
};

/// Writes one cut-scene. All places are the venue's own, and figures face a camera that looks along +z.
class Script {
 public:
  Script(const Venue& venue, std::string name, float seconds);

  Performer& Figure(std::string skin, Vec3 place, Facing side, std::string animation);
  /// A figure that minds its post until it is given something to do.
  Performer& Guard(std::string skin, Vec3 place, Facing side, float untilSeconds);
  Performer& Car(const Cars::CarDesign& design, Vec3 place, float yaw);
  /// The one chosen in the garage, with its lights flashing.
  Performer& PlayersCar(Ref<ShopGarage::CarSaveController> garage, Vec3 place, float yaw);
  Performer& Prop(std::string name, const ModelMeshes& model, Vec3 place, float yaw = 180.f);
  /// A speech bubble with that picture, pointing at the place.
  Performer& Bubble(std::string_view picture, Vec3 place);

  Script& Shot(Span span, Timeline::View first, Timeline::View last);
  /// Through the cut-scenes' audio group.
  Script& Sound(float time, std::string name);
  Script& Effect(float time, ParticleSystem::Setup effect, Vec3 place);
  Script& Effect(float time, ParticleSystem::Setup effect, const Performer& carrier, Vec3 offset);

  /// The director's object is left inactive. While it is active, so is the venue's camera.
  Director& Finish();

  GameObject& stage;

 private:
  Performer& Add(std::string name, Vec3 place, float yaw);
  Script& AddEffect(float time, ParticleSystem::Setup effect, GameObject& object);

  Camera& _camera;
  Timeline _timeline;
  std::shared_ptr<Track> _sounds;
  std::deque<Performer> _performers;
};

/// Has `companion` active exactly while `object` is.
void Accompany(GameObject& object, GameObject& companion);

}  // namespace Content::Police
