/*
 * Turns an SVG file into straight-alpha pixels plus the sprite settings on its root element.
 * librsvg paints through cairo onto a premultiplied canvas, each pixel is converted, and colour is
 * then bled into the transparent ones. The same text is parsed once more as XML for the settings;
 * where an attribute is absent, the defaults of Drawing stand.
 */
#include "tools/bake/pictures/drawing.h"

#include <fmt/core.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace Bake {
namespace {

// With a margin of 4 on both sides this makes 4008, still within the largest atlas.
constexpr double kLargestSidePixels = 4000;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

// Takes over the error, so it is freed once its message has been copied into the exception.
[[noreturn]] void Throw(GError* error) {
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(error ? error->message : "cannot be drawn");
}

template <size_t Count>
void ReadNumbers(pugi::xml_attribute attribute, std::array<double, Count>& numbers) {
  if (!attribute) return;
  std::istringstream text(attribute.value());
  for (double& number : numbers) text >> number;
  // Too few numbers fail the stream, and anything left over is refused too: a pivot of 0.5 0.5 1
  // throws.
  if (std::string rest; !text || text >> rest) {
    throw std::runtime_error(fmt::format("{} must be {} numbers", attribute.name(), Count));
  }
}

// Undoes cairo's premultiplying, rounding to nearest: red 64 under alpha 128 gives (64 * 255 + 64)
// / 128 = 128.
Pixel Straighten(uint32_t premultiplied) {
  const uint32_t alpha = premultiplied >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(((premultiplied >> shift & 0xff) * 255 + alpha / 2) / alpha);
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap Rasterise(const std::string& svg) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
  if (!handle) Throw(error);

  RsvgRectangle view{};
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &view.width, &view.height) ||
      std::min(view.width, view.height) < 1 || std::max(view.width, view.height) > kLargestSidePixels) {
    throw std::runtime_error(fmt::format("needs a width and a height of 1 to {} pixels", kLargestSidePixels));
  }
  // A drawing 20.5 wide gets 21 columns; the view keeps 20.5, so nothing is stretched.
  Bitmap bitmap(static_cast<int>(std::ceil(view.width)), static_cast<int>(std::ceil(view.height)));

  // Cairo paints into this memory without owning it, so it is declared before the surface and
  // outlives it. It starts as zeros, which is fully transparent.
  std::vector<uint32_t> canvas(bitmap.pixels.size());
  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * sizeof(uint32_t)));
  const Owned<cairo_t, cairo_destroy> painter(cairo_create(surface.get()));
  if (!rsvg_handle_render_document(handle.get(), painter.get(), &view, &error)) Throw(error);
  cairo_surface_flush(surface.get());

  std::ranges::transform(canvas, bitmap.pixels.begin(), Straighten);
  return bitmap;
}

}  // namespace

Drawing DrawSvg(const Path& file) {
  const std::string svg = ReadFile(file);
  try {
    Drawing drawing{.bitmap = Rasterise(svg)};
    drawing.bitmap.BleedColours();
    pugi::xml_document document;
    document.load_buffer(svg.data(), svg.size());
    ReadNumbers(document.document_element().attribute("data-pivot"), drawing.pivot);
    ReadNumbers(document.document_element().attribute("data-border"), drawing.border);
    return drawing;
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace Bake
