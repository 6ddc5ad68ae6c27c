#pragma once

#include "engine/scene/component.h"

class CoinsPanel;
class MissionsController;
class RectTransform;
class UIManager;

/// Owns the balance, stores every change, and shows it on the counter and with coins that fly across the screen.
class CoinsManager final : public Component {
 public:
  struct Setup {
    Ref<CoinsPanel> coinsPanel;
    Ref<UIManager> uiManager;
    Ref<MissionsController> missionsController;
    /// Where showers of coins land.
    Ref<RectTransform> coinsHolderTransform;
  };
  explicit CoinsManager(Setup setup) : _setup(setup) {}

  static inline Ref<CoinsManager> instance;

  int Coins() const { return _coinsAmount; }
  /// Never below 0. It leaves the counter as it is.
  void SetCoins(int amount);
  void ResetCoinsAmount() { SetCoins(0); }

  void AddSomeCoins(int coinsToAdd);
  void LoseSomeCoins(int coinsToLoose, bool animated, bool mute);
  /// The balance changes at once, and the counter runs up to it.
  void AddCoinsWithAnimation(int coinsToAdd, float duration);
  void ChangeValueGradualy(int coinsToAdd, float duration, bool mute, Action<> OnCoinsChanged);
  void AddCoinForOvertake(const Transform& carTransform);

  // Flights into the counter. They leave the balance alone.
  void GeneratePickedByCarCoin(const Transform& carTransform) { GeneratePickedCoin(carTransform.Position()); }
  void GeneratePickedCoin(Vec3 worldPosition);
  void GenerateCrossroadMonsterCoins(int coinsAmount);
  void GenerateCoinsInFrontOfCar() {}

  void UpdateCoinsOnPanel();
  void ShowCoinsPanel();
  void HideCoinsPanel();
  void CheckCoinsPicking() { OnSomeCoinsPicked(); }

  // A shower of coins to tap.
  void GenerateCoins(int coinsAmount);
  void BreakCoinsGenerationCoroutine() { _shower.Stop(); }
  static void OnScreenCoinTaped();
  void OnAllScreenCoinsTapped();

  /// Coins of the shower that are left to tap.
  int screenCoinsAmount = 0;
  /// The player took a single coin from the road.
  Event<> OnSomeCoinsPicked;
  static inline Event<> OnAddCoin;

 private:
  void Awake() override;
  void Start() override;

  Routine CountChange(int valueToAdd, float duration, bool mute, Action<> onDone);
  void FinishCounting();
  Vec3 CounterPosition() const;
  Vec2 RandomPointOfHolder() const;
  Routine DropCoins(int count);
  Routine LaunchMonsterCoins(int count);
  Routine Shower(int count);

  Setup _setup;
  int _coinsAmount = 0;
  /// What the gains that are being counted have still to show.
  double _coinsToCount = 0.;
  RoutineHandle _shower;
  bool _allowedToCollectAllCoins = false;
  bool _collectedAllScreenCoins = false;
};
