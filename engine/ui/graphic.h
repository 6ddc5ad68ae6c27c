#pragma once

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

class Painter;

/// Something that a canvas draws in the object's rectangle. An object has at most one.
class Graphic : public Component {
 public:
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  void SetAlpha(float alpha) { _color.a = alpha; }

  /// Called only for frames that are drawn, so it must change nothing that the game can see. The painter takes
  /// points in the object's own space and has already been given the colour.
  virtual void Paint(Painter& painter) const = 0;

  RectTransform& rectTransform = RectTransform::Of(gameObject);
  /// Whether its rectangle catches pointers, however transparent it is.
  bool raycastTarget = true;

 private:
  Color _color = Colors::kWhite;
};
