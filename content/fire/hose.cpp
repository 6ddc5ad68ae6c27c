#include "content/fire/hose.h"

#include "content/fire/effects.h"
#include "content/fire/site.h"
#include "content/models/kit/kit.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_effects.h"
#include "game/missions/fire/fire_hose.h"

// All of it lies in one plane that faces the camera: x is to the right of the picture and y is up.
namespace Content::Fire {
namespace {

using namespace Palette;
using Emitter = ParticleSystem::Setup;

// The water is thrown from the mouth, and falls on the origin.
constexpr Vec3 kMouth{-2.3f, -2.3f, 0.f};
constexpr float kFlightSeconds = 0.34f;
constexpr float kGravity = 34.f;
constexpr Vec3 kThrow = -kMouth / kFlightSeconds + kUp * (kGravity * kFlightSeconds / 2.f);
constexpr int kWaterOrder = 2;

Vec3 JetAt(float seconds) { return kMouth + kThrow * seconds - kUp * (kGravity * seconds * seconds / 2.f); }

/// Pointing up, with its mouth on the origin.
Model Nozzle() {
  const Model spout =
      Lathe({{0.3f, -1.05f}, {0.33f, -0.9f}, {0.2f, -0.3f}, {0.29f, -0.08f}, {0.29f, 0.f}, {0.f, 0.f}}, kGold);
  const Model grip = BandedLathe({{0.3f, -1.95f},
                                  {0.4f, -1.85f},
                                  {0.4f, -1.7f},
                                  {0.36f, -1.65f},
                                  {0.36f, -1.2f},
                                  {0.43f, -1.15f},
                                  {0.43f, -1.f},
                                  {0.3f, -0.95f}},
                                 {kChrome, kChrome, kChrome, kNavy, kGold, kGold, kGold});
  const Model handle =
      Tube({{-0.3f, -1.1f, 0.f}, {-0.72f, -1.15f, 0.f}, {-0.76f, -1.65f, 0.f}, {-0.3f, -1.78f, 0.f}}, 0.09f, kNavy);
  return (spout + grip + handle).Glossy();
}

/// From the nozzle's end down past the foot of the picture, wherever it is held.
Model Sleeve() {
  const Vec3 back = -Normalized(kThrow);
  std::vector<Vec3> path{kMouth + back * 1.8f};
  for (int step = 0; step < 18; ++step) {
    const float sway = std::sin(static_cast<float>(step) * 0.42f);
    path.push_back(path.back() + Normalized(back - kRight * (0.75f * sway)) * 0.75f);
  }
  return Tube(path, 0.27f, kFire, 8).Glossy();
}

constexpr int kStreamSteps = 8;
constexpr float kStepSeconds = kFlightSeconds / kStreamSteps;

/// The water that left the mouth from `seconds` after the first on, as far as where it falls.
Model Stream(int fromStep = 0) {
  std::vector<Vec3> path;
  for (int step = fromStep; step <= kStreamSteps; ++step)
    path.push_back(JetAt(kStepSeconds * static_cast<float>(step)));
  // Shaded by height as the whole stream is, so that what is left of it keeps its colours.
  static const Bounds whole = [] {
    std::vector<Vec3> full;
    for (int step = 0; step <= kStreamSteps; ++step) full.push_back(JetAt(kStepSeconds * static_cast<float>(step)));
    return Tube(full, 0.2f, kWater, 8).Extent();
  }();
  return Tube(path, 0.2f, kWater, 8)
      .Painted([](const Vertex& vertex) {
        return Lerp(Color::Hex(0x36B4F5), Color::Hex(0xA6EBFF),
                    InverseLerp(whole.min.y, whole.max.y, vertex.position.y));
      })
      .Glowing();
}

Emitter Droplets(float rate, ParticleSystem::Range size) {
  return {.rate = rate,
          .size = size,
          .gravity = kGravity,
          .sprite = Sprite::Load("fire/droplet"),
          .style = {.depthTest = false}};
}

/// Droplets that leave the mouth at a share of the jet's speed.
Emitter Thrown(Emitter droplets, float pressure, float spread) {
  droplets.space = ParticleSystem::Space::Local;
  droplets.coneAngle = spread;
  droplets.shapeAngles = ToEuler(LookRotation(kThrow));
  droplets.lifetime = kFlightSeconds;
  droplets.speed = Length(kThrow) * pressure;
  droplets.sizeOverLife = {{0.f, 0.55f}, {1.f, 1.25f}};
  return droplets;
}

Emitter Splash() {
  Emitter splash = Droplets(70.f, {0.2f, 0.46f});
  splash.shape = ParticleSystem::Shape::Sphere;
  splash.radius = 0.2f;
  splash.lifetime = {0.25f, 0.45f};
  splash.speed = {2.5f, 5.f};
  splash.gravity = 12.f;
  splash.sizeOverLife = {{0.f, 1.f}, {0.6f, 0.9f}, {1.f, 0.f}};
  return splash;
}

GameObject& AddWater(GameObject& parent, std::string name, Vec3 place, Emitter emitter) {
  GameObject& water = parent.CreateChild(std::move(name), place);
  water.Add<ParticleSystem>(std::move(emitter)).sortingOrder = kWaterOrder;
  return water;
}

/// When the jet is turned off the water in the air still falls: the stream lets go of the mouth, its end runs down to
/// the splash, the drops already thrown fly on, and the splash and a last dribble die away.
class JetTail final : public Component {
 public:
  struct Setup {
    Ref<GameObject> jet;
    /// Each from one step later to the landing, the first one step after the mouth.
    std::vector<Ref<GameObject>> remains;
    /// The drops along the stream. They are the tail's, so that those in the air outlive the jet.
    Ref<ParticleSystem> spray;
    Ref<ParticleSystem> splash;
    Ref<ParticleSystem> dribble;
  };
  explicit JetTail(Setup setup) : _setup(std::move(setup)) {}

