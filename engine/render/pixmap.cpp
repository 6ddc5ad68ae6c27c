/*
 * Decodes, encodes, scales and edits pictures held as four bytes per pixel, leaving the file
 * formats and the scaling to the stb libraries. Decode goes through DecodeSize, so the format and
 * size limits hold before any pixel is unpacked. At, Set and Paste find their bytes through
 * Offset, which also checks the bounds.
 */
#include "engine/render/pixmap.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <limits>
#include <memory>
#include <stdexcept>

#include "engine/render/bytes.h"

namespace {

/// More than this is refused before any memory is set aside for it.
constexpr int kLongestSide = 8192;

const stbi_uc* Data(std::string_view bytes) { return reinterpret_cast<const stbi_uc*>(bytes.data()); }

// stb may hand over a file in several pieces, so each is appended to the string behind `text`.
void AppendTo(void* text, void* data, int size) {
  static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// In an image 10 wide, pixel (3, 2) is number 23 and starts at byte 92.
std::size_t Offset(const Pixmap& image, int x, int y) {
  if (x < 0 || y < 0 || x >= image.width || y >= image.height) throw std::out_of_range("A pixel outside the image");
  return static_cast<std::size_t>(y * image.width + x) * Pixmap::kChannels;
}

}  // namespace

Pixmap Pixmap::Filled(int width, int height, Color color) {
  Pixmap image{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height) * kChannels)};
  const auto bytes = ToBytes(color);
  for (auto pixel = image.pixels.begin(); pixel != image.pixels.end(); pixel += kChannels) {
    std::ranges::copy(bytes, pixel);
  }
  return image;
}

std::optional<Pixmap> Pixmap::DecodeSize(std::string_view bytes) {
  // stb_image reads further formats too; the signatures keep those out.
  const bool isPngOrJpeg = bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8");
  if (!isPngOrJpeg || bytes.size() > std::numeric_limits<int>::max()) return {};
  Pixmap image;
  if (!stbi_info_from_memory(Data(bytes), static_cast<int>(bytes.size()), &image.width, &image.height, nullptr) ||
      std::max(image.width, image.height) > kLongestSide) {
    return {};
  }
  return image;
}

std::optional<Pixmap> Pixmap::Decode(std::string_view bytes) {
  std::optional<Pixmap> image = DecodeSize(bytes);
  if (!image) return {};
  // Asking for kChannels makes stb fill in what a file lacks, so a JPEG comes out opaque. The
  // pointer frees stb's memory even if the copying throws.
  const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
      stbi_load_from_memory(Data(bytes), static_cast<int>(bytes.size()), &image->width, &image->height, nullptr,
                            kChannels),
      stbi_image_free);
  if (!pixels) return {};
  image->pixels.assign(pixels.get(), pixels.get() + image->width * image->height * kChannels);
  return image;
}

std::string Pixmap::EncodePng() const {
  std::string bytes;
  stbi_write_png_to_func(AppendTo, &bytes, width, height, kChannels, pixels.data(), width * kChannels);
  return bytes;
}

std::string Pixmap::EncodeJpeg(int quality) const {
  std::string bytes;
  stbi_write_jpg_to_func(AppendTo, &bytes, width, height, kChannels, pixels.data(), quality);
  return bytes;
}

Pixmap Pixmap::Resized(int newWidth, int newHeight) const {
  // A size of 0 or less becomes 1, also for an image that has no pixels to scale.
  Pixmap resized{std::max(newWidth, 1), std::max(newHeight, 1), {}};
  if (pixels.empty()) return resized;
  resized.pixels.resize(static_cast<std::size_t>(resized.width * resized.height) * kChannels);
  stbir_resize_uint8_generic(pixels.data(), width, height, 0, resized.pixels.data(), resized.width, resized.height, 0,
                             kChannels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_DEFAULT,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

Color Pixmap::At(int x, int y) const {
  const std::uint8_t* pixel = &pixels[Offset(*this, x, y)];
  return {pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, pixel[3] / 255.f};
}

void Pixmap::Set(int x, int y, Color color) { std::ranges::copy(ToBytes(color), &pixels[Offset(*this, x, y)]); }

void Pixmap::Paste(int x, int y, const Pixmap& patch) {
  if (patch.pixels.empty()) return;
  // Called only for its check of the far corner. A patch that juts out there throws before any row
  // is copied, and a negative x or y throws at the first row, so the picture is never left half
  // changed.
  Offset(*this, x + patch.width - 1, y + patch.height - 1);
  for (int row = 0; row < patch.height; ++row) {
    std::copy_n(&patch.pixels[Offset(patch, 0, row)], patch.width * kChannels, &pixels[Offset(*this, x, y + row)]);
  }
}
