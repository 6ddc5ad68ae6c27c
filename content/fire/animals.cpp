/*
 * Builds the animals that wait to be rescued from a burning house, and the mascot who reacts to
 * the rescue. An animal is an inactive root whose figure, collider and finger are made first and
 * then handed to its FireMissionCharacter. The mascot starts inactive, so his cues live on his
 * parent: they subscribe to the mission's events, place and show him when it starts, and change
 * his animation as it goes on.
 */
#include "content/fire/animals.h"

#include "content/figures/figures.h"
#include "content/fire/site.h"
#include "engine/physics/collider.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/quad_renderer.h"
#include "game/driving/utility/tags.h"
#include "game/missions/fire/fire_mission_character.h"
#include "game/missions/fire/fire_mission_controller.h"
#include "game/missions/fire/house_with_fire.h"

namespace Content::Fire {
namespace {

constexpr float kAnimalHeight = 2.3f;
constexpr float kMascotHeight = 2.8f;
/// The skins come in families of four, so this step leads to another family and another member of it.
constexpr std::size_t kSkinStep = 13;

/// For flat figures that are still there when the camera has gone back to the street.
class NeverEdgeOn final : public Component {
  // Only the yaw follows the camera, so a camera at 30 degrees gives 210 and the figure stays
  // upright. This is a world rotation, which overrides any turn of the parents.
  void LateUpdate() override { transform.SetEulerAngles(kUp * (Camera::Main()->transform.EulerAngles().y + 180.f)); }
};

void BuildAnimal(GameObject& root, std::string skin) {
  root.SetTag(Tags::kCharacter).SetLayer(Layers::kFireTargets).SetActive(false);
  SkeletonAnimation& figure =
      Figures::AddFigure(root, {.skin = std::move(skin), .animation = "AskForHelpIdle_0", .height = kAnimalHeight});
  figure.gameObject.Add<NeverEdgeOn>();
  // Rungs and rails must not cut into one who stands between them.
  figure.gameObject.Get<QuadRenderer>()->style = {.depthBias = 1.1f};
  figure.gameObject.GetInChildren<BlobShadow>()->setup.groundHeight = 0.f;

  // The root faces the camera, which would mirror the hand.
  GameObject& finger = Figures::AddFinger(root, 2.3f).gameObject;
  finger.transform.SetLocalPosition({-0.35f, 0.6f, 0.f}).SetLocalEulerAngles(kUp * 180.f);
  finger.SetActive(false);

  root.Add<FireMissionCharacter>(FireMissionCharacter::Setup{
      .animationController = figure,
      .colliderRef = root.Add<BoxCollider>(Vec3(1.7f, kAnimalHeight, 0.3f), kUp * kAnimalHeight / 2.f).MarkAsScenery(),
      .finger = finger,
      .fingerTimerPlay = 4.f});
}

class MascotCues final : public Component {
 public:
  MascotCues(Ref<FireMissionController> rescue, Ref<SkeletonAnimation> mascot) : _rescue(rescue), _mascot(mascot) {}

 private:
  void Start() override {
    _rescue->OnMissionStarted.Add({this, &MascotCues::Enter});
    _rescue->OnAllAnimalsSaved.Add(Acting("clap"));
    _rescue->OnMissionSuccessful.Add(Acting("cheer"));
    _rescue->OnMissionFailed.Add(Acting("sad"));
  }

  // The action holds the mascot's reference rather than this component. The name is kept as a bare
  // pointer, so it has to be a string literal or live as long.
  Action<> Acting(const char* animation) const {
    return [mascot = _mascot, animation] { mascot->state.SetAnimation(0, animation, Playback::Loop); };
  }

  void Enter() {
    // The controller must already have its current house when it raises OnMissionStarted.
    const Transform& house = _rescue->CurrentHouseWithFire()->transform;
    _mascot->transform.SetPosition(house.TransformPoint(Site::kMascotPoint));
    // A point at x = 3 gives -1 and mirrors the figure, one at x = -3 gives 1.
    _mascot->skeleton.scaleX = Sign(-Site::kMascotPoint.x);
    _mascot->gameObject.SetActive(true);
  }

  Ref<FireMissionController> _rescue;
  Ref<SkeletonAnimation> _mascot;
};

}  // namespace

Template AnimalTemplate() {
  static const std::vector<std::string> kSkins = Figures::TownSkins();
  // Copies of the builder share this index, so the clones continue one sequence wherever they are
  // made.
  const auto next = std::make_shared<std::size_t>(Random::Range(0, static_cast<int>(kSkins.size())));
  // The step comes before the read: from 5 the first clone takes 18 and the next 31, modulo the
  // number of skins. That number must not be zero, nor a multiple of 13, or some skins would never
  // come up.
  return {"FireMissionCharacter",
          [next](GameObject& root) { BuildAnimal(root, kSkins[(*next += kSkinStep) % kSkins.size()]); }};
}

GameObject& AddMascot(GameObject& parent, Ref<FireMissionController> rescue) {
  GameObject& mascot = parent.CreateChild("Mascot");
  mascot.SetActive(false);
  mascot.Add<NeverEdgeOn>();
  parent.Add<MascotCues>(
      rescue,
      Figures::MakeFigure(mascot, {.skin = Figures::Skins::kMascot, .animation = "point", .height = kMascotHeight}));
  return mascot;
}

}  // namespace Content::Fire