  /// Until the splash's last drops have fallen.
  static constexpr float kSeconds = kFlightSeconds + 0.45f;
  static constexpr float kDribbleSeconds = 0.15f;

 private:
  void LateUpdate() override {
    const bool isOn = _setup.jet->ActiveSelf();
    const bool wasOn = std::exchange(_wasOn, isOn);
    if (isOn && !wasOn) _setup.spray->Play();
    if (wasOn && !isOn) Begin();
    if (isOn) _age = kSeconds;
    if (_age >= kSeconds) return;

    _age += Time::Delta();
    const auto left = static_cast<std::size_t>(_age / kStepSeconds);
    for (std::size_t index = 0; index < _setup.remains.size(); ++index) {
      _setup.remains[index]->SetActive(index == left && _age < kSeconds);
    }
    if (_age >= kDribbleSeconds) _setup.dribble->Stop();
    if (_age >= kFlightSeconds) _setup.splash->Stop();
    if (_age >= kSeconds) {
      _setup.spray->Clear();
      _setup.splash->Clear();
      _setup.dribble->Clear();
    }
  }

  /// A hose that is put away has nothing in the air when it is shown again.
  void OnDisable() override {
    _wasOn = false;
    _age = kSeconds;
    for (const Ref<GameObject>& remain : _setup.remains) remain->SetActive(false);
    _setup.spray->Clear();
  }

  void Begin() {
    _age = 0.f;
    _setup.spray->Stop();
    _setup.splash->Play();
    _setup.dribble->Play();
  }

  Setup _setup;
  float _age = kSeconds;
  bool _wasOn = false;
};

GameObject& AddTail(GameObject& plane, Ref<GameObject> jet) {
  static const std::vector<ModelMeshes> kRemains = [] {
    std::vector<ModelMeshes> remains;
    for (int step = 1; step < kStreamSteps; ++step) remains.emplace_back(Stream(step));
    return remains;
  }();
  GameObject& tail = plane.CreateChild("JetTail");
  JetTail::Setup setup{.jet = jet};
  for (const ModelMeshes& remain : kRemains) {
    GameObject& part = AddPart(tail, "Remains", remain);
    part.SetActive(false);
    setup.remains.push_back(part);
  }
  Emitter spray = Thrown(Droplets(80.f, {0.2f, 0.42f}), 1.f, 4.5f);
  spray.playOnEnable = false;
  setup.spray = AddWater(tail, "Spray", kMouth, std::move(spray)).Get<ParticleSystem>();
  Emitter splash = Splash();
  splash.playOnEnable = false;
  setup.splash = AddWater(tail, "Splash", kZero, std::move(splash)).Get<ParticleSystem>();
  Emitter dribble = Thrown(Droplets(50.f, {0.2f, 0.36f}), 0.55f, 14.f);
  dribble.playOnEnable = false;
  setup.dribble = AddWater(tail, "Dribble", kMouth, std::move(dribble)).Get<ParticleSystem>();
  tail.Add<JetTail>(std::move(setup));
  return tail;
}

}  // namespace

FireHose& AddHose(GameObject& parent, Ref<Transform> camera) {
  static const ModelMeshes kHose = (Nozzle().Rolled(-Angle(kThrow, kUp)).At(kMouth) + Sleeve()).Glowing(0.45f);
  static const ModelMeshes kStream = Stream();

  GameObject& hose = parent.CreateChild("FireHose");
  hose.SetActive(false);
  GameObject& plane = AddPart(hose, "Model", kHose);
  plane.transform.SetLocalEulerAngles(kRight * ToEuler(LookRotation(Site::kLookPoint - Site::kCameraPoint)).x);

  GameObject& jet = AddPart(plane, "Jet", kStream);
  AddWater(jet, "Splash", kZero, Splash());
  GameObject& sputter = AddWater(plane, "Sputter", kMouth, Thrown(Droplets(12.f, {0.2f, 0.4f}), 0.3f, 25.f));
  AddTail(plane, jet);

  return hose.Add<FireHose>(FireHose::Setup{.cameraTransform = camera,
                                            .waterParticleObject = jet,
                                            .outOfwaterParticleObject = sputter,
                                            .widowLayer = Physics::MaskOf(Layers::kFireTargets),
                                            .steamParticleController = AddSteam(parent)});
}

}  // namespace Content::Fire
