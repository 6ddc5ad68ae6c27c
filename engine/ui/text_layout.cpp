/*
 * Turns a string into styled letters, breaks these into lines and paints them. ParseLetters strips
 * the marks it understands, the TextLayout constructor measures the letters at one size and stores
 * the lines, and Size and Paint work from those lines and that size. Wrapping and painting both
 * step by AdvanceOf, so a line is drawn exactly as wide as it was measured.
 */
#include "engine/ui/text_layout.h"

#include <bit>
#include <charconv>
#include <span>

#include "engine/ui/font.h"
#include "engine/ui/painter.h"

namespace {

// The typeface is too slender for a toy, so every letter is fattened. All in ems.
constexpr float kSwell = 0.011f;
constexpr float kBoldSwell = 0.024f;
/// The outline sits this share of its thickness lower than the letters, like the lip of a button.
constexpr float kOutlineDrop = 0.3f;
/// A rectangle sized to its text must not wrap it because of rounding.
constexpr float kWidthTolerance = 0.01f;
constexpr char32_t kReplacement = U'?';

constexpr std::pair<std::string_view, Color> kColorNames[] = {
    {"black", Colors::kBlack}, {"grey", Colors::kGrey}, {"white", Colors::kWhite},   {"red", Colors::kRed},
    {"green", Colors::kGreen}, {"blue", Colors::kBlue}, {"yellow", Colors::kYellow}, {"orange", Color::Hex(0xFFA500)},
};

float SwellOf(const Letter& letter) { return letter.bold ? kBoldSwell : kSwell; }
// The swell widens the step as well: at size 100 a bold letter takes 1.3 units more than a plain
// one.
float AdvanceOf(const Letter& letter) { return Font::Advance(letter.character) + SwellOf(letter); }

// Leaves `text` untouched when the prefix does not match, so tests can be chained.
bool Take(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

// Needs a text that is not empty. The leading one bits of the first byte give the sequence's
// length: 0xC3 has two, so 0xC3 0xA9 becomes 3 << 6 | 0x29 = 0xE9.
char32_t TakeCharacter(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  const int length = std::countl_one(lead);
  text.remove_prefix(1);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t character = lead & (0x7F >> length);
  for (int index = 1; index < length; ++index) {
    // The byte that does not fit stays in the text and is read as a character of its own.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    character = character << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::optional<Color> ParseColor(std::string_view name) {
  for (const auto& [known, color] : kColorNames) {
    if (name == known) return color;
  }
  if (!Take(name, "#") || (name.size() != 6 && name.size() != 8)) return std::nullopt;
  std::uint32_t value = 0;
  // Stopping short of the end means that some character was no hex digit.
  if (std::from_chars(name.begin(), name.end(), value, 16).ptr != name.end()) return std::nullopt;
  return name.size() == 6 ? Color::Hex(value) : Color::Hex(value >> 8, static_cast<float>(value & 0xFF) / 255.f);
}

// Works on a copy, so a mark with an unknown colour or no closing bracket stays in `text` and is
// shown as written.
std::optional<Color> TakeColorMark(std::string_view& text) {
  std::string_view rest = text;
  if (!Take(rest, "<color=")) return std::nullopt;
  const std::size_t end = rest.find('>');
  const auto color = end == std::string_view::npos ? std::nullopt : ParseColor(rest.substr(0, end));
  if (color) text = rest.substr(end + 1);
  return color;
}

}  // namespace

std::vector<Letter> ParseLetters(std::string_view text, bool rich, bool bold) {
  std::vector<Letter> letters;
  // A stack of the open colours. The empty entry at the bottom means no mark, and it stays because
  // a closing mark pops only while there are more.
  std::vector<std::optional<Color>> colors(1);
  int boldMarks = 0;
  while (!text.empty()) {
    if (rich && Take(text, "<b>")) {
      ++boldMarks;
    } else if (boldMarks > 0 && Take(text, "</b>")) {
      --boldMarks;
    } else if (const auto color = rich ? TakeColorMark(text) : std::nullopt) {
      colors.push_back(color);
    } else if (colors.size() > 1 && Take(text, "</color>")) {
      colors.pop_back();
    } else if (const char32_t character = TakeCharacter(text); character != U'\r') {
      // Carriage returns are dropped, so "\r\n" ends a single line.
      letters.push_back({character == U'\t' ? U' ' : character, bold || boldMarks > 0, colors.back()});
    }
  }
  return letters;
}

TextLayout::TextLayout(const std::vector<Letter>& letters, float size, float maxWidth) : fontSize(size) {
  const auto addLine = [&](std::size_t from, std::size_t to) {
    while (to > from && letters[to - 1].character == U' ') --to;
    // Trailing spaces are gone by now; counted in the width, they would push centred text off its
    // middle.
    Line& line = lines.emplace_back();
    for (const Letter& letter : std::span(letters).subspan(from, to - from)) {
      line.letters.push_back(letter);
      line.width += AdvanceOf(letter) * size;
    }
  };

  std::size_t lineStart = 0;
  std::size_t wordStart = 0;
  float width = 0.f;
  for (std::size_t next = 0; next < letters.size();) {
    const char32_t character = letters[next].character;
    width += AdvanceOf(letters[next]) * size;
    if (character == U'\n') {
      addLine(lineStart, next++);
    } else if (character != U' ' && width > maxWidth + kWidthTolerance && next > lineStart) {
      // No space since the line began, so the break falls inside a word. The test for `next >
      // lineStart` gives each wrapped line at least one letter, without which a letter wider than
      // the limit would loop for ever.
      breaksWord |= wordStart == lineStart;
      // Goes back to measure the whole word again on the next line. With room for five equal
      // letters, "ab cde" overflows at index 5, returns to 3 and leaves "ab" behind.
      if (wordStart > lineStart) next = wordStart;
      addLine(lineStart, next);
    } else {
      ++next;
      if (character == U' ') wordStart = next;
      continue;
    }
    lineStart = wordStart = next;
    width = 0.f;
  }
  // Runs even when no letters are left, so there is at least one line, which the maximum in Size
  // requires.
  addLine(lineStart, letters.size());
}

Vec2 TextLayout::Size() const {
  return {std::ranges::max(lines, {}, &Line::width).width,
          static_cast<float>(lines.size()) * Font::kLineHeight * fontSize};
}

void TextLayout::Paint(Painter& painter, Rect area, const Look& look) const {
  const Vec2 fraction = FractionOf(look.alignment);
  const float height = Size().y;
  // Y grows upwards. In an area 100 high from 0, a text 40 high with a fraction of 0.5 has its top
  // at 30 + 40 = 70.
  const float top = area.position.y + (area.size.y - height) * fraction.y + height;
  const float pixelSize = fontSize * painter.PixelsPerUnit();

  const auto paintLetters = [&](float thickness, auto colorOf) {
    float baseline = top - fontSize * ((Font::kLineHeight + Font::CapitalHeight()) / 2.f + thickness * kOutlineDrop);
    for (const Line& line : lines) {
      Vec2 pen{area.position.x + (area.size.x - line.width) * fraction.x, baseline};
      for (const Letter& letter : line.letters) {
        // The outline's thickness fattens the sprite but not the pen's step, which keeps both
        // passes aligned.
        const auto& [sprite, rect] = Font::Render(letter.character, SwellOf(letter) + thickness, pixelSize);
        painter.Add(sprite, {pen + rect.position * fontSize, rect.size * fontSize}, Painter::kWhole, colorOf(letter));
        pen.x += AdvanceOf(letter) * fontSize;
      }
      baseline -= Font::kLineHeight * fontSize;
    }
  };

  // The outline would show through fading letters, so it fades sooner.
  const float alpha = look.color.a;
  if (look.outlineThickness > 0.f) {
    // At a text alpha of 0.5 the outline keeps a quarter of its own.
    const Color outline = look.outlineColor.WithAlpha(look.outlineColor.a * alpha * alpha);
    paintLetters(look.outlineThickness, [outline](const Letter&) { return outline; });
  }
  // Painted second, so that no outline covers a neighbouring letter.
  paintLetters(0.f, [&](const Letter& letter) {
    return letter.color ? letter.color->WithAlpha(letter.color->a * alpha) : look.color;
  });
}
