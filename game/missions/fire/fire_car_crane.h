#pragma once

#include <vector>

#include "engine/scene/component.h"

class FireWindow;

/// The turntable of a fire truck with its ladder of three sections, each the child of the one before.
class FireCarCrane final : public Component {
 public:
  struct Setup {
    Ref<Transform> firstLadder;
    Ref<Transform> secondLadder;
    Ref<Transform> thirdLadder;
    Ref<Transform> ladderTop;
    float movingToWindowTime = 1.f;
    Vec3 windowPositionOffset{0.f, -0.8f, 0.f};
  };
  explicit FireCarCrane(Setup setup) : _setup(setup) {}

  /// The third section takes the rest, however much that is.
  static constexpr float maxSecondLadderShift = 4.6f;
  // Where the sections rest in their parents.
  static constexpr Vec3 kFirstSectionPlace{0.f, 0.5f, 0.f};
  static constexpr Vec3 kSecondSectionPlace{0.f, 0.02f, 0.f};
  static constexpr Vec3 kThirdSectionPlace{0.f, 0.01f, 0.f};

  /// Ends by telling the window that the ladder is there.
  void MoveToWindow(FireWindow& window);
  /// Slides in, turns ahead and lies down, one after the other.
  void ResetCraneBase();
  void RotateCraneBase(Vec3 newEulerRotation);
  void Test() { RotateCraneBase({0.f, -180.f, 0.f}); }

 private:
  void Start() override;

  Routine MoveToWindowProcess(Ref<FireWindow> window);
  Routine Fold();

  Setup _setup;
  float _minimalLadderLength = 0.f;
};

/// On every fire truck's model: what the rescue needs of it.
class FireTruckComponents final : public Component {
 public:
  /// The first two points are the ladder's ends, which only the left path is read for. The rest leads to safety.
  using SavePath = std::vector<Ref<Transform>>;
  struct Setup {
    Ref<::FireCarCrane> fireCarCrane;
    /// For a house on that side of the truck.
    SavePath rightSavePathTransforms;
    SavePath leftSavePathTransforms;
  };
  explicit FireTruckComponents(Setup setup) : _setup(std::move(setup)) {}

  Ref<::FireCarCrane> FireCarCrane() const { return _setup.fireCarCrane; }
  const SavePath& RightSavePathTransforms() const { return _setup.rightSavePathTransforms; }
  const SavePath& LeftSavePathTransforms() const { return _setup.leftSavePathTransforms; }

 private:
  Setup _setup;
};
