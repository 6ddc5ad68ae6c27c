#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/color.h"
#include "engine/ui/rect_transform.h"

class Painter;

struct Letter {
  char32_t character;
  bool bold = false;
  /// From a colour mark.
  std::optional<Color> color;
};

/// Decodes UTF-8. In rich text, marks that are understood become styles and any others stay as they are written.
std::vector<Letter> ParseLetters(std::string_view text, bool rich, bool bold = false);

/// Letters broken into lines.
struct TextLayout {
  struct Line {
    std::vector<Letter> letters;
    float width = 0.f;
  };
  struct Look {
    Color color = Colors::kWhite;
    Anchor alignment = Anchor::UpperLeft;
    Color outlineColor;
    /// In ems.
    float outlineThickness = 0.f;
  };

  /// Breaks at spaces, and inside a word only when that is wider than `maxWidth`.
  TextLayout(const std::vector<Letter>& letters, float size, float maxWidth);

  Vec2 Size() const;
  void Paint(Painter& painter, Rect area, const Look& look) const;

  std::vector<Line> lines;
  float fontSize;
  bool breaksWord = false;
};
