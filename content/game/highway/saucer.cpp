/*
 * Builds the saucer that hovers over the car, and the pool of things it steals. The saucer's root
 * carries UFO, while a child called "Model" carries the hull, lights, pilot and Animator, so the
 * clips move the model against a root that can be placed on its own. BuildSaucer makes the model,
 * ray and beam first, as UFO's setup needs references to them. The sparks and the shadow are
 * created while that setup is being filled in.
 */
#include "content/city/motion.h"
#include "content/figures/figures.h"
#include "content/game/builders.h"
#include "content/highway/layout.h"
#include "content/highway/saucer_model.h"
#include "content/interface/icons.h"
#include "content/models/kit/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "game/driving/car/car_controller.h"
#include "game/driving/pools/pool_manager.h"
#include "game/driving/utility/tags.h"
#include "game/world/people/random_skeleton_animation.h"
#include "game/world/set_pieces/ufo.h"
#include "game/world/set_pieces/ufo_shadow.h"
#include "game/world/set_pieces/ufo_steal_stuff.h"

namespace Content {

using namespace Highway;

namespace {

/// As high as its beam is long. It trails the moving car by about as much as it aims ahead.
constexpr float kHoverHeight = 9.f;
// An offset from the car, so the car's own driving height is taken off. Added to a car at that
// height, it comes to 9 again.
constexpr Vec3 kHoverOffset{0.f, kHoverHeight - CarController::kDrivingHeight, 1.8f};
constexpr float kCoinWidth = 1.5f;

SharedController SaucerAnimator() {
  // It ends with no offset and no turn, which is the pose that the hover starts from, so the
  // change between them doesn't jump. On the way the tilt overshoots: from -35 degrees to 15 at
  // 0.9 seconds, then level at 1.4.
  AnimationClip arrive("Idle", 1.4f);
  arrive.Move("", {{0.f, {-16.f, 12.f, 30.f}}, {1.4f, kZero, Ease::OutBack}})
      .Turn("", {{0.f, kForward * -35.f}, {0.9f, kForward * 15.f}, {1.4f, kZero}});
  AnimationClip hover("Hover", 2.f);
  // The first and last keys are equal, so the loop has no seam. In 2 seconds it rises by 0.3 and
  // sinks back, while it rocks 6 degrees to either side.
  hover.Looping()
      .Move("", {{0.f, kZero}, {1.f, kUp * 0.3f}, {2.f, kZero}})
      .Turn("",
            {{0.f, kZero}, {0.5f, kForward * 6.f, Ease::OutSine}, {1.5f, kForward * -6.f}, {2.f, kZero, Ease::InSine}});
  AnimationClip leave("DisappearNew", 1.3f);
  // The move and the two full turns, 720 degrees, take up the whole clip. The shrinking is keyed
  // only for the last half second, from 0.8 to 1.3.
  leave.Move("", {{0.f, kZero}, {1.3f, {14.f, 14.f, 40.f}, Ease::InBack}})
      .Turn("", {{0.f, kZero}, {1.3f, {0.f, 720.f, 0.f}, Ease::InQuad}})
      .Scale("", {{0.8f, kOne}, {1.3f, Vec3(0.05f)}});
  // The states take their names from the clips, and the transitions refer to those same names, so
  // renaming a clip keeps them in step. Leaving waits for the "Disappear" trigger and names no
  // source state, while the step from arriving to hovering has no trigger.
  return std::make_shared<const AnimatorController>(
      AnimatorController{{{.states = {{.name = arrive.name, .clip = arrive},
                                      {.name = hover.name, .clip = hover},
                                      {.name = leave.name, .clip = leave}},
                           .transitions = {{.to = leave.name, .trigger = "Disappear", .fadeSeconds = 0.2f},
                                           {.from = arrive.name, .to = hover.name}}}}});
}

// The lights and the pilot are parts of the model, so they keep spinning and swinging while the
// clips carry the model about. The returned Animator also gives the caller the model's transform.
Animator& AddSaucerModel(GameObject& saucer) {
  static const ModelMeshes kHull = SaucerHull();
  static const ModelMeshes kLights = SaucerLights();
  static const ModelMeshes kPilot = SaucerPilot().Raised(0.65f);
  GameObject& model = AddPart(saucer, "Model", kHull);
  Motion::AddSpinner(model, kLights, kZero, kUp, 140.f);
  Motion::AddSwinger(model, kPilot, kUp * 0.5f, kForward, 12.f, 1.3f);
  return model.Add<Animator>(SaucerAnimator());
}

/// Rings of light that climb the beam.
GameObject& AddSparks(GameObject& saucer) {
  static const ModelMeshes kRing = Torus(1.f, 0.05f, Palette::kWhite, 16, 4).Glowing();
  // The rings start 0.2 above the foot of the beam, at 0.2 - 9 = -8.8 from the saucer. At speed 6
  // for 1.3 seconds they climb 7.8, so they fade out of existence about 1 below the saucer's
  // origin, shrunk to 0.4 of their size.
  GameObject& sparks = saucer.CreateChild("Sparks", kUp * (0.2f - kHoverHeight));
  sparks.Add<ParticleSystem>(ParticleSystem::Setup{.space = ParticleSystem::Space::Local,
                                                   .rate = 3.f,
                                                   .coneAngle = 0.f,
                                                   .shapeAngles = {-90.f, 0.f, 0.f},
                                                   .lifetime = 1.3f,
                                                   .speed = 6.f,
                                                   .size = 1.8f,
                                                   .colors = {Palette::kButter},
                                                   .sizeOverLife = {{0.f, 1.f}, {1.f, 0.4f}},
                                                   .mesh = kRing.solid});
  return sparks;
}

UFOShadow& AddShadow(GameObject& saucer, Transform& model) {
  constexpr float kWidth = 5.5f;
  GameObject& shadow = saucer.CreateChild("Shadow");
  SpriteRenderer& blot = shadow.Add<SpriteRenderer>(Sprite::SoftDot(), Palette::kInk);
  // Pixels divided by the wanted width, so the blot is 5.5 units wide whatever the sprite's
  // resolution. A sprite 110 pixels wide would get 20 pixels per unit.
  blot.pixelsPerUnit = blot.sprite.Size().x / kWidth;
  return shadow.Add<UFOShadow>(UFOShadow::Setup{.ufoTransform = model, .spRenderer = blot, .heightOfRoad = 0.06f});
}

// Builds one object of the pool, which can show either a coin or a figure. The picture gets no
// sprite here, only a scale that makes a coin 1.5 wide. The coin sprite goes to UFOStealStuff,
// along with the picture and the figure's animation component.
void BuildStolenThing(GameObject& root) {
  root.SetActive(false);
  const Sprite coin = Sprite::Load(Ui::Icon::kCoin);
  SpriteRenderer& picture = root.CreateChild("StolenCoin", kUp * 1.2f).Add<SpriteRenderer>();
  picture.pixelsPerUnit = coin.Size().x / kCoinWidth;

  GameObject& figure = root.CreateChild("Figure");
  figure.SetActive(false);
  Figures::MakeFigure(figure, {.height = 2.4f, .hasShadow = false});
  RandomSkeletonAnimation& randomiser =
      figure.Add<RandomSkeletonAnimation>(RandomSkeletonAnimation::Setup{.autoStart = false,
                                                                         .autoDestroy = false,
                                                                         .m_IgnoredSkins = Figures::CostumeSkins(),
                                                                         .m_RandomAnimations = {"float"}});
  root.Add<UFOStealStuff>(UFOStealStuff::Setup{.stuffFloatingSpeed = 4.f,
                                               .coinFloatingSpeed = 7.f,
                                               .spriteRenderer = picture,
                                               .characterObject = randomiser,
                                               .coinSprite = coin});
}

}  // namespace

void BuildSaucer(GameCast& cast) {
  static const ModelMeshes kBeam = SaucerBeam();
  cast.AddPool({PoolNames::kUfoStealStuff, {"UFOStealStuff", BuildStolenThing}, 6});

  GameObject& saucer = GameObject::Create("Saucer");
  // The saucer and its ray are both left inactive, so neither shows until it is switched on.
  saucer.SetActive(false);
  saucer.transform.SetPosition(kEntryPoint + kUp * kHoverHeight);
  Animator& animator = AddSaucerModel(saucer);
  GameObject& ray = saucer.CreateChild("Ray");
  ray.SetActive(false);
  // Made anew here, not kept static like the mesh, and given to both the beam's renderer and UFO.
  // They share one material, so a change made to it through UFO's setup shows on the beam.
  const MaterialPtr glow = MakeMaterial({.shading = Shading::Unlit, .blend = Blend::Alpha});
  GameObject& beam = ray.CreateChild("Beam");
  beam.Add<MeshRenderer>(kBeam.sheer, glow);
  // Braces evaluate their values in order, so the sparks child is created before the shadow child.
  // The shadow is given the Animator's transform, which is the model's and not the root's, so it
  // can take account of the movement in the clips. The layer mask joins the player's layer with
  // the highway cars' layer.
  saucer.AddAs(cast.saucer,
               UFO::Setup{.appearedTime = 12.f,
                          .rayCastTime = 1.2f,
                          .rayActiveTime = 2.f,
                          .lineChangeTime = 0.8f,
                          .chanceToStealRandomStaff = 0.8f,
                          .offsetFromPlayerCar = kHoverOffset,
                          .carController = cast.car,
                          .glowLineObject = beam,
                          .glowLineMaterial = glow,
                          .sparksObject = AddSparks(saucer),
                          .rayLingtObject = ray,
                          .animatorRef = animator,
                          .shadow = AddShadow(saucer, animator.transform),
                          .playerCarLayer = Physics::MaskOf(Layers::kPlayer) | Physics::MaskOf(Layers::kHighwayCars)});
}

}  // namespace Content
