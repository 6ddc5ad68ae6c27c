/*
 * Decodes pictures into textures and keeps icons as PNG files under a path derived from an alias.
 * Loading goes from alias to path, file bytes, pixels and sprite, and a missing path or file ends
 * it early with an empty sprite.
 */
#include "framework/core/utility/texture_2d_utils.h"

#include "engine/render/texture.h"
#include "framework/core/diagnostics/catched_exception.h"
#include "framework/core/settings/const_settings.h"
#include "platform/files.h"
#include "platform/log.h"

namespace Lumo::Texture2DUtils {

std::shared_ptr<Texture> Create(std::string_view data) {
  auto pixels = Pixmap::Decode(data);
  if (!pixels) throw std::invalid_argument("the data is not a PNG or JPEG picture");
  return Texture::Create(std::move(*pixels));
}

std::shared_ptr<Texture> TryLoad(const std::string& path) {
  std::shared_ptr<Texture> texture;
  if (Platform::Files::Exists(path)) {
    // The texture is assigned only after Create has returned, so a throw leaves it null, which
    // TryLoadSprite takes as the sign of a broken file.
    Utils::Try("Read texture",
               [&] { texture = Create(Platform::Files::Read(path, Platform::Files::kStoredFileLimit).value_or("")); });
  }
  return texture;
}

Sprite TryLoadSprite(const std::string& path) {
  if (!Platform::Files::Exists(path)) return {};
  if (auto texture = TryLoad(path)) return Sprite::Of(std::move(texture));
  // The file existed a moment ago but gave no picture. Once it is removed, later calls stop at the
  // existence check instead of failing here again.
  Log::Error("Can't read content at {}", path);
  if (!Platform::Files::Remove(path)) Log::Error("Delete corrupted cache: {} cannot be deleted", path);
  return {};
}

std::string EncodeToPNG(const Texture& texture) { return texture.Pixels().EncodePng(); }

std::string EncodeToJPG(const Texture& texture) { return texture.Pixels().EncodeJpeg(); }

void CacheLikeIconFor(std::string_view alias, const Texture& icon) {
  if (const auto path = ConstSettings::GetStorageIconPath(alias)) {
    Utils::Try("Save Icon.", [&] { Platform::Files::Write(*path, EncodeToPNG(icon)); });
  }
}

Sprite TryLoadIconFor(std::string_view alias) {
  const auto path = ConstSettings::GetStorageIconPath(alias);
  return path ? TryLoadSprite(*path) : Sprite{};
}

}  // namespace Lumo::Texture2DUtils
