#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

/// Pictures in files, and the cache of other applications' icons. What cannot be loaded comes back empty.
namespace Lumo::Texture2DUtils {

/// From the bytes of a PNG or JPEG file. Throws when they are neither.
std::shared_ptr<Texture> Create(std::string_view data);
std::shared_ptr<Texture> TryLoad(const std::string& path);
/// A file that cannot be read as a picture is deleted.
Sprite TryLoadSprite(const std::string& path);

std::string EncodeToPNG(const Texture& texture);
std::string EncodeToJPG(const Texture& texture);

void CacheLikeIconFor(std::string_view alias, const Texture& icon);
Sprite TryLoadIconFor(std::string_view alias);

}  // namespace Lumo::Texture2DUtils
