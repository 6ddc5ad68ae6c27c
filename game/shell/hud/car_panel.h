#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/shell/progress/mission.h"

class Image;

/// One button of the mission board. It folds away by shrinking to nothing.
class CarPanel final : public Component {
 public:
  enum class PanelState { None, AvaliableWithoutTimer };

  struct Setup {
    ::MissionType missionType = ::MissionType::None;
    Ref<Image> panelBackground;
    Sprite readyPanelSprite;
    Ref<GameObject> defaultMissionImage;
  };
  explicit CarPanel(Setup setup) : _setup(std::move(setup)) {}

  static constexpr float kFoldSeconds = 0.2f;

  ::MissionType MissionType() const { return _setup.missionType; }
  /// For its button.
  void OnPressed();

  /// Becoming ready chimes.
  void SetPanelState(PanelState stateToSet);
  void UpdatePanelState() { SetPanelState(PanelState::AvaliableWithoutTimer); }
  void ResetPanelState() { _currentState = PanelState::None; }
  /// Makes this the board's offer.
  void MakeAvailable();

  // With `tween`, a panel that is already there does not call back. Unfolding always takes `kFoldSeconds`.
  void ShowPanel(Action<> onPanelShown, bool tween, float duration);
  void HidePanel(Action<> onPanelHidden, bool tween, float duration);
  bool IsUnfolded() const;

  /// Wobbles, and asks aloud to be pressed until its mission has been completed once.
  void HighlightPanel(Action<> onHighlightEnd);
  bool IsHighlighted() const { return _isHighlighted; }

  Event<::MissionType> OnMissionSelected;
  /// After `OnMissionSelected`.
  Event<> OnClicked;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void StopMoving(bool completeHighlight);
  void PlayHighlightSound();

  Setup _setup;
  PanelState _currentState = PanelState::None;
  Tween _highlightTween;
  Tween _scalingTween;
  bool _isHighlighted = false;
};
