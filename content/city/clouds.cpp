/*
 * Builds one mesh of thirteen clouds and three balloons on the first call and spins it slowly on a
 * child of the given object. That child takes the main camera's position in LateUpdate but not its
 * rotation, so the ring stays out of reach yet holds its bearings as the view turns. Later calls
 * share the same mesh.
 */
#include "content/city/clouds.h"

#include "content/city/motion.h"
#include "content/models/kit/solids.h"
#include "engine/render/camera.h"

namespace Content {
namespace {

/// Inside the nearest far plane that the game uses, the highway's.
constexpr float kDistance = 128.f;
constexpr int kCloudCount = 13;
constexpr float kDriftDegreesPerSecond = 0.4f;

class CameraFollower final : public Component {
  void LateUpdate() override {
    // With no main camera the ring stays where it last was. LateUpdate lets a camera that moves in
    // Update settle first.
    if (const Ref<Camera> camera = Camera::Main()) transform.SetPosition(camera->transform.Position());
  }
};

/// Flat, and lit like the ground, so that it is white by day and dim by night.
Model Cloud() {
  Outline outline = Outlines::Arc({3.9f, 0.f}, 1.9f, 0.f, 100.f, 4);
  for (const Outline& puff :
       {Outlines::Arc({1.f, 1.3f}, 2.5f, 20.f, 140.f, 6), Outlines::Arc({-2.2f, 1.f}, 1.9f, 70.f, 160.f, 4),
        Outlines::Arc({-4.3f, 0.f}, 1.5f, 100.f, 180.f, 3)}) {
    outline.insert(outline.end(), puff.begin(), puff.end());
  }
  Surface cloud = Extrusion(outline, 0.f, Palette::kWhite)
                      .Graded(Lerp(Palette::kSky, Colors::kWhite, 0.7f), Colors::kWhite)
                      .Geometry(Finish::Solid);
  for (Vertex& vertex : cloud.vertices) vertex.normal = kUp;
  return Model(std::move(cloud));
}

Model HotAirBalloon(Color stripes) {
  const Model envelope = WedgedLathe({{0.5f, 0.9f}, {1.7f, 2.4f}, {1.95f, 3.4f}, {1.3f, 4.5f}, {0.f, 4.9f}},
                                     {stripes, Palette::kWhite}, 10);
  return envelope.Glowing(0.3f) + Block({0.7f, 0.6f, 0.7f}, Palette::kWood);
}

Model CloudRing() {
  const Model cloud = Cloud();
  // The fixed seed gives the same sky on each run. The draws go scale, height, angle, so an extra
  // draw changes the clouds after it.
  RandomStream random(3);
  Model ring;
  for (int i = 0; i < kCloudCount; ++i) {
    const Model own = (i % 2 == 0 ? cloud : cloud.Mirrored()).Scaled(random.Range(0.7f, 1.3f));
    const float height = random.Range(-27.f, -22.f);
    // Moved out first, then turned about the centre. The slots are 360 / 13 = 27.7 degrees and the
    // jitter at most half of one, so neighbours stay at least 13.8 degrees apart.
    ring += own.At(0.f, height, kDistance).Turned(360.f * (i + random.Range(0.f, 0.5f)) / kCloudCount);
  }
  for (const auto& [yaw, stripes] :
       {std::pair(-12.f, Palette::kRed), {110.f, Palette::kPurple}, {205.f, Palette::kOrange}}) {
    ring += HotAirBalloon(stripes).At(0.f, -24.f, kDistance - 6.f).Turned(yaw);
  }
  return ring;
}

}  // namespace

void AddClouds(GameObject& parent) {
  static const ModelMeshes kRing = CloudRing();
  GameObject& sky = parent.CreateChild("Clouds");
  sky.Add<CameraFollower>();
  Motion::AddSpinner(sky, kRing, kZero, kUp, kDriftDegreesPerSecond).Get<MeshRenderer>()->material =
      MakeMaterial({.inWorld = false});
}

}  // namespace Content
