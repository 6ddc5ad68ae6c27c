/*
 * Counts taps and, once a series is complete, swaps the active scene for a bare one with a solid
 * camera. The code window opens there and is handed ShowWindow as its callback, together with the
 * name of the scene to go back to.
 */
#include "framework/engagement/hidden_menu/hidden_information.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "framework/core/settings/lumo_settings.h"
#include "framework/engagement/hidden_menu/access_gate_window.h"
#include "framework/engagement/hidden_menu/hidden_window.h"

namespace Lumo {
namespace {

constexpr int kTapsToOpen = 6;
constexpr float kTapWindowSeconds = 8.f;
constexpr Color kBackdrop = Color::Hex(0x8C3939);

void ReplaceActiveScene(std::string name) {
  Scene& replaced = SceneManager::Active();
  // An unload waits for the next frame, and until then the old event system would pass for the new scene's.
  for (const Transform* root : std::vector(replaced.Roots())) Destroy(root->gameObject);
  SceneManager::SetActive(SceneManager::CreateScene(std::move(name)));
  SceneManager::UnloadAsync(replaced);
}

}  // namespace

void HiddenInformation::ShowAccessWindow() {
  // Read before the swap, since afterwards the active scene is HiddenMenu and the way back would
  // be lost.
  const std::string sceneName = SceneManager::Active().Name();
  ReplaceActiveScene("HiddenMenu");
  Camera& camera = GameObject::Create("Camera").Add<Camera>();
  camera.background = Camera::Background::Solid;
  camera.backgroundColor = kBackdrop;
  Utility::AccessGateWindow::Open(LumoSettings::Settings().hidden_menu_access_code, &ShowWindow, sceneName, true);
}

void HiddenInformation::ShowWindow(const std::string& backToSceneName) {
  CanvasConstructor::CreateSimpleCanvas().gameObject.Add<HiddenWindow>(backToSceneName);
}

void HiddenInformation::OnPointerClick(const PointerEvent&) {
  if (!active) return;
  const Action<> clearCount{this, &HiddenInformation::ClearCountClicks};
  // The time runs from the first tap and later taps do not extend it: with taps at 0, 3 and 7
  // seconds the count falls back to 0 at 8.
  if (_clicksInRow == 0) Invoke(clearCount, kTapWindowSeconds);
  if (++_clicksInRow < kTapsToOpen) return;
  // A clear left pending would cut into the next series.
  CancelInvoke(clearCount);
  ClearCountClicks();
  ShowAccessWindow();
}

}  // namespace Lumo
