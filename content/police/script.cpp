/*
 * Turns calls such as Moves, Acts and Shot into one Timeline that a Director plays. A Performer
 * gathers curves for place, heading, size, lift, tilt and squash, while animations and effects
 * become cues. Script builds everything under an inactive stage, and Finish makes clips of the
 * curves and hands the timeline over. Keys are appended as they come and not sorted, so moves of
 * one kind must be recorded in order of time and must not overlap.
 */
#include "content/police/script.h"

#include "content/figures/figures.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/services/audio/audio_play_track.h"
#include "game/driving/car/top_lights.h"
#include "game/driving/sound/audio_controller.h"
#include "game/missions/flow/cutscene_cars.h"
#include "game/missions/police/police_guard_behaviour.h"

namespace Content::Police {
namespace {

constexpr char kBody[] = "Body";
constexpr float kFigureHeight = 2.1f;
constexpr float kPopSeconds = 0.25f;
/// Too small to see, yet with a pose that can be worked out.
constexpr Vec3 kNothing{0.001f};

/// Holds the curve's last value until the span begins.
void Extend(Curve<Vec3>& curve, Span span, Vec3 value, Ease ease) {
  // Without this key the value would start changing right after the previous one. It copies
  // curve.back(), so the curve must already hold a key. A move over {1.6, 2.8} writes the old
  // place at 1.6 and the new one at 2.8.
  curve.push_back({span.from, curve.back().value});
  curve.push_back({span.to, value, ease});
}

class Companion final : public Component {
 public:
  explicit Companion(Ref<GameObject> other) : _other(other) {}

 private:
  void OnEnable() override { _other->SetActive(true); }
  void OnDisable() override {
    if (_other) _other->SetActive(false);
  }

