/*
 * Draws a smoothed frame time, reloads the active scene from a button, and plays object and camera
 * paths from keys. The three components share no state; each works from its own engine callbacks.
 */
#include "game/shell/developer/developer_tools.h"

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/time/frame_meter.h"
#include "engine/ui/button.h"
#include "engine/ui/overlay.h"
#include "game/driving/camera/camera_controller.h"
#include "game/driving/paths/bezier_path.h"
#include "platform/device.h"

std::string FPSDisplay::Reading() const {
  return fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000.f, FrameMeter::FramesPerSecond(deltaTime));
}

void FPSDisplay::Start() { SetEnabled(!Platform::Device().development); }

void FPSDisplay::Update() {
  constexpr float kSmoothing = 0.1f;
  // Moves a tenth of the way to the newest frame time. It starts from 0, so at a steady 20 ms it
  // holds 2 and then 3.8 ms, and needs some dozens of frames to settle.
  deltaTime += (FrameMeter::Seconds() - deltaTime) * kSmoothing;
}

void FPSDisplay::OnOverlay() {
  constexpr int kHeightPercent = 2;
  constexpr Color kNavy{0.f, 0.f, 0.5f};
  // The percentage is taken in whole numbers: a height of 1080 gives 21 pixels.
  const auto height = static_cast<float>(Screen::Height() * kHeightPercent / 100);
  Overlay::Label({{}, {Screen::Size().x, height}}, Reading(), {.fontSize = height, .color = kNavy});
}

void DebugUIButtonRestart::Awake() {
  gameObject.Get<Button>()->OnClick.Add([] { SceneManager::Load(SceneManager::Active().Name()); });
}

void TestStart::Update() {
  if (Input::KeyPressed(Key::A)) Play('A', Zel_MovementType::LerpWithFixedDistances, _setup.targ);
  if (Input::KeyPressed(Key::S)) Play('S', Zel_MovementType::LerpWithCalcDist, {});
  if (Input::KeyPressed(Key::D)) Play('D', Zel_MovementType::Casteljaus, {});
}

void TestStart::Play(char key, Zel_MovementType movement, Ref<Transform> lookAt) {
  constexpr float kPathSeconds = 2.f;
  Log::Info("<color=black>KeyCode.{}</color>", key);
  GameObject& camera = Camera::Main()->gameObject;
  // Switched off so that it cannot steer the camera during the path; nothing here switches it on
  // again.
  if (const Ref<CameraController> controller = camera.GetInParent<CameraController>()) controller->SetEnabled(false);
  _setup.objectPath->Init(_setup.targ, movement).PlayPath(kPathSeconds);
  _setup.cameraPath->Init(camera.transform, movement).SetLookAtTarget(lookAt).PlayPath(kPathSeconds);
}
