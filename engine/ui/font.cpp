/*
 * Draws characters with FreeType as white coverage pictures, packs them into shared textures and
 * caches them by character, pixel size and pen radius. Render rounds its request to such a key; a
 * miss loads the outline, fills it, strokes it, adds both pictures together and copies the sum
 * onto a page. Measurements come from unscaled font units divided by the units per em, so they do
 * not depend on the pixel size.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <map>
#include <tuple>

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "platform/log.h"

namespace Font {
namespace {

constexpr std::string_view kPath = "Fonts/Comfortaa-Bold.ttf";
constexpr float kAdvanceWithoutFont = 0.6f;
/// Glyphs are kept at these sizes only, so that text that grows or shrinks does not fill the pages.
constexpr std::array kPixelSizes{16, 23, 32, 45, 64, 90, 128, 181, 256};
constexpr int kPageSize = 1024;
constexpr int kMargin = 2;
// FreeType's stroker takes its radius in 26.6 fixed point, 64 steps to the pixel.
constexpr float kSubpixels = 64.f;
// White even where clear, since Stamp writes nothing but alpha.
constexpr Color kBlank = Colors::kWhite.WithAlpha(0.f);

template <auto Release>
struct Releaser {
  void operator()(auto* handle) const { Release(handle); }
};
template <class Handle, auto Release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<Release>>;
using OwnedGlyph = Owned<FT_Glyph, FT_Done_Glyph>;

/// Textures that are filled shelf by shelf.
class Pages {
 public:
  Sprite Add(const Pixmap& picture) {
    // A picture that would cross the right edge opens a new shelf past the tallest picture of the
    // present one: widths 500, 400 and 200 put the third at x = 0, since 1100 exceeds 1024.
    if (_x + picture.width > kPageSize) {
      _x = 0;
      _y += std::exchange(_shelfHeight, 0);
    }
    if (!_page || _y + picture.height > kPageSize) {
      // Sprites already handed out share ownership of the old page, so it outlives its replacement
      // here.
      _page = Texture::CreateCoverage(kPageSize, kPageSize);
      _x = _y = _shelfHeight = 0;
    }
    _page->Write(_x, _y, picture);
    _shelfHeight = std::max(_shelfHeight, picture.height);
    const int x = std::exchange(_x, _x + picture.width);
    return {.texture = _page, .rect = {Vec2(x, _y), Vec2(picture.width, picture.height)}};
  }

 private:
  std::shared_ptr<Texture> _page;
  int _x = 0;
  int _y = 0;
  int _shelfHeight = 0;
};

const FT_BitmapGlyphRec& BitmapOf(const OwnedGlyph& glyph) { return *reinterpret_cast<FT_BitmapGlyph>(glyph.get()); }

/// Adds the glyph's coverage to a picture whose top left corner lies at (left, top) from the pen.
void Stamp(const FT_BitmapGlyphRec& glyph, int left, int top, Pixmap& picture) {
  for (int row = 0; row < static_cast<int>(glyph.bitmap.rows); ++row) {
    for (int column = 0; column < static_cast<int>(glyph.bitmap.width); ++column) {
      const int x = glyph.left - left + column;
      const int y = top - glyph.top + row;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      std::uint8_t& alpha = picture.pixels[static_cast<std::size_t>((y * picture.width + x) * Pixmap::kChannels + 3)];
      alpha = static_cast<std::uint8_t>(std::min(alpha + glyph.bitmap.buffer[row * glyph.bitmap.pitch + column], 255));
    }
  }
}

class Typeface {
 public:
  static Typeface& Get() {
    static Typeface typeface;
    return typeface;
  }

  float Advance(char32_t character) const {
    if (!_face) return kAdvanceWithoutFont;
    FT_Fixed advance = 0;
    FT_Get_Advance(_face.get(), FT_Get_Char_Index(_face.get(), character), FT_LOAD_NO_SCALE, &advance);
    return static_cast<float>(advance) / _face->units_per_EM;
  }

  float CapitalHeight() const { return _capitalHeight; }

  const Glyph& Render(char32_t character, int size, int radius) {
    // Map nodes stay put, so the returned reference survives later insertions. A blank or failed
    // glyph is stored empty and is not tried again.
    const auto [entry, isNew] = _glyphs.try_emplace({character, size, radius});
    if (isNew && _face) entry->second = Rasterise(character, size, radius);
    return entry->second;
  }

 private:
  Typeface() : _file(Resources::Read(kPath).value_or("")) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    const auto* bytes = reinterpret_cast<const FT_Byte*>(_file.data());
    if (FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(_file.size()), 0, &face) != 0) {
      Log::Error("The font {} is missing or damaged", kPath);
      return;
    }
    _face.reset(face);
    FT_Stroker_New(library, &stroker);
    _stroker.reset(stroker);
    FT_Load_Char(face, 'H', FT_LOAD_NO_SCALE);
    _capitalHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
  }

  /// The loaded outline filled or, given a radius in subpixels, traced with a round pen. Null on failure.
  OwnedGlyph Draw(std::optional<int> radius) const {
    FT_Glyph glyph = nullptr;
    // This copies the outline out of the face's slot, so that Rasterise can draw body and rim from
    // one load.
    if (FT_Get_Glyph(_face->glyph, &glyph) != 0) return nullptr;
    if (radius) {
      FT_Stroker_Set(_stroker.get(), *radius, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
      FT_Glyph_Stroke(&glyph, _stroker.get(), true);
    }
    // The call swaps the pointer for the bitmap, so ownership is taken afterwards; on failure the
    // outline is still there to be freed.
    const bool isDrawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    OwnedGlyph owned(glyph);
    return isDrawn ? std::move(owned) : nullptr;
  }

  Glyph Rasterise(char32_t character, int size, int radius) {
    FT_Set_Pixel_Sizes(_face.get(), 0, static_cast<FT_UInt>(size));
    if (FT_Load_Char(_face.get(), character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    const OwnedGlyph body = Draw(std::nullopt);
    // Even without swell a rim of 1/64 pixel is drawn, because it sets the picture's extent.
    const OwnedGlyph rim = Draw(std::max(radius, 1));
    if (!body || !rim || BitmapOf(rim).bitmap.width == 0) return {};

    const FT_BitmapGlyphRec& extent = BitmapOf(rim);
    const int left = extent.left - kMargin;
    const int top = extent.top + kMargin;
    Pixmap picture = Pixmap::Filled(static_cast<int>(extent.bitmap.width) + 2 * kMargin,
                                    static_cast<int>(extent.bitmap.rows) + 2 * kMargin, kBlank);
    Stamp(extent, left, top, picture);
    Stamp(BitmapOf(body), left, top, picture);
    const auto em = static_cast<float>(size);
    // With size 64, top 50 and a picture 54 high, the rectangle's lower edge is (50 - 54) / 64 =
    // -0.0625 em, just under the baseline.
    return {_pages.Add(picture), {Vec2(left, top - picture.height) / em, Vec2(picture.width, picture.height) / em}};
  }

  // FreeType reads these bytes for as long as the face lives. Members are destroyed in reverse
  // order, so the file must stay declared first, and the library before the face and stroker.
  std::string _file;
  Owned<FT_Library, FT_Done_FreeType> _library;
  Owned<FT_Face, FT_Done_Face> _face;
  Owned<FT_Stroker, FT_Stroker_Done> _stroker;
  float _capitalHeight = 0.f;
  Pages _pages;
  std::map<std::tuple<char32_t, int, int>, Glyph> _glyphs;
};

}  // namespace

float Advance(char32_t character) { return Typeface::Get().Advance(character); }
float CapitalHeight() { return Typeface::Get().CapitalHeight(); }

const Glyph& Render(char32_t character, float swell, float pixelSize) {
  // Picks the next size up: 33 gives 45. The last entry is left out of the search, so that
  // anything above 181 falls back on 256.
  const int size = *std::lower_bound(kPixelSizes.begin(), kPixelSizes.end() - 1, RoundToInt(pixelSize));
  return Typeface::Get().Render(character, size, RoundToInt(Clamp01(swell) * static_cast<float>(size) * kSubpixels));
}

}  // namespace Font