  Ref<GameObject> _other;
};

}  // namespace

// Finish calls this while the stage is inactive, so the camera stays off until the stage is
// switched on.
void Accompany(GameObject& object, GameObject& companion) {
  companion.SetActive(false);
  object.Add<Companion>(companion);
}

// The outer object takes place, heading and size, and the body inside it takes lift, tilt and
// squash. That way a hop leaves the position on the ground alone, and a squash can't clash with
// Appears.
Performer::Performer(Timeline& timeline, GameObject& stage, std::string name, Vec3 place, float yaw)
    : object(stage.CreateChild(std::move(name))),
      body(object.CreateChild(kBody)),
      _timeline(timeline),
      _places{{0.f, place}},
      _headings{{0.f, kUp * yaw}} {}

Performer& Performer::Moves(Span span, Vec3 to, Ease ease) {
  Extend(_places, span, to, ease);
  return *this;
}

Performer& Performer::Hops(Span span, Vec3 to, float height) {
  Extend(_lifts, {span.from, (span.from + span.to) / 2.f}, kUp * height, Ease::OutQuad);
  _lifts.push_back({span.to, kZero, Ease::InQuad});
  return Moves(span, to);
}

Performer& Performer::Turns(Span span, float yaw) {
  Extend(_headings, span, kUp * yaw, Ease::InOutSine);
  return *this;
}

Performer& Performer::Shakes(Span span, float degrees) {
  constexpr float kSwingSeconds = 0.1f;
  _tilts.push_back({span.from, kZero});
  // The body swings to alternate sides every 0.1 seconds and is upright at both ends, so the next
  // shake can start from zero. A span shorter than 0.1 seconds gets no swing.
  for (float time = span.from + kSwingSeconds; time < span.to; time += kSwingSeconds, degrees = -degrees) {
    _tilts.push_back({time, kForward * degrees});
  }
  _tilts.push_back({span.to, kZero});
  return *this;
}

Performer& Performer::Squashes(float time) {
  // The body is down after 0.08 seconds and settled at 0.6, so two squashes of one performer must
  // start at least 0.6 seconds apart.
  Extend(_squashes, {time, time + 0.08f}, {1.12f, 0.8f, 1.08f}, Ease::OutQuad);
  _squashes.push_back({time + 0.6f, kOne, Ease::OutElastic});
  return *this;
}

Performer& Performer::Appears(float time) {
  // With no earlier size, the performer is hidden from the start of the scene. After Vanishes the
  // curve already ends on kNothing.
  if (_sizes.empty()) _sizes.push_back({0.f, kNothing});
  Extend(_sizes, {time, time + kPopSeconds}, kOne, Ease::OutBack);
  return *this;
}

Performer& Performer::Vanishes(float time) {
  if (_sizes.empty()) _sizes.push_back({0.f, kOne});
  // The given time is when the performer is gone; the shrinking starts 0.25 seconds before.
  Extend(_sizes, {time - kPopSeconds, time}, kNothing, Ease::InQuad);
  return *this;
}

Performer& Performer::Acts(float time, std::string animation) {
  // The cue copies the figure, so that must be set before Acts is called. In return the cue
  // doesn't need this Performer, which goes away with the Script.
  _timeline.Cue(time, [figure = figure, animation] { figure->state.SetAnimation(0, animation, Playback::Loop); });
  return *this;
}

Performer& Performer::Acts(float time, std::string once, std::string afterwards) {
  _timeline.Cue(time, [figure = figure, once, afterwards] {
    figure->state.SetAnimation(0, once, Playback::Once);
    figure->state.AddAnimation(0, afterwards, Playback::Loop);
  });
  return *this;
}

Performer& Performer::Faces(float time, Facing side) {
  _timeline.Cue(time, [figure = figure, side] { figure->skeleton.scaleX = static_cast<float>(side); });
  return *this;
}

Performer& Performer::Goes(Span span, Vec3 to, std::string gait) {
  // Place() is read before Moves adds the new one. An equal x faces right, and the gait loops
  // until another Acts.
  return Faces(span.from, to.x < Place().x ? Facing::Left : Facing::Right)
      .Acts(span.from, std::move(gait))
      .Moves(span, to);
}

AnimationClip Performer::Clip() const {
  AnimationClip clip(object.Name(), _timeline.duration);
  clip.Move("", _places).Turn("", _headings).Move(kBody, _lifts).Turn(kBody, _tilts).Scale(kBody, _squashes);
  if (!_sizes.empty()) clip.Scale("", _sizes);
  return clip;
}

Script::Script(const Venue& venue, std::string name, float seconds)
    : stage(venue.place.CreateChild(name)),
      _camera(venue.camera),
      _timeline(std::move(name), seconds),
      _sounds(std::make_shared<Lumo::Timeline::AudioPlayTrack>(static_cast<int>(Lumo::StreamGroup::CUTSCENES))) {
  stage.SetActive(false);
}

Performer& Script::Add(std::string name, Vec3 place, float yaw) {
  // The scenes hold on to these references while they add more performers, so the container must
  // not move its elements as it grows.
  return _performers.emplace_back(_timeline, stage, std::move(name), place, yaw);
}

Performer& Script::Figure(std::string skin, Vec3 place, Facing side, std::string animation) {
  Performer& actor = Add(skin, place, 0.f);
  actor.figure = Figures::MakeFigure(
      actor.body, {.skin = std::move(skin), .animation = animation, .height = kFigureHeight, .hasShadow = false});
  // The shadow belongs to the object and not to the body, so it stays on the ground while the
  // figure hops.
  actor.object.Add<BlobShadow>(BlobShadow::Setup{.size = {0.9f, 0.6f}});
  return actor.Faces(0.f, side).Acts(0.f, std::move(animation));
}

Performer& Script::Guard(std::string skin, Vec3 place, Facing side, float untilSeconds) {
  Performer& actor = Figure(std::move(skin), place, side, "guard");
  const Ref<PoliceGuardBehaviour> guard = actor.object.Add<PoliceGuardBehaviour>(
      PoliceGuardBehaviour::Setup{actor.figure, "guard", {"salute", "lookAround", "stretch"}});
  _timeline.Cue(0.f, {guard, &PoliceGuardBehaviour::StartAnimation})
      .Cue(untilSeconds, {guard, &PoliceGuardBehaviour::StopAnimation});
  return actor;
}

Performer& Script::Car(const Cars::CarDesign& design, Vec3 place, float yaw) {
  Performer& car = Add("Car", place, yaw);
  Cars::MakeCar(car.body, design);
  return car;
}

Performer& Script::PlayersCar(Ref<ShopGarage::CarSaveController> garage, Vec3 place, float yaw) {
  Performer& car = Add("PlayersCar", place, yaw);
  // Every police car of the garage with a known name is built into the one body, switched off, and
  // offered to the activator. They share the performer's moves, so a scene needn't know which one
  // is shown.
  std::vector<Ref<CutsceneAppropriateCar>> choices;
  for (const Cars::GarageCar& choice : Cars::Garage()) {
    if (choice.type != CarController::CarType::Police) continue;
    const std::optional<CarName> name = CarNameOf(choice.design.name);
    if (!name) {
      Log::Error("The police cut-scene has no place for the garage's {}", choice.design.name);
      continue;
    }
    GameObject& model = Cars::AddGarageCar(car.body, choice);
    model.SetActive(false);
    choices.emplace_back(model.Add<CutsceneAppropriateCar>(*name));
  }
  stage.CreateChild("CarActivator")
      .Add<CutsceneAppropriateCarActivator>(CutsceneAppropriateCarActivator::Setup{
          .carSaveController = garage, .missionType = MissionType::Police, .cutsceneAppropriateCars = choices});

  // By then the activator has made its choice.
  constexpr float kLightsOnSeconds = 0.1f;
  _timeline.Cue(kLightsOnSeconds, [body = Ref(car.body)] {
    // The lights are searched for when the cue runs, since each model is still switched off while
    // the scene is built. A car without them is left alone.
    if (const Ref<TopLights> lights = body->GetInChildren<TopLights>()) lights->Toggle(true);
  });
  return car;
}

Performer& Script::Prop(std::string name, const ModelMeshes& model, Vec3 place, float yaw) {
  Performer& prop = Add(std::move(name), place, yaw);
  AddModel(prop.body, model);
  return prop;
}

Performer& Script::Bubble(std::string_view picture, Vec3 place) {
  Performer& bubble = Add("Bubble", place, 0.f);
  const auto show = [&bubble](std::string_view path, float width, Vec3 offset, int order) {
    auto& renderer = bubble.body.CreateChild("Picture", offset).Add<SpriteRenderer>(Sprite::Load(path));
    // Makes the sprite as wide as asked, whatever its resolution: 330 pixels over 2.2 units give
    // 150 per unit.
    renderer.pixelsPerUnit = renderer.sprite.Size().x / width;
    renderer.style.depthTest = false;
    renderer.sortingOrder = order;
  };
  show("police/bubble", 2.2f, kZero, 1);
  show(picture, 1.5f, {0.66f, 1.18f, 0.f}, 2);
  return bubble;
}

Script& Script::Shot(Span span, Timeline::View first, Timeline::View last) {
  _timeline.Shot(_camera.transform, span.from, span.to, first, last);
  return *this;
}

Script& Script::Sound(float time, std::string name) {
  _sounds->clips.push_back({.asset = std::make_shared<Lumo::Timeline::AudioPlayName>(std::move(name)), .start = time});
  return *this;
}

Script& Script::Effect(float time, ParticleSystem::Setup effect, Vec3 place) {
  return AddEffect(time, std::move(effect), stage.CreateChild("Effect", place));
}

Script& Script::Effect(float time, ParticleSystem::Setup effect, const Performer& carrier, Vec3 offset) {
  return AddEffect(time, std::move(effect), carrier.object.CreateChild("Effect", offset));
}

Script& Script::AddEffect(float time, ParticleSystem::Setup effect, GameObject& object) {
  _timeline.Cue(time, [particles = Ref(object.Add<ParticleSystem>(std::move(effect)))] { particles->Play(); });
  return *this;
}

Director& Script::Finish() {
  // Clips are made last, when the curves are complete. The timeline is then moved into the
  // Director, so nothing may be recorded after Finish, and it can be called only once.
  for (const Performer& performer : _performers) _timeline.Animate(performer.object, performer.Clip());
  Accompany(stage, _camera.gameObject);
  return stage.Add<Director>(std::move(_timeline.Add(_sounds)));
}

}  // namespace Content::Police
