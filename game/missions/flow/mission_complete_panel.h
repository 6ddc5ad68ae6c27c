#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/core/scenes/fade/service_fade.h"
#include "game/shell/progress/mission.h"

class Button;
class Image;
class Text;

/// One picture for each kind of mission.
struct MissionsImagesSet {
  /// Empty for a kind that is no mission.
  Sprite GetMissionImage(MissionType type) const;

  Sprite tutorialMission;
  Sprite taxiMission;
  Sprite policeMission;
  Sprite firerescueMission;
};

/// Celebrates a finished mission over the stopped game. Whoever hears `PanelHidden` pays the reward and lets time run.
class MissionCompletePanel final : public Component, public Lumo::IFadeCallbackReceiver {
 public:
  struct Setup {
    /// The part that scales in.
    Ref<Transform> panel;
    Ref<Image> missionCompleteImage;
    /// The title is a picture too.
    Ref<Image> missionText;
    MissionsImagesSet missionsImages;
    MissionsImagesSet missionsText;
    Ref<Transform> mainShining;
    Ref<Button> closeButton;
    Ref<Text> missionRewardedText;
    Ref<GameObject> tutorialCompletePanel;
  };
  explicit MissionCompletePanel(Setup setup) : _setup(setup) {}

  /// In coins. There is none for the tutorial, nor without a network.
  static constexpr int kReward = 100;

  void ShowPanel(MissionType completedMission);
  void ShowTutorialPanel();
  // Both hide the panel behind a short fade.
  void ShowInterstitial();
  void HideWithTransition();
  void Hide();
  void KillPanelTweens();

  void OnScreenBeganToGetDark() override {}
  void OnScreenBecameFullyVisible() override;

  Event<> OnPanelShown;
  Event<int /*reward*/> PanelHidden;

 private:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Open();
  Tween ScalePanel(float scale, float seconds);
  void Celebrate();

  Setup _setup;
  std::vector<Tween> _panelTweens;
  int _missionRewardedCount = 0;
  bool _canShiningRotate = false;
};
