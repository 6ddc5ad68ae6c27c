#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

/// A sprite in a rectangle or, without one, a plain colour.
class Image final : public Graphic, public IPreferredSize {
 public:
  /// It starts as `Sliced`, which for a sprite without borders is the same as `Simple`.
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod {
    LeftToRight,
    BottomToTop,
    /// Both sweep round from twelve o'clock.
    Clockwise,
    Anticlockwise,
  };

  explicit Image(Sprite sprite = {}, Color color = Colors::kWhite);

  const Sprite& GetSprite() const { return _sprite; }
  Image& SetSprite(Sprite sprite);
  /// Shown in place of the sprite, until an empty one is given.
  Image& SetOverrideSprite(Sprite sprite);
  const Sprite& ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }

  Type GetType() const { return _type; }
  Image& SetType(Type type);
  /// Makes it `Filled`.
  Image& SetFillMethod(FillMethod method);
  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

  float PreferredSize(int axis) const override { return ShownSprite().Size()[axis] * unitsPerPixel; }
  void Paint(Painter& painter) const override;

  /// Fits the sprite into the rectangle undistorted. Of sliced ones it affects only a bar too short for its ends.
  bool preserveAspect = false;
  /// How large a pixel of the sprite is in its borders and its preferred size. Borders shrink in a small rectangle.
  float unitsPerPixel = 1.f;
  /// Whether a sliced sprite's middle is painted; a frame whose middle is clear need not cost its area.
  bool fillCenter = true;

 private:
  Rect FittedRect() const;
  void PaintSliced(Painter& painter) const;
  void PaintFilled(Painter& painter) const;

  Sprite _sprite;
  Sprite _overrideSprite;
  Type _type = Type::Sliced;
  FillMethod _fillMethod = FillMethod::LeftToRight;
  float _fillAmount = 1.f;
};
