#pragma once

#include <memory>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"

struct TextLayout;

/// Words in UTF-8, in the game's one font. At first: white, size 32, centred, wrapped at the rectangle's width.
/// Rich text understands <b>, <color=red> and <color=#RRGGBB> with their closing marks.
class Text final : public Graphic, public IPreferredSize {
 public:
  explicit Text(std::string text = {});
  ~Text() override;

  const std::string& GetText() const { return _text; }
  Text& SetText(std::string text);

  float FontSize() const { return _fontSize; }
  Text& SetFontSize(float size);
  /// Uses the largest size in the range at which the words fit the rectangle unbroken, in place of the font size.
  Text& SetBestFit(float minSize = 10.f, float maxSize = 40.f);
  /// The size that is drawn.
  float FittedSize() const;

  Anchor Alignment() const { return _alignment; }
  Text& SetAlignment(Anchor alignment);
  Text& SetRichText(bool rich);
  Text& SetBold(bool bold);
  /// The thickness is a fraction of the size drawn; 0 is no outline.
  Text& SetOutline(Color color, float thickness = 0.1f);

  float PreferredSize(int axis) const override;

  void Paint(Painter& painter) const override;

 private:
  template <class T>
  Text& Change(T& property, T value);
  TextLayout LayOut(float size, float width) const;
  const TextLayout& Fitted() const;

  std::string _text;
  float _fontSize = 32.f;
  /// The least size to which the text may shrink; none without best fit.
  std::optional<float> _minSize;
  Anchor _alignment = Anchor::MiddleCenter;
  bool _isRich = true;
  bool _isBold = false;
  Color _outlineColor;
  float _outlineThickness = 0.f;
  mutable std::unique_ptr<TextLayout> _fitted;
  mutable Vec2 _fittedFor;
};
