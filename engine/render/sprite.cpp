/*
 * Finds sprites by path in atlases, each a JSON index beside a PNG, and makes sprites from whole
 * textures or painted dots. Find loads an atlas when it is first asked for and keeps it, and both
 * Load and Exists go through it. Sprites of one atlas share its texture.
 */
#include "engine/render/sprite.h"

#include <map>
#include <nlohmann/json.hpp>

#include "engine/render/texture.h"
#include "engine/scene/resources.h"
#include "platform/json.h"
#include "platform/log.h"

namespace {

using Atlas = std::map<std::string, Sprite, std::less<>>;

// A missing key or a wrong type throws, and ReadAtlas catches it.
Sprite ReadSprite(const nlohmann::json& entry, std::shared_ptr<const Texture> texture) {
  const auto number = [&entry](const char* key) { return entry.at(key).get<float>(); };
  const auto pivot = entry.at("pivot").get<std::array<float, 2>>();
  const auto border = entry.at("border").get<std::array<float, 4>>();
  return {std::move(texture),
          {{number("x"), number("y")}, {number("width"), number("height")}},
          {pivot[0], pivot[1]},
          {border[0], border[1], border[2], border[3]}};
}

Atlas ReadAtlas(std::string_view name) {
  const std::string path = fmt::format("Pictures/{}", name);
  const std::optional<std::string> index = Resources::Read(path + ".json");
  if (!index) return {};
  const std::shared_ptr<const Texture> texture = Texture::Load(path + ".png");
  if (!texture) return {};
  try {
    Atlas atlas;
    const nlohmann::json document = Platform::Json::Parse(*index);
    // One bad entry discards the whole atlas, since the map is returned only when complete.
    for (const auto& [key, entry] : document.at("sprites").items()) atlas[key] = ReadSprite(entry, texture);
    return atlas;
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The atlas {}.json is damaged: {}", path, error.what());
    return {};
  }
}

const Sprite* Find(std::string_view path) {
  static std::map<std::string, Atlas, std::less<>> atlases;
  const std::size_t slash = path.find('/');
  if (slash == std::string_view::npos) return nullptr;
  // The first slash divides the path: "Fruit/apple/red" is sprite "apple/red" in atlas "Fruit".
  const std::string_view name = path.substr(0, slash);
  auto atlas = atlases.find(name);
  // An atlas that failed to load is stored empty, so its files are not read again at each request.
  // Map entries stay in place, so pointers to sprites remain valid as more atlases arrive.
  if (atlas == atlases.end()) atlas = atlases.emplace(name, ReadAtlas(name)).first;
  const auto sprite = atlas->second.find(path.substr(slash + 1));
  return sprite == atlas->second.end() ? nullptr : &sprite->second;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
  if (const Sprite* sprite = Find(path)) return *sprite;
  Log::Error("There is no sprite {}", path);
  return {};
}

bool Sprite::Exists(std::string_view path) { return Find(path) != nullptr; }

Sprite Sprite::Of(std::shared_ptr<const Texture> texture, Vec2 pivot) {
  // Read before the texture is moved away below.
  const Vec2 size = texture ? texture->Size() : Vec2();
  return {std::move(texture), {{}, size}, pivot};
}

Sprite Sprite::Painted(int side, float (*alphaAt)(Vec2 point)) {
  Pixmap image = Pixmap::Filled(side, side, Colors::kWhite);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Maps pixel centres to -1 to 1 with y upwards, while rows count from the top: with 32 a
      // side, row 0 gives y = 1 and row 31 gives -1. The side must be at least 2.
      const Vec2 point = Vec2(x, side - 1 - y) * (2.f / static_cast<float>(side - 1)) - 1.f;
      image.Set(x, y, Colors::kWhite.WithAlpha(alphaAt(point)));
    }
  }
  return Of(Texture::Create(std::move(image)));
}

Sprite Sprite::SoftDot() {
  // Solid up to 0.3 from the centre, half clear at 0.65 and gone at 1. It is painted once, and the
  // copies share its texture.
  static const Sprite dot = Painted(32, [](Vec2 point) { return SmoothStep(0.f, 1.f, (1.f - Length(point)) / 0.7f); });
  return dot;
}
