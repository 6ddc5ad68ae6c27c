#pragma once

#include <optional>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/scene/component.h"

class DrawQueue;

/// Something that cameras see while it is enabled.
///
/// The other components of its object get `OnBecameVisible` and `OnBecameInvisible` as it enters and leaves the
/// cameras' frustums, whether or not anything is drawn. Disabling a visible renderer makes it invisible at once.
class Renderer : public Component {
 public:
  /// Around everything that it draws, in the object's own space.
  virtual Bounds LocalBounds() const = 0;
  /// Before the world bend.
  virtual Bounds WorldBounds() const;
  /// Whether the fog and the world bend apply to it.
  virtual bool IsInWorld() const { return true; }
  /// Whether what stands in front of it hides it.
  virtual bool CanBeCovered() const { return true; }
  /// Whether it is in any camera's frustum now.
  bool IsVisible() const;

  /// Hands over what is to be drawn. It must change nothing that the game can notice.
  virtual void Submit(DrawQueue& queue) const = 0;

  /// Every enabled renderer, in no particular order.
  static const std::vector<Renderer*>& All();
  /// For the frame: sends the notices that are due.
  static void UpdateVisibility();

  // An override of these two calls them.
  void OnEnable() override;
  void OnDisable() override;

  /// Among things that blend, lower orders are painted first; within one order, farther ones.
  int sortingOrder = 0;

 private:
  bool HasAudience() const;
  void SetVisible(bool visible);

  mutable Bounds _boundsSource;
  mutable Bounds _worldBounds;
  mutable std::optional<std::uint32_t> _boundsRevision;
  std::size_t _slot = 0;
  bool _wasVisible = false;
};
