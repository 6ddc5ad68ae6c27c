#pragma once

#include "engine/ui/rect_transform.h"

namespace Lumo {

/// Keeps its rectangle, whose parent fills the screen, clear of notches and rounded corners.
class SafeAreaContainer final : public Component {
 public:
  struct Setup {
    bool ignoreX = false;
    bool ignoreY = false;
  };
  SafeAreaContainer() = default;
  explicit SafeAreaContainer(Setup setup) : _setup(setup) {}

  /// In pixels.
  static Rect SafeArea();
  static Vec3 MinSafeAreaWorld();
  static Vec3 MaxSafeAreaWorld();
  static Vec3 CenterSafeAreaWorld();
  static float Left() { return MinSafeAreaWorld().x; }
  static float Right() { return MaxSafeAreaWorld().x; }
  static float Bottom() { return MinSafeAreaWorld().y; }
  static float Top() { return MaxSafeAreaWorld().y; }

  static void Refresh(RectTransform& rect, bool ignoreX, bool ignoreY) { Refresh(SafeArea(), rect, ignoreX, ignoreY); }
  static void Refresh(Rect safeArea, RectTransform& rect, bool ignoreX, bool ignoreY);
  /// Applies the safe area if it has changed.
  void Refresh();

 private:
  void Awake() override;
  void Update() override { Refresh(); }

  Setup _setup;
  Ref<RectTransform> _container;
  Rect _lastSafeArea{};
};

}  // namespace Lumo
