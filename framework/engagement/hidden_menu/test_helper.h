#pragma once

#include "engine/math/shapes.h"
#include "engine/ui/overlay.h"
#include "framework/engagement/hidden_menu/hidden_information.h"
#include "platform/error_watch.h"

namespace Lumo {

/// A floating overlay for testers, which stays through every scene: the frame rate, the scene's age, a count of
/// adverts, a slider for the time scale and a log of errors. Its button can be dragged out of the way.
class HiddenInformation::TestHelper final : public Component {
 public:
  /// What it shows.
  const std::string& SystemInfo() const { return _totalSystemInfo; }
  const std::string& ErrorsList() const { return _errorsList; }
  int ErrorsCount() const { return _errorsCount; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnOverlay() override;

  void OnFullscreenAd(bool visible);
  void AddError(const std::string& error);
  void FollowDrag();
  void RefreshSystemInfo();
  void DrawTimeScale();
  void DrawErrorsLog();
  void OpenErrorsLog();
  void CloseErrorsLog();

  // Rectangles are the overlay's: from the top left of the screen.
  Rect _mainBtnRect;
  Rect _systemInfoRect;
  Rect _errorContentRect;
  Overlay::Style _style{.outline = 0.1f};
  bool _open = true;
  /// While it is dragged, the way from the finger to the button.
  std::optional<Vec2> _grip;
  bool _firstChange = true;

  int _interShownCount = 0;
  int _lastFPS = 0;
  float _nextUpdateTime = 0.f;
  std::string _totalSystemInfo;

  std::optional<Log::ErrorWatch> _errorWatch;
  int _errorsCount = 0;
  /// A guess at how many lines wrapping adds to the list.
  int _additionalLine = 0;
  std::string _errorsList;
  bool _openErrorsLog = false;
  std::string _errorContent;
  Vec2 _scrollPosition;
  Ref<EventSystem> _disabledEventSystem;
};

namespace Utility::AudioCoreBridge {
/// Whether the pitch of every audio group follows the time scale.
void ChangeHandleTimeScaleForAudio(bool handle);
}  // namespace Utility::AudioCoreBridge

}  // namespace Lumo
