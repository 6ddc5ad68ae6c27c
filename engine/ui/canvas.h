#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

/// The root of a tree of graphics, which are drawn parents first and in sibling order. An overlay canvas covers the
/// screen and drives its own transform; a world-space one stands in the scene and catches no pointers. A canvas inside
/// another is part of that one.
class Canvas final : public Component {
 public:
  explicit Canvas(RenderMode mode = RenderMode::ScreenSpaceOverlay, int order = 0);

  RenderMode Mode() const { return Root()._mode; }
  const Canvas& Root() const;
  bool IsRoot() const { return &Root() == this; }

  /// Higher is in front; of equals, the one enabled later.
  Canvas& SetSortingOrder(int order);

  /// Scales an overlay so that it is at least this large both ways. Without one, a unit is a pixel.
  Canvas& SetReferenceResolution(Vec2 resolution);
  /// Screen pixels per unit.
  float ScaleFactor() const;

  /// The enabled root canvases, back to front.
  static std::vector<Canvas*> Sorted();
  /// Whether a child of something on a canvas is on it too: it is active, and no disabled canvas.
  static bool ContinuesInto(const GameObject& child);
  /// For the frame: follows a change of the screen's size.
  static void FitAllToScreen();

  RectTransform& rectTransform;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override { FitToScreen(); }
  void FitToScreen();

  RenderMode _mode;
  int _sortingOrder;
  std::optional<Vec2> _referenceResolution;
};

/// One opacity and one pair of switches for an object and all below it.
class CanvasGroup final : public Component {
 public:
  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }

  /// When false, the controls below ignore the player.
  bool interactable = true;
  /// When false, pointers pass through everything below.
  bool blocksRaycasts = true;

 private:
  float _alpha = 1.f;
};

/// Shows what is below the object only inside its rectangle, and lets only that catch pointers.
class Mask final : public Component {
 public:
  RectTransform& rectTransform = RectTransform::Of(gameObject);
};
